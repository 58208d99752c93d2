/*
 * Finds out which listeners want a touch and keeps to them while the finger is down. begin() asks
 * the listeners in turn and stores those that claim the touch; move(), end() and cancel() then
 * reach these alone, through tell(). Callbacks may change the scene or the fingers themselves, so
 * recipients are held weakly and checked again before each call.
 */
#include "engine/input/Touches.h"

#include <algorithm>

#include "engine/resources/Files.h"
#include "engine/scene/Stage.h"

namespace engine {
namespace {

using Recipient = Touches::Recipient;

// Lists a node's listeners before those of its children, and children in their order. recipients()
// turns this round.
void collect(Node& node, std::vector<Recipient>& inDrawOrder) {
    for (TouchListener* listener : node.listeners()) inDrawOrder.push_back({&node, listener});
    for (Node* child : node.children()) collect(*child, inDrawOrder);
}

/// An earlier callback may have taken the listener or its node away.
bool isListening(const Recipient& recipient) {
    if (!recipient.node || !recipient.node->isOnStage() || !recipient.listener) return false;
    return std::ranges::count(recipient.node->listeners(), recipient.listener.get(),
                              &Ref<TouchListener>::get);
}

}  // namespace

std::vector<Recipient> Touches::recipients() {
    std::vector<Recipient> all;
    if (stage().scene() && !stage().isInTransition()) collect(*stage().scene(), all);
    std::ranges::reverse(all);
    // The sort must be stable to keep the reversed order among equals. A with z 1, then B and C
    // with z 0, are drawn in that order and asked as A, C, B.
    std::ranges::stable_sort(all, std::greater{}, [](const Recipient& each) { return each.node->globalZ(); });
    return all;
}

void Touches::begin(int id, Vec2 location) {
    // If a finger is still down under this id, its claimants hear of the end before the new touch
    // begins.
    cancel(id);
    Finger finger{{id, location, location}, {}};
    saves().together([&] {
        for (const Recipient& recipient : recipients()) {
            if (!isListening(recipient)) continue;
            const Lineage held(recipient.node);
            // A strong reference, so that the listener outlives its own callback even if that
            // removes it.
            const Ref<TouchListener> listener = recipient.listener.get();
            if (!listener->onBegan(finger.touch)) continue;
            finger.claimants.push_back(recipient);
            if (listener->swallows) break;
        }
    });
    // Stored even if nobody claimed it; later calls then find no claimants to tell.
    fingers_[id] = std::move(finger);
}

void Touches::move(int id, Vec2 location) {
    const auto found = fingers_.find(id);
    // A move during a transition leaves the location as it was, so the delta of the next one
    // delivered includes the distance missed.
    if (found == fingers_.end() || stage().isInTransition()) return;
    Touch& touch = found->second.touch;
    touch.previous = std::exchange(touch.location, location);
    // Works on a copy, because a callback may cancel this finger and so erase the entry.
    tell(Finger(found->second), &TouchListener::onMoved);
}

void Touches::end(int id, Vec2 location) {
    // Taken out before anything else, so the finger is gone even if a transition keeps its end
    // from being told.
    auto lifted = fingers_.extract(id);
    if (!lifted || stage().isInTransition()) return;
    Touch& touch = lifted.mapped().touch;
    // When the finger lifts where it last was, previous is kept, and delta() still gives the last
    // movement.
    if (location != touch.location) touch.previous = std::exchange(touch.location, location);
    tell(lifted.mapped(), &TouchListener::onEnded);
}

void Touches::cancel(int id) {
    const auto lifted = fingers_.extract(id);
    if (lifted && !stage().isInTransition()) tell(lifted.mapped(), &TouchListener::onCancelled);
}

// cancel() removes the finger before it tells anyone, so each round takes one out, and callbacks
// that change the map upset no iterator.
void Touches::cancelAll() {
    while (!fingers_.empty()) cancel(fingers_.begin()->first);
}

void Touches::tell(const Finger& finger, Handler handler) {
    // A step that a touch takes may change several files; they reach the disk as one.
    saves().together([&] {
        for (const Recipient& claimant : finger.claimants) {
            if (!isListening(claimant)) continue;
            const Lineage held(claimant.node);
            // A copy, because the callback may replace itself.
            if (const auto callback = claimant.listener.get()->*handler) callback(finger.touch);
        }
    });
}

}  // namespace engine
