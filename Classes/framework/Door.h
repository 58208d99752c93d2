#pragma once

#include "framework/ObjectLayer.h"

/// The two conditions of a lock: its pad has been solved, and its door has been seen to open.
struct Lock {
    ConditionType solved, unlocked;

    bool isSolved() const { return isComplete(solved); }
    bool isUnlocked() const { return isComplete(unlocked); }
    /// The first time that a view finds the pad solved, unlocks the door and opens it a second later.
    void releaseOnceSolved(Node& view, Callback open) const;
};

/// A door, drawer or lid with things behind it. It is open while its picture is opaque, and every new view
/// shows it shut.
class Door {
public:
    struct Noise {
        const char* file = nullptr;
        float factor = 1;
    };
    struct Noises {
        Noise opening, shutting;
    };
    static const Noises SILENT, METAL, WOODEN, HEAVY;

    Door() = default;
    Door(ObjectLayer& view, const std::string& pictureName, Noises noises);

    /// Puts an item or an animal behind the door, to be picked up while it is open.
    void keep(ItemType item, const std::string& widgetName);

    Widget* picture() const { return picture_; }
    bool isOpen() const { return picture_->isOpaque(); }
    /// While it creaks open it is neither open nor shut.
    bool isShut() const { return picture_->isTransparent(); }
    void open() { setOpen(true); }
    void close() { setOpen(false); }
    /// The slow first opening of a door to another room.
    void creakOpen();

private:
    struct Content {
        ItemType item;
        Widget* widget;
    };

    void setOpen(bool open);

    ObjectLayer* view_ = nullptr;
    Widget* picture_ = nullptr;
    Noises noises_;
    std::vector<Content> contents_;
};
