#pragma once

#include "engine/input/Keyboard.h"
#include "engine/ui/Text.h"

namespace engine {

/// A field of several lines to type into, which scrolls to keep its caret in sight. A tap on it places the
/// caret; Enter, Escape or a touch anywhere else ends the editing and keeps the text.
class EditBox : public Widget, private TextInput {
public:
    class Delegate {
    public:
        virtual ~Delegate() = default;
        virtual void editingBegan(EditBox&) {}
        virtual void editingEnded(EditBox&) {}
        /// By typing, not by `setText`.
        virtual void textChanged(EditBox&) {}
        /// Comes just before the `editingEnded` that Enter causes.
        virtual void returnPressed(EditBox&) {}
    };

    /// Between the box's edges and its text, unless `setPadding` says otherwise.
    static constexpr Vec2 PADDING{5, 10};

    EditBox(Size size, const std::string& nineSliceImage, Font font, Color ink);
    ~EditBox() override;

    std::string text() const;
    void setText(const std::string& text);
    /// In characters. Whatever is typed beyond it is dropped.
    void setMaxLength(size_t length) { maxLength_ = length; }
    void setPadding(Vec2 padding);
    /// The delegate must outlive the editing.
    void setDelegate(Delegate* delegate) { delegate_ = delegate; }

    /// Takes the keyboard, with the caret after the text.
    void beginEditing();
    void endEditing();

private:
    /// A row of the text as it is shown, that is with the draft at the caret.
    struct Line {
        size_t start;
        std::u32string text;
    };

    void insert(std::u32string_view text) override;
    void compose(std::u32string_view draft) override;
    void press(Key key) override;
    Rect caretOnCanvas() const override { return caretMark_->boundsOnCanvas(); }
    void follow(Phase phase, const Touch& touch) override;

    bool isEditing() const { return watcher_; }
    void watchOtherTouches();
    void replace(size_t start, size_t count, std::u32string_view text);
    void moveCaret(size_t index);
    void notify(void (Delegate::*notification)(EditBox&));

    void layOut();
    void showVisibleLines();
    void underlineDraft();
    int visibleRows() const;
    int rowOf(size_t index) const;
    /// The bottom left corner of the character at that index, if it stood in that row.
    Vec2 placeOf(size_t index, int row) const;
    /// The index in that row that is nearest to x.
    size_t indexAt(int row, float x) const;

    std::u32string text_;
    std::u32string draft_;
    size_t caret_ = 0;
    size_t maxLength_ = std::u32string::npos;
    Vec2 padding_ = PADDING;
    Delegate* delegate_ = nullptr;

    /// Holds the listener for touches elsewhere, during the editing.
    Node* watcher_ = nullptr;

    std::vector<Line> lines_;
    int topRow_ = 0;
    Text* label_;
    Node* caretMark_;
    std::vector<Node*> underlines_;
};

}  // namespace engine
