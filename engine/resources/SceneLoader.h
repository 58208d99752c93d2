#pragma once

#include <string>

namespace engine {

class Node;

/// The auto-released root of a scene file, named after the file. A missing or damaged file is logged and
/// gives an empty root.
Node* loadScene(const std::string& name);
/// Null for a missing or damaged file, which is logged and reported as broken.
Node* tryLoadScene(const std::string& name);

}  // namespace engine
