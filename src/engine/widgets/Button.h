/// A push button: a picture or a rounded shape, with or without a label.
#pragma once

#include "engine/display/Text.h"
#include "engine/widgets/Pressable.h"

namespace kormela::ui {

class Rect;

class Button : public Pressable {
public:
    /// What is left out for the pressed state looks as in the released one.
    struct Options {
        QString id;
        QSizeF size;

        /// Resource pictures; without them the button is a shape.
        QString defaultFile;
        QString overFile;
        double cornerRadius = 0;
        Color fillColor = TRANSPARENT;
        std::optional<Color> overFillColor;
        double strokeWidth = 0;
        Color strokeColor = TRANSPARENT;

        QString label;
        QString font = SYSTEM_FONT;
        double fontSize = TextStyle::DEFAULT_SIZE;
        Color labelColor = BLACK;
        std::optional<Color> overLabelColor;
        Align labelAlign = Align::Center;
        QPointF labelOffset;

        /// Every phase of a touch that began on the button; `Ended` only when it is released over it.
        std::function<void(const TouchEvent&)> onEvent;
        /// The phase `Ended` alone.
        std::function<void()> onRelease;
    };

    Button(Stage& stage, Options options);

    const QString& id() const { return options_.id; }
    const QString& label() const { return options_.label; }
    void setLabel(const QString& label);
    void setFillColor(Color color, std::optional<Color> overColor = {});
    void setPictures(const QString& defaultFile, const QString& overFile = {});

protected:
    void showPressed(bool isPressed) override;
    void onPress(const TouchEvent& event) override;

private:
    Options options_;
    Rect& face_;
    Text& label_;
};

} // namespace kormela::ui
