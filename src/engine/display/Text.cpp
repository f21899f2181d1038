/*
 * Lays out text at an enlarged scale and paints the resulting glyphs scaled back down. `layOut`
 * does the work for both uses: `lines` caches its glyphs and size for bounds and painting, while
 * the caret methods run it afresh. A setter that alters the layout must reset `lines_` before it
 * reports the change, or the old size would stay in use.
 */
#include "engine/display/Text.h"

#include "engine/Stage.h"
#include "engine/display/Canvas.h"

#include <QFontMetricsF>
#include <QTextLayout>

namespace kormela::ui {
namespace {

/// Fonts come in whole pixels, so the layout is made this much larger than the content units.
constexpr double LAYOUT_SCALE = 4;
constexpr double UNBOUNDED_WIDTH = 1e6;
/// In font sizes from the top of a line; it centres capitals on the line.
constexpr double BASELINE = 0.95;

double alignedShare(Align align)
{
    return align == Align::Left ? 0 : align == Align::Center ? 0.5 : 1;
}

QFont layoutFont(Stage& stage, const TextStyle& style)
{
    // Size 14 asks for a font of 56 pixels, so sizes take effect in steps of a quarter unit.
    return stage.fonts().font(style.font, qRound(style.size * LAYOUT_SCALE));
}

} // namespace

Text::Text(Stage& stage, QString text, TextStyle style)
    : DisplayObject(stage), text_(std::move(text)), style_(std::move(style))
{}

double Text::spaceWidth(Stage& stage, const TextStyle& style)
{
    const QFontMetricsF metrics(layoutFont(stage, style));
    return metrics.horizontalAdvance(u' ') / LAYOUT_SCALE;
}

void Text::setText(const QString& text)
{
    if (std::exchange(text_, text) == text_)
        return;
    lines_.reset();
    shapeChanged();
}

void Text::setFontSize(double size)
{
    style_.size = size;
    lines_.reset();
    shapeChanged();
}

void Text::setColor(Color color)
{
    // The colour is set on the painter and not in the glyphs, so the cached layout is kept.
    if (std::exchange(style_.color, color) != color)
        lookChanged();
}

QRectF Text::localBounds() const
{
    const QSizeF size = lines().size;
    return {0, 0, size.width(), style_.height > 0 ? style_.height : size.height()};
}

QRectF Text::caretAt(int index) const
{
    // Only the glyphs and the size are cached, so the lines are laid out again to place the caret.
    QTextLayout layout;
    layOut(layout);
    const QTextLine line = layout.lineForTextPosition(index);
    if (!line.isValid())
        return {0, 0, 1, lineHeight()};
    return {line.cursorToX(index) / LAYOUT_SCALE, line.lineNumber() * lineHeight(), 1, lineHeight()};
}

int Text::indexAt(QPointF point) const
{
    QTextLayout layout;
    layOut(layout);
    const int row = std::clamp(qFloor(point.y() / lineHeight()), 0, layout.lineCount() - 1);
    return layout.lineAt(row).xToCursor(point.x() * LAYOUT_SCALE);
}

QRectF Text::paintBounds() const
{
    // Accents, descenders and slanted strokes reach a little beyond the lines.
    const double overhang = style_.size / 4;
    // The lines count here, not `style_.height`, because text may run past a box of fixed height.
    return QRectF({}, lines().size).adjusted(-overhang, -overhang, overhang, overhang);
}

void Text::paintContent(const Canvas& canvas)
{
    QPainter& painter = canvas.local();
    painter.scale(1 / LAYOUT_SCALE, 1 / LAYOUT_SCALE);
    painter.setPen(toQColor(style_.color));
    for (const QGlyphRun& run : lines().glyphs)
        painter.drawGlyphRun({}, run);
}

const Text::Lines& Text::lines() const
{
    if (!lines_) {
        QTextLayout layout;
        const QSizeF size = layOut(layout);
        lines_ = Lines{layout.glyphRuns(), size};
    }
    return *lines_;
}

QSizeF Text::layOut(QTextLayout& layout) const
{
    const bool wraps = style_.width > 0;
    QTextOption option;
    option.setWrapMode(wraps ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::ManualWrap);
    option.setUseDesignMetrics(true);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    layout.setFont(layoutFont(stage(), style_));
    // One character replaces another, so positions in the layout stay positions in `text_`.
    layout.setText(QString(text_).replace(u'\n', QChar::LineSeparator));

    double width = style_.width * LAYOUT_SCALE;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(wraps ? width : UNBOUNDED_WIDTH);
        if (!wraps)
            width = std::max(width, line.naturalTextWidth());
    }
    layout.endLayout();

    // This takes a second pass, since without wrapping the width to align to is known only after
    // the widest line.
    for (int row = 0; row < layout.lineCount(); ++row) {
        QTextLine line = layout.lineAt(row);
        // At size 10 the second row has its baseline at 12 + 9.5 = 21.5 units, or 86 in the
        // layout; subtracting the ascent gives the top of the line.
        const double baseline = (row * lineHeight() + BASELINE * style_.size) * LAYOUT_SCALE;
        line.setPosition({(width - line.naturalTextWidth()) * alignedShare(style_.align), baseline - line.ascent()});
    }
    return {width / LAYOUT_SCALE, layout.lineCount() * lineHeight()};
}

} // namespace kormela::ui
