/*
 * Edits text around a caret, whose place is index_. Typing and deleting go through replace, which
 * sets the text, moves the caret and reports the edit; setText does the same without a report.
 * Every change of text has to end in moveCaret, which brings the caret's rectangle, the
 * placeholder and the page's shift into line with the new index. A tap places the caret and asks
 * the stage for the keyboard focus, and focusChanged shows or hides the caret.
 */
#include "engine/widgets/TextBox.h"

#include "engine/Stage.h"
#include "engine/display/Shapes.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace kormela::ui {
namespace {

constexpr double PADDING = 5;
constexpr Color BORDER_COLOR = Color::grey(0.7);
constexpr Color FOCUS_COLOR{0.07, 0.45, 0.72};

TextStyle styleOf(const TextBox::Options& options, Color color)
{
    return {.font = options.font,
            .size = options.fontSize,
            .color = color,
            .width = options.isMultiline ? options.size.width() - 2 * PADDING : 0};
}

} // namespace

// The text, the placeholder and the caret are children of the page and shift together, while the
// background stays put.
TextBox::TextBox(Stage& stage, Options options)
    : Container(stage, options.size), options_(std::move(options)), background_(addRect({0, 0, TOP_LEFT}, size())),
      page_(addGroup()), text_(page_.addText({0, 0, TOP_LEFT}, {}, styleOf(options_, BLACK))),
      placeholder_(page_.addText({0, 0, TOP_LEFT}, options_.placeholder, styleOf(options_, Color::grey(0.55)))),
      caret_(page_.addRect({0, 0, TOP_LEFT}, {}, FOCUS_COLOR))
{
    background_.setStroke(2, BORDER_COLOR);
    caret_.setVisible(false);
    // The caret was created without a size and gets it here.
    moveCaret(0);
    addTouchListener([this](const TouchEvent& event) {
        if (event.isEnded() && !event.hasMovedBeyond(TAP_TOLERANCE)) {
            moveCaret(text_.indexAt(text_.contentToLocal(event.position())));
            // Plain `stage` would name the constructor's parameter, which the lambda does not
            // capture.
            this->stage().setKeyboardFocus(this);
        }
        return true;
    });
}

void TextBox::setText(const QString& text)
{
    text_.setText(text);
    moveCaret(static_cast<int>(text.size()));
}

void TextBox::type(QString text)
{
    // A numeric box keeps the digits 0 to 9 alone, so a pasted "-1.5" becomes "15". Other boxes
    // lose control characters such as tabs, and line breaks too unless they are multiline.
    text.removeIf([this](QChar character) {
        if (options_.isNumeric)
            return character < u'0' || character > u'9';
        return character.category() == QChar::Other_Control && !(character == u'\n' && options_.isMultiline);
    });
    replace(index_, index_, text);
}

void TextBox::press(Key key)
{
    // Starting from the caret's middle, a step of one caret height lands inside the line above or
    // below rather than on its edge. The text lies at the page's origin, so the point needs no
    // conversion.
    const QPointF caret = caret_.bounds().center();
    switch (key) {
    case Key::Backspace:
        // At the start of the text neighbour returns index_ itself, and replace ignores the empty
        // range; Delete at the end works the same way.
        return replace(neighbour(-1), index_, {});
    case Key::Delete:
        return replace(index_, neighbour(+1), {});
    case Key::Left:
        return moveCaret(neighbour(-1));
    case Key::Right:
        return moveCaret(neighbour(+1));
    case Key::Up:
        return moveCaret(text_.indexAt(caret - QPointF(0, caret_.height())));
    case Key::Down:
        return moveCaret(text_.indexAt(caret + QPointF(0, caret_.height())));
    case Key::Home:
        return moveCaret(text_.indexAt({0, caret.y()}));
    case Key::End:
        return moveCaret(text_.indexAt({text_.width(), caret.y()}));
    case Key::Enter:
        return options_.isMultiline ? type(u"\n"_qs) : report(InputEvent::Phase::Submitted);
    }
}

void TextBox::focusChanged(bool hasFocus)
{
    background_.setStroke(2, hasFocus ? FOCUS_COLOR : BORDER_COLOR);
    caret_.setVisible(hasFocus);
    report(hasFocus ? InputEvent::Phase::Began : InputEvent::Phase::Ended);
}

void TextBox::replace(int from, int to, const QString& text)
{
    if (from == to && text.isEmpty())
        return;
    // Replacing 1 to 3 of "abcd" with "X" gives "aXd" and puts the caret at 2, right after the
    // inserted text.
    text_.setText(QString(text_.text()).replace(from, to - from, text));
    moveCaret(from + static_cast<int>(text.size()));
    report(InputEvent::Phase::Editing);
}

int TextBox::neighbour(int direction) const
{
    // Indices count UTF-16 units, and one visible character may take several: a letter with a
    // combining accent is two units but one step. Stopping between them would let a deletion split
    // the character.
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text());
    characters.setPosition(index_);
    const qsizetype found = direction < 0 ? characters.toPreviousBoundary() : characters.toNextBoundary();
    // The finder returns -1 when there is no boundary in that direction, and the caret stays where
    // it is.
    return found < 0 ? index_ : static_cast<int>(found);
}

void TextBox::moveCaret(int index)
{
    index_ = index;
    const QRectF caret = text_.caretAt(index);
    caret_.setPosition(caret.topLeft());
    caret_.setSize(caret.size());
    placeholder_.setVisible(text().isEmpty());

    // The page shifts just enough to keep the caret in view.
    const double top =
        options_.isMultiline ? std::min(PADDING, height() - PADDING - caret.bottom()) : (height() - caret.height()) / 2;
    // In a box 200 wide, a caret at 250 gives min(5, 200 - 5 - 250) = -55 and so appears at 195.
    // Near the start the result is the plain padding of 5. Multiline boxes shift vertically in the
    // same way, while a single line is centred.
    page_.setPosition({std::min(PADDING, width() - PADDING - caret.left()), top});
}

void TextBox::report(InputEvent::Phase phase) const
{
    if (options_.listener)
        options_.listener({phase, text()});
}

} // namespace kormela::ui
