/// A text field or, with several lines, a text box. The host feeds the one that has the keyboard focus.
#pragma once

#include "engine/display/Group.h"
#include "engine/display/Text.h"

namespace kormela::ui {

struct InputEvent {
    enum class Phase { Began, Editing, Submitted, Ended };

    Phase phase = Phase::Began;
    /// The whole text.
    QString text;
};

class TextBox : public Container {
public:
    enum class Key { Backspace, Delete, Left, Right, Up, Down, Home, End, Enter };

    struct Options {
        QSizeF size;
        bool isMultiline = false;
        /// Takes digits only.
        bool isNumeric = false;
        QString font = SYSTEM_FONT;
        double fontSize = TextStyle::DEFAULT_SIZE;
        QString placeholder;
        std::function<void(const InputEvent&)> listener;
    };

    TextBox(Stage& stage, Options options);

    const QString& text() const { return text_.text(); }
    /// Does not call the listener.
    void setText(const QString& text);

    // For the host and the stage.
    void type(QString text);
    void press(Key key);
    void focusChanged(bool hasFocus);

private:
    void replace(int from, int to, const QString& text);
    int neighbour(int direction) const;
    void moveCaret(int index);
    void report(InputEvent::Phase phase) const;

    Options options_;
    Rect& background_;
    Group& page_;
    Text& text_;
    Text& placeholder_;
    Rect& caret_;
    int index_ = 0;
};

} // namespace kormela::ui
