#pragma once

/// Forgets what the views remember between openings without saving it: the pads' states, the cone's screws
/// and the kangaroo's flag.
void resetRoomMemory();
