#pragma once

#include "Common/BaseLayer.h"
#include "constants/ObjectConstants.h"

/// A scene that fades in over the views, plays by itself and removes itself. It is never on the stack.
class ActionOverlay : public BaseLayer {
protected:
    /// Loads the scene file, which waits and then fades in over a second.
    bool loadOverlay(const char* sceneFile, float wait = 0);
    /// A child of the scene file's page.
    Node* child(const std::string& name) const { return rootNode->child(ObjectName::FRONT)->child(name); }
    /// Fades out over a second, and goes.
    void close();

    Node* rootNode = nullptr;
};
