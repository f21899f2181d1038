/*
 * Paints a button from its stored options and turns the touches that Pressable follows into
 * callbacks. The setters for fill and pictures write the options first and then repaint through
 * showPressed, which works out the look from those options and the pressed state. For a followed
 * touch Pressable calls showPressed and then onPress, so the button already looks right when a
 * callback runs.
 */
#include "engine/widgets/Button.h"

#include "engine/Stage.h"
#include "engine/display/Shapes.h"

namespace kormela::ui {
namespace {

constexpr double LABEL_PADDING = 10;

// The offset shifts all three alignments. With a width of 100 and no offset, a left label starts
// at x = 50 - 40 = 10 and a right one ends at 50 + 40 = 90.
Place labelPlace(const Button::Options& options)
{
    const QPointF middle = QRectF({}, options.size).center() + options.labelOffset;
    const QPointF toSide(options.size.width() / 2 - LABEL_PADDING, 0);
    if (options.labelAlign == Align::Center)
        return middle;
    return options.labelAlign == Align::Left ? Place(middle - toSide, LEFT) : Place(middle + toSide, RIGHT);
}

} // namespace

Button::Button(Stage& stage, Options options)
    : Pressable(stage, options.size), options_(std::move(options)),
      face_(addRoundedRect({0, 0, TOP_LEFT}, options_.size, options_.cornerRadius)),
      label_(addText(labelPlace(options_), {},
                     {.font = options_.font, .size = options_.fontSize, .align = options_.labelAlign}))
{
    face_.setStroke(options_.strokeWidth, options_.strokeColor);
    setLabel(options_.label);
    Button::showPressed(false);
}

void Button::setLabel(const QString& label)
{
    options_.label = label;
    label_.setText(label);
    // Fonts differ in width from device to device; a label shrinks rather than leave its button.
    constexpr double SIDE_ROOM = 4;
    // In a button 100 wide the room is 96, so a label that measures 120 gets the scale 0.8. A
    // button narrower than SIDE_ROOM keeps the scale 1, since a zero or negative one would hide or
    // mirror the text.
    const double room = width() - SIDE_ROOM;
    label_.setScale(label_.width() > room && room > 0 ? room / label_.width() : 1);
}

void Button::setFillColor(Color color, std::optional<Color> overColor)
{
    options_.fillColor = color;
    options_.overFillColor = overColor;
    showPressed(false);
}

void Button::setPictures(const QString& defaultFile, const QString& overFile)
{
    options_.defaultFile = defaultFile;
    options_.overFile = overFile;
    showPressed(false);
}

void Button::showPressed(bool isPressed)
{
    const auto forState = [isPressed](Color normal, std::optional<Color> over) {
        return isPressed ? over.value_or(normal) : normal;
    };
    label_.setColor(forState(options_.labelColor, options_.overLabelColor));

    const QString& file = isPressed && !options_.overFile.isEmpty() ? options_.overFile : options_.defaultFile;
    if (file.isEmpty())
        face_.setFillColor(forState(options_.fillColor, options_.overFillColor));
    else if (!face_.picture() || face_.picture()->name != file)
        face_.setFillPicture(resource(file));
}

void Button::onPress(const TouchEvent& event)
{
    // Moves and cancelled touches are not announced. A button without a label goes by its id.
    if (event.phase == TouchPhase::Began || event.isEnded())
        stage().buttonTouched.emit(options_.label.isEmpty() ? options_.id : options_.label, event);
    if (options_.onEvent)
        options_.onEvent(event);
    if (event.isEnded() && options_.onRelease)
        options_.onRelease();
}

} // namespace kormela::ui
