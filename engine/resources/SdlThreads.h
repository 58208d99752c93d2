#pragma once

namespace engine {

/// Settles, once for the process and on the thread that first calls it, what SDL and the allocator would
/// otherwise settle on whichever of several threads came first. `Engine` calls it before it starts any
/// thread, and so before the speaker or the picture loaders can.
///
/// SDL finds out what the processor can do the first time it needs to know, and two threads that find
/// out at once can leave it sure, for the rest of the run, of a processor with fewer features than it
/// has. Without SSE2, for one, it converts no sound from one rate or number of channels to another, and
/// every such effect would be taken for a damaged file.
void readyProcessForThreads();

}  // namespace engine
