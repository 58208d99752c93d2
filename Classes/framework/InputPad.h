#pragma once

#include <functional>
#include <map>

#include "framework/ObjectLayer.h"

/// A lock whose buttons are the page's children "1", "2" and so on. It gives in a moment after the last
/// press if it stands on its answer and is ready, and otherwise stays silent.
class InputPad : public ObjectLayer {
public:
    ~InputPad() override;
    void update(float seconds) override;

    /// One frame of a pad's wait: keeps the back button off while it stands solved, and says whether it has
    /// stood for long enough to give in.
    static bool settle(bool isSolved, float secondsSincePress);

    /// Puts the states of every pad that keeps them between openings back to their start, as at a new game.
    static void forgetStates();

protected:
    /// Has `forgetStates` put these states back to `start`. A pad's states change only while it is open, so
    /// it is soon enough to call this as the pad opens.
    template <class State>
    static void rememberUntilNewGame(std::vector<State>& states, const std::vector<State>& start) {
        rememberedStates()[&states] = [&states, &start] { states = start; };
    }

    bool initPad(const char* sceneFile, ConditionType condition, int buttonCount);

    /// Shows the button's state and binds its press.
    void setupButton(int index);
    Widget* button(int index) const { return child(numbered(index + 1)); }
    virtual void showButton(int /*index*/) {}
    virtual void press(int index) = 0;
    virtual bool isOnAnswer() const = 0;
    /// Whatever else must have happened before the answer counts.
    virtual bool isReady() const { return true; }

    /// What happens when the pad is solved.
    virtual void giveIn() { close(); }
    /// Completes the pad's condition, and leaves a second later.
    virtual void close();
    virtual float blockSeconds() const { return 2; }

    ConditionType padCondition{};

private:
    /// By the states' address, so that each is listed once however often its pad opens.
    static std::map<const void*, std::function<void()>>& rememberedStates();
};

/// Counts up to `highest`, and then starts again at `lowest`.
struct Cycle {
    int lowest, highest;

    int after(int value) const { return value == highest ? lowest : value + 1; }
};

/// Each button steps through a cycle of states. They are the class's, and last until the program ends or a
/// new game starts.
template <class State>
class CyclingPad : public InputPad {
protected:
    template <class Pad>
    bool initCycling(Cycle steps, std::vector<State>& states, const std::vector<State>& start,
                     const std::vector<State>& correct) {
        cycle = steps;
        current = &states;
        answer = &correct;
        rememberUntilNewGame(states, start);
        return initPad(Pad::LAYER_NAME, Pad::CONDITION, states.size());
    }

    int stateOf(int index) const { return int((*current)[index]); }

    Cycle cycle{};

private:
    void press(int index) override { (*current)[index] = cycle.after(stateOf(index)); }
    bool isOnAnswer() const override { return *current == *answer; }

    std::vector<State>* current = nullptr;
    const std::vector<State>* answer = nullptr;
};

/// Each button turns through pictures.
class DialPad : public CyclingPad<float> {
public:
    using Scale = std::vector<float>;

    /// Of a dial's children "1" to `pictures`, shows the one with that number.
    static void showDial(Node* dial, int number, int pictures);

    /// Shows on a lock face's small dials "1" to `dials` how its pad stands, or its answer once it is solved.
    /// `offset` is added to each state.
    template <class Pad>
    static void showFace(Node* face, int dials, int pictures, int offset = 0) {
        const Scale& states = isComplete(Pad::CONDITION) ? Pad::CORRECT_SCALE : Pad::currentScale;
        for (int i = 0; i < dials; ++i)
            showDial(face->child(numbered(i + 1)), int(states[i]) + offset, pictures);
    }

protected:
    /// Takes the scene file, the condition, the states and the answer from the class's statics.
    template <class Pad>
    bool initDials(Cycle states) {
        return initCycling<Pad>(states, Pad::currentScale, Pad::DEFAULT_SCALE, Pad::CORRECT_SCALE);
    }

private:
    void showButton(int index) override;
};

/// Each button counts up the digit in its title.
class DigitPad : public CyclingPad<int> {
public:
    using Digits = std::vector<int>;

    /// Writes in a lock face's small windows, "1" and on, one for each button, how its pad stands, or its
    /// answer once it is solved.
    template <class Pad>
    static void showFace(Node* face) {
        const Digits& shown = isComplete(Pad::CONDITION) ? Pad::CORRECT_PASSWORDS : Pad::currentPasswords;
        for (int i = 0; i < std::ssize(shown); ++i)
            face->child<Text>(numbered(i + 1))->setText(std::to_string(shown[i]));
    }

protected:
    template <class Pad>
    bool initDigits(Cycle digits) {
        return initCycling<Pad>(digits, Pad::currentPasswords, Pad::DEFAULT_PASSWORDS,
                                Pad::CORRECT_PASSWORDS);
    }

private:
    void showButton(int index) override;
};

/// Remembers the numbers of the last few buttons pressed, afresh at each opening, and accepts two orders.
class SequencePad : public InputPad {
public:
    using Presses = std::vector<int>;

protected:
    template <class Pad>
    bool initButtons(int count) {
        answer = Pad::CORRECT_ARRAY;
        otherAnswer = Pad::CORRECT_ARRAY_REVERSE;
        inputArray.resize(answer.size());
        return initPad(Pad::LAYER_NAME, Pad::CONDITION, count);
    }

    void press(int index) override;

private:
    bool isOnAnswer() const override { return inputArray == answer || inputArray == otherAnswer; }

    Presses inputArray, answer, otherAnswer;
};
