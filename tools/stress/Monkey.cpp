/*
 * Drives the game with random input until enough touches have gone down. Each round of play()
 * performs one action, such as a tap, a drag, typing or a trip to the background, and then usually
 * lets game time pass. Targets are looked up afresh from what a touch can reach at that moment,
 * then drawn by weight. The choices come from one seeded generator, so adding or removing a draw
 * changes what a given seed does from there on.
 */
#include "tools/stress/Monkey.h"

#include <algorithm>

#include "Common/BaseLayer.h"
#include "constants/Constants.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Touches.h"
#include "engine/scene/Stage.h"

namespace {

constexpr int FINGER = 0, THUMB = 1;

/// The widgets that a tap at their centre would reach.
std::vector<Widget*> liveWidgets() {
    const auto recipients = engine::Touches::recipients();
    // The first recipient to claim the point wins, so list order matters. A node that is no widget
    // counts only if its listener swallows touches; it then hides the widgets listed after it.
    const auto reached = [&](Vec2 point) -> Node* {
        for (const auto& [node, listener] : recipients) {
            const auto* widget = dynamic_cast<Widget*>(node.get());
            if (widget ? widget->isHitBy(point)
                       : listener->swallows && node->boundsInParent().contains(point))
                return node;
        }
        return nullptr;
    };

    std::vector<Widget*> widgets;
    for (const auto& recipient : recipients) {
        auto* widget = dynamic_cast<Widget*>(recipient.node.get());
        if (!widget || !widget->isShown()) continue;
        const Vec2 centre = widget->boundsOnCanvas().centre();
        if (Rect{{}, CANVAS}.contains(centre) && reached(centre) == widget) widgets.push_back(widget);
    }
    return widgets;
}

/// Keeps the monkey in the game: the menu, the title and new games would otherwise take up most of its time.
double appealOf(const Widget& widget) {
    namespace Menu = Constants::MenuLayer;
    const std::string& name = widget.name();
    if (name == Constants::ItemListLayer::MENU) return 0.1;
    if (widget.parent()->name() != Menu::NAME) return 1;
    // These are relative weights for aim(). If back, retry and close are the only live widgets,
    // close is drawn with 4 / 4.3, about 93%.
    return name == Menu::BACK || name == Menu::RETRY ? 0.15 : name == Menu::CLOSE ? 4 : 1;
}

}  // namespace

void Monkey::play(int touchCount) {
    // Only down() counts, so typing or lifting the thumb adds nothing, and a tap that also puts
    // the thumb down can overshoot the total by one.
    for (touches = 0; touches < touchCount; pause()) act();
}

void Monkey::act() {
    // Each chance is drawn only if the ones before it failed. A fifth of the rounds with an open
    // keyboard still go on to the other actions.
    if (engine::keyboard().isOpen() && chance(0.8)) return type();
    if (chance(0.01)) return visitBackground();
    if (chance(thumb ? 0.5 : 0.08)) return toggleThumb();
    if (chance(0.005)) return drag({CANVAS.width - upTo(30), upTo(CANVAS.height)});  // for the memo
    if (chance(0.1)) return drag(aim());
    tap(aim());
}

void Monkey::tap(Vec2 point) {
    down(FINGER, point);
    // When this is skipped, the finger can go down and up with no frame in between.
    if (chance(0.8)) player.frame();
    if (chance(0.03)) pass(upTo(3));
    if (chance(0.03)) toggleThumb();
    engine::touches().end(FINGER, point);
}

void Monkey::drag(Vec2 from) {
    // The mouse can leave the window while its button is down.
    const Vec2 to = chance(0.1) ? anywhere() * 3 - Vec2{CANVAS.width, CANVAS.height} : aim();
    const int steps = 1 + random() % 8;
    down(FINGER, from);
    for (int step = 1; step <= steps; ++step) {
        // With 4 steps the finger moves to 1/4, 1/2, 3/4 and all of the way. The cast keeps the
        // integer division from giving 0 until the last step.
        engine::touches().move(FINGER, from + (to - from) * (float(step) / steps));
        if (thumb) engine::touches().move(THUMB, *thumb += Vec2{upTo(20) - 10, upTo(20) - 10});
        player.frame();
    }
    chance(0.05) ? engine::touches().cancel(FINGER) : engine::touches().end(FINGER, to);
}

void Monkey::toggleThumb() {
    // Empties `thumb` and lifts the finger at its last position, which drag() may have moved.
    if (thumb) return engine::touches().end(THUMB, *std::exchange(thumb, std::nullopt));
    down(THUMB, *(thumb = aim()));
}

void Monkey::type() {
    constexpr const char* PIECES[] = {"a",      "755 098", " ",    "\n",       "\t",
                                      "放学铃", "🔔",       "%s%n", "\xe6\x94", "\xff"};
    // The last two pieces are not valid UTF-8, and 0 copies give an empty text.
    const char* piece = PIECES[random() % std::size(PIECES)];
    std::string text;
    for (int copies = chance(0.01) ? 400 : random() % 10; copies > 0; --copies) text += piece;

    if (chance(0.4)) return engine::keyboard().type(text);
    if (chance(0.3)) return engine::keyboard().compose(text);
    engine::keyboard().press(engine::Key(random() % (int(engine::Key::Escape) + 1)));
}

void Monkey::visitBackground() {
    engine::touches().cancelAll();
    player.background();
    player.frame(upTo(1000));
    player.foreground();
}

void Monkey::pause() {
    if (engine::DisplayList list; chance(0.2)) engine::stage().draw(list);
    if (chance(0.15)) return;  // the next touch comes within the same frame
    chance(0.05) ? player.frame(upTo(5)) : pass(upTo(chance(0.1) ? 3 : 0.15));
    if (game.top() == "TitleScene") pass(upTo(3));
    if (chance(0.3)) return;

    // The first frame after a block is where two steps are most likely to cross.
    const float frame = chance(0.2) ? Player::FRAME : engine::Stage::LONGEST_FRAME;
    // Counts game time, not real time, so the limit does not depend on the machine's speed.
    for (float waited = 0; Moves::isInputBlocked(); waited += frame) {
        if (waited > 30) throw Player::Error("input does not come back in " + game.top());
        player.frame(frame);
    }
}

void Monkey::down(int finger, Vec2 point) {
    ++touches;
    engine::touches().begin(finger, point);
}

void Monkey::pass(float seconds) {
    const float frame = chance(0.3) ? Player::FRAME : engine::Stage::LONGEST_FRAME;
    // The last frame takes the remainder: 0.25 seconds in frames of 0.1 run as 0.1, 0.1 and 0.05.
    for (; seconds > 0; seconds -= frame) player.frame(std::min(seconds, frame));
}

Vec2 Monkey::anywhere() {
    return {upTo(CANVAS.width), upTo(CANVAS.height)};
}

Vec2 Monkey::aim() {
    const std::vector<Widget*> widgets = liveWidgets();
    if (widgets.empty() || chance(0.15)) return anywhere();
    std::vector<double> appeals;
    for (const Widget* widget : widgets) appeals.push_back(appealOf(*widget));
    return widgets[std::discrete_distribution(appeals.begin(), appeals.end())(random)]
        ->boundsOnCanvas()
        .centre();
}

void Monkey::findClassroom() {
    constexpr int MOST_TAPS = 200;
    if (thumb) toggleThumb();
    // Ends after ten checks in a row, at least a second apart, that find the footer button
    // reachable. A check that fails starts the count again and costs a tap.
    for (int taps = 0, quietSeconds = 0; quietSeconds < 10;) {
        pass(1);
        game.waitForInput();
        const std::vector<Widget*> widgets = liveWidgets();
        // Something that was set off earlier may still open a view.
        if (std::ranges::count(widgets, player.find("GameScene:footer/right"))) {
            ++quietSeconds;
            continue;
        }
        quietSeconds = 0;
        if (++taps > MOST_TAPS) throw Player::Error("there is no way out of " + game.top());

        const auto exit = std::ranges::find_if(
            widgets, [](const Widget* each) { return each->name() == "close" || each->name() == "back"; });
        tap(exit != widgets.end() && chance(0.8) ? (*exit)->boundsOnCanvas().centre() : aim());
    }
}
