/*
 * Opens a solved lock's door once, and keeps the things behind a door in step with its picture.
 */
#include "framework/Door.h"

const Door::Noises Door::SILENT{};
const Door::Noises Door::METAL{{Sound::DRAWER_OPEN, 0.3f}, {Sound::DOOR_CLOSE_LIGHT}};
const Door::Noises Door::WOODEN{{Sound::DOOR_CLOSE_LIGHT}, {Sound::DOOR_CLOSE_LIGHT}};
// The empty second noise has no file, so it shuts silently.
const Door::Noises Door::HEAVY{{Sound::DOOR_OPEN}, {}};

void Lock::releaseOnceSolved(Node& view, Callback open) const {
    if (!isSolved() || isUnlocked()) return;
    // Set before the delay, so that a reload within that second does not open the door twice.
    complete(unlocked);
    view.run(after(1, std::move(open)));
}

Door::Door(ObjectLayer& view, const std::string& pictureName, Noises noises)
    : view_(&view), picture_(view.child(pictureName)), noises_(noises) {}

void Door::keep(ItemType item, const std::string& widgetName) {
    Widget* widget = view_->child(widgetName);
    isAnimal(item) ? view_->setBonusGameItem(item, widget) : view_->setItemEvent(item, widget);
    widget->setVisible(false);
    contents_.push_back({item, widget});
}

void Door::creakOpen() {
    playSound(Sound::DOOR_OPEN_OLD);
    // Shows no contents; only setOpen does.
    picture_->run(fadeIn(2));
}

void Door::setOpen(bool open) {
    const Noise& noise = open ? noises_.opening : noises_.shutting;
    if (noise.file) playSound(noise.file, noise.factor);
    picture_->setOpaque(open);
    // Something already taken stays hidden when the door opens again.
    for (const auto& [item, widget] : contents_) widget->setVisible(open && isUpForGrabs(item));
}
