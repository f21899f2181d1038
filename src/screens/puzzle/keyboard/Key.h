/// One key of an on-screen keyboard.
#pragma once

#include "engine/display/Group.h"

#include <QString>

#include <functional>

namespace kormela::puzzle {

enum class KeyKind { Letter, Delete, Hide, Hint };

/// Its origin is its top-left corner. A touch that begins on it stays with it, wherever it ends.
class Key : public ui::Group {
public:
    struct Look {
        /// Of the key's slot; a picture key is a little smaller.
        QSizeF size;
        bool isPicture = false;
        Color background;
        Color foreground;
        double alpha = 1;
        double labelSize = 0;
        double labelOffsetX = 0;
    };
    /// Gets the phases `Began` and `Ended`.
    using Listener = std::function<void(const Key&, ui::TouchPhase)>;

    Key(ui::Stage& stage, KeyKind kind, QString character, const Look& look, Listener listener);

    KeyKind kind() const { return kind_; }
    /// Empty for a function key.
    const QString& character() const { return character_; }
    ui::Rect& getRect() const { return background_; }

private:
    void addLabel(const Look& look);
    bool onTouch(const ui::TouchEvent& event);
    void flash();

    KeyKind kind_;
    QString character_;
    double restingAlpha_;
    Listener listener_;
    ui::Rect& background_;
    int touchId_ = 0;
};

} // namespace kormela::puzzle
