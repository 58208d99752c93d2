#pragma once

#include "framework/Door.h"

/// The left wall's two-door locker, with the television on top. The bonus phase locks one door again.
class BackLocker final : public ObjectLayer {
public:
    static constexpr auto LAYER_NAME = "BackLocker.csb";

    static BackLocker* create() { return engine::create<BackLocker>(); }
    bool init();
    void loadLayer() override;
    /// Shows the doors' lock faces, "input1", "key" and "input2", on a picture of the locker, which must hold
    /// them.
    static void showFaces(Node* picture);
    /// Shows the second door's faces, "key" and "input2", alone, on a picture that has only them.
    static void showSecondDoorsFace(Node* picture);

private:
    void open(int door) { (door == 1 ? left : right).open(); }
    void close(int door) { (door == 1 ? left : right).close(); }

    Door left, right;
};
