/// The strip above a keyboard's keys that shows the selected clue between the arrows to its neighbours.
#pragma once

#include "engine/display/Group.h"
#include "screens/puzzle/keyboard/KeyboardOptions.h"

#include <QRectF>

#include <optional>

namespace kormela::puzzle {

class QuestionBar : public ui::Group {
public:
    struct Options {
        QRectF box;
        /// Without it the bar is a picture and has no text.
        std::optional<double> fontSize;
        AutoAimFunction autoAimFunction;
        ArrowsSize arrowsSize;
        std::optional<QuestionBarButtons> buttons;
    };

    QuestionBar(ui::Stage& stage, Options options);

    /// A long text shrinks to fit.
    void setMessage(const QString& text);
    ui::Group& arrows() const { return arrows_; }

private:
    void addBackground();
    void addArrows();
    /// Answers how far the text gives way to the right.
    double addButtons(const QuestionBarButtons& options);
    /// Empty without arrows.
    QSizeF arrowSize() const;

    Options options_;
    ui::Group& arrows_;
    ui::Text* text_ = nullptr;
};

} // namespace kormela::puzzle
