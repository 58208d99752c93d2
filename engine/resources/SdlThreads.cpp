#include "engine/resources/SdlThreads.h"

#include <SDL.h>

#include <mutex>

namespace engine {

void readySdlForThreads() {
    static std::once_flag asked;
    // One question settles all the features, and the alignment of memory that goes with them.
    std::call_once(asked, [] { SDL_HasSSE2(); });
}

}  // namespace engine
