#include "engine/ui/EditBox.h"

#include <algorithm>
#include <limits>

#include "engine/core/Utf8.h"
#include "engine/scene/Layer.h"
#include "engine/ui/NineSlice.h"

namespace engine {
namespace {

constexpr float MARK_WIDTH = 2;
constexpr float BLINK_SECONDS = 0.5f;

bool isUnprintable(char32_t code) {
    return (code < U' ' && code != U'\n') || code == U'\x7F';
}

Node* makeMark(Size size, Color color) {
    Node* mark = make<ColorLayer>(color);
    mark->setSize(size);
    return mark;
}

}  // namespace

EditBox::EditBox(Size size, const std::string& nineSliceImage, Font font, Color ink)
    : label_(make<Text>("", font)), caretMark_(makeMark({MARK_WIDTH, font.lineHeight()}, ink)) {
    setSize(size);
    Node* background = make<NineSlice>(nineSliceImage, size);
    background->setPosition(size.centre());
    label_->setColor(ink);
    label_->setAnchor({0, 1});
    for (Node* part : std::initializer_list<Node*>{background, label_, caretMark_}) addChild(part);

    setTouchEnabled(true);
    setPadding(PADDING);
}

void EditBox::setPadding(Vec2 padding) {
    padding_ = padding;
    label_->setPosition({padding.x, size().height - padding.y});
    layOut();
}

EditBox::~EditBox() {
    if (isEditing()) keyboard().release(*this);
}

void EditBox::watchOtherTouches() {
    auto* listener = make<TouchListener>();
    listener->onBegan = [this](const Touch& touch) { return !isHitBy(touch.location); };
    listener->onEnded = [this](const Touch&) { endEditing(); };

    // Asked before anything that could swallow the touch.
    watcher_ = make<Node>();
    watcher_->setGlobalZ(std::numeric_limits<int>::max());
    watcher_->addListener(listener);
    addChild(watcher_);
}

std::string EditBox::text() const {
    return utf8::encode(text_);
}

void EditBox::setText(const std::string& text) {
    text_ = utf8::decode(text).substr(0, maxLength_);
    moveCaret(text_.size());
}

void EditBox::beginEditing() {
    if (isEditing()) return;
    watchOtherTouches();
    keyboard().focus(*this);
    moveCaret(text_.size());
    notify(&Delegate::editingBegan);
}

void EditBox::endEditing() {
    if (!isEditing()) return;
    std::exchange(watcher_, nullptr)->removeFromParent();
    keyboard().release(*this);
    moveCaret(caret_);
    notify(&Delegate::editingEnded);
}

void EditBox::notify(void (Delegate::*notification)(EditBox&)) {
    const Lineage held(this);
    if (delegate_) (delegate_->*notification)(*this);
}

// ---- Typing

void EditBox::insert(std::u32string_view text) {
    std::u32string typed(text);
    std::erase_if(typed, isUnprintable);
    replace(caret_, 0, typed.substr(0, maxLength_ - std::min(maxLength_, text_.size())));
}

void EditBox::compose(std::u32string_view draft) {
    draft_ = draft;
    layOut();
}

void EditBox::press(Key key) {
    const Lineage held(this);
    const int row = rowOf(caret_);
    const float x = placeOf(caret_, row).x;
    const size_t before = caret_ - (caret_ > 0);
    switch (key) {
        case Key::Left: return moveCaret(before);
        case Key::Right: return moveCaret(caret_ + 1);
        case Key::Up: return moveCaret(indexAt(row - 1, x));
        case Key::Down: return moveCaret(indexAt(row + 1, x));
        case Key::Home: return moveCaret(lines_[row].start);
        case Key::End: return moveCaret(indexAt(row, std::numeric_limits<float>::max()));
        case Key::Backspace: return replace(before, caret_ - before, {});
        case Key::Delete: return replace(caret_, caret_ < text_.size(), {});
        case Key::Enter: notify(&Delegate::returnPressed); return endEditing();
        case Key::Escape: return endEditing();
    }
}

void EditBox::follow(Phase phase, const Touch& touch) {
    if (phase != Phase::Ended) return;
    const Vec2 point = toCanvas().inverse()(touch.location);
    const float depth = label_->position().y - point.y;
    const size_t index = indexAt(topRow_ + int(depth / label_->font().lineHeight()), point.x);
    beginEditing();
    // An input method that is at work keeps its place.
    if (draft_.empty()) moveCaret(index);
}

void EditBox::replace(size_t start, size_t count, std::u32string_view text) {
    text_.replace(start, count, text);
    moveCaret(start + text.size());
    if (count > 0 || !text.empty()) notify(&Delegate::textChanged);
}

void EditBox::moveCaret(size_t index) {
    caret_ = std::min(index, text_.size());
    draft_.clear();
    layOut();
}

// ---- Layout

void EditBox::layOut() {
    const std::u32string shown = std::u32string(text_).insert(caret_, draft_);
    lines_.clear();
    size_t start = 0;
    for (const std::u32string& line : breakLines(shown, label_->font(), size().width - 2 * padding_.x)) {
        lines_.push_back({start, line});
        start += line.size();
        if (shown[start] == U'\n') ++start;
    }

    const size_t caret = caret_ + draft_.size();
    const int row = rowOf(caret);
    topRow_ = std::min(topRow_, std::max(0, int(lines_.size()) - visibleRows()));
    topRow_ = std::clamp(topRow_, row - visibleRows() + 1, row);
    showVisibleLines();
    underlineDraft();

    // The blinking starts afresh, so the caret is lit whenever it moves.
    caretMark_->setPosition(placeOf(caret, row));
    caretMark_->setVisible(isEditing());
    caretMark_->stopActions();
    using namespace actions;
    if (isEditing()) caretMark_->run(forever(sequence(delay(BLINK_SECONDS), toggleVisibility())));
}

void EditBox::showVisibleLines() {
    std::u32string visible;
    for (int row = topRow_; row < std::min<int>(topRow_ + visibleRows(), lines_.size()); ++row) {
        visible += lines_[row].text + U'\n';
    }
    visible.pop_back();
    label_->setText(utf8::encode(visible));
}

void EditBox::underlineDraft() {
    for (Node* underline : std::exchange(underlines_, {})) underline->removeFromParent();
    if (draft_.empty()) return;
    const size_t end = caret_ + draft_.size();
    for (int row = std::max(topRow_, rowOf(caret_)); row <= rowOf(end); ++row) {
        const Vec2 from = placeOf(caret_, row);
        Node* underline = makeMark({placeOf(end, row).x - from.x, MARK_WIDTH}, label_->color());
        underline->setPosition(from);
        addChild(underlines_.emplace_back(underline));
    }
}

int EditBox::visibleRows() const {
    return std::max(1.f, (size().height - 2 * padding_.y) / label_->font().lineHeight());
}

int EditBox::rowOf(size_t index) const {
    return std::ranges::upper_bound(lines_, index, {}, &Line::start) - lines_.begin() - 1;
}

Vec2 EditBox::placeOf(size_t index, int row) const {
    const Font& font = label_->font();
    const auto& [start, text] = lines_[row];
    // Spaces may overrun a line.
    const float x =
        std::min(font.width(text.substr(0, std::max(index, start) - start)), size().width - 2 * padding_.x);
    return label_->position() + Vec2{x, -(row - topRow_ + 1) * font.lineHeight()};
}

size_t EditBox::indexAt(int row, float x) const {
    if (row < 0) return 0;
    if (row >= int(lines_.size())) return text_.size();

    // The end of a wrapped line is the start of the next, so the caret stops one short of it.
    size_t last = lines_[row].start + lines_[row].text.size();
    if (rowOf(last) != row) --last;
    size_t index = lines_[row].start;
    while (index < last && (placeOf(index, row).x + placeOf(index + 1, row).x) / 2 < x) ++index;
    return index;
}

}  // namespace engine
