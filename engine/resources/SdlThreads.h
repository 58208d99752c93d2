#pragma once

namespace engine {

/// Call before starting a thread that uses SDL, on the thread that starts it.
///
/// SDL finds out what the processor can do the first time it needs to know, and two threads that find
/// out at once can leave it sure, for the rest of the run, of a processor with fewer features than it
/// has. Without SSE2, for one, it converts no sound from one rate or number of channels to another, and
/// every such effect would be taken for a damaged file.
void readySdlForThreads();

}  // namespace engine
