/// A text of one or more lines.
#pragma once

#include "base/Color.h"
#include "engine/Fonts.h"
#include "engine/display/DisplayObject.h"

#include <QGlyphRun>
#include <QList>

class QTextLayout;

namespace kormela::ui {

enum class Align { Left, Center, Right };

struct TextStyle {
    static constexpr double DEFAULT_SIZE = 14;

    QString font = SYSTEM_FONT;
    double size = DEFAULT_SIZE;
    Color color = WHITE;
    /// With a width the text wraps; without one it breaks only at "\n".
    double width = 0;
    /// With a height the box has that height and the text starts at its top.
    double height = 0;
    Align align = Align::Left;
};

class Text : public DisplayObject {
public:
    /// The distance between lines, in font sizes.
    static constexpr double LINE_SPACING = 1.2;

    Text(Stage& stage, QString text, TextStyle style);

    /// How far one space moves the next word on, in the font and size of `style`.
    static double spaceWidth(Stage& stage, const TextStyle& style);

    const QString& text() const { return text_; }
    void setText(const QString& text);
    const TextStyle& style() const { return style_; }
    double fontSize() const { return style_.size; }
    void setFontSize(double size);
    void setColor(Color color);

    QRectF localBounds() const override;

    /// For text boxes: the caret before the character at `index`, and the index nearest to a point; own coordinates.
    QRectF caretAt(int index) const;
    int indexAt(QPointF point) const;

protected:
    QRectF paintBounds() const override;
    void paintContent(const Canvas& canvas) override;

private:
    struct Lines {
        QList<QGlyphRun> glyphs;
        QSizeF size;
    };

    const Lines& lines() const;
    QSizeF layOut(QTextLayout& layout) const;
    double lineHeight() const { return style_.size * LINE_SPACING; }

    QString text_;
    TextStyle style_;
    mutable std::optional<Lines> lines_;
};

} // namespace kormela::ui
