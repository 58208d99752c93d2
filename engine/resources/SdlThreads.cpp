#include "engine/resources/SdlThreads.h"

#include <SDL.h>
#include <malloc.h>

#include <mutex>

namespace engine {
namespace {

/// What counts as the pixels of a picture, rather than a small thing, for the allocator.
constexpr int PICTURE_BYTES = 256 << 10;

/// What the picture files decode to, and what the engine converts, renders and shoots them in.
constexpr Uint32 SHARED_FORMATS[] = {SDL_PIXELFORMAT_RGB24, SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_ARGB8888,
                                     SDL_PIXELFORMAT_RGB888};

}  // namespace

void readyProcessForThreads() {
    static std::once_flag ready;
    std::call_once(ready, [] {
        // Pictures are made on the loaders' threads and freed on the main one. Left to itself, the
        // allocator would keep their memory in each thread's own pool, and the process would only grow.
        mallopt(M_MMAP_THRESHOLD, PICTURE_BYTES);

        // One question settles all the features, and the alignment of memory that goes with them.
        SDL_HasSSE2();
        SDL_GetCPUCount();

        // SDL keeps one description of each layout for all surfaces, and frees it with the last of them,
        // under a lock that the thread checker cannot see. Held from here on, each is made on this thread
        // before any other starts, and never freed.
        for (const Uint32 format : SHARED_FORMATS) SDL_AllocFormat(format);
    });
}

}  // namespace engine
