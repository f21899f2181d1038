/// The pieces that the win windows share.
#pragma once

#include "base/Constants.h"
#include "engine/widgets/Button.h"
#include "model/win/WinQuestionOptions.h"
#include "platform/ScreenGeometry.h"
#include "screens/win/Rays.h"

namespace kormela::win {

inline constexpr Color RED{1, 0, 0};
inline constexpr double MIDDLE_X = ScreenGeometry::centerX;
/// Of all steps but the second, whose window is lower.
inline constexpr QRectF WINDOW{0.05 * CONTENT_WIDTH, 0.05 * CONTENT_HEIGHT, 0.9 * CONTENT_WIDTH, 0.9 * CONTENT_HEIGHT};
/// Of the text boxes, the list and whatever else spans a window.
inline constexpr double INNER_WIDTH = 0.9 * WINDOW.width();
inline const QString WINDOW_PICTURE = u"Images/Win/background-best.png"_qs;
inline const QString PERSONS_PICTURE = u"Images/persons.png"_qs;
inline constexpr Rays::Options SOFT_GLOW{.backFlashAlpha = 0.3, .colorSacred = Color::bytes(140, 251, 255, 0.1)};

/// Shades the screen and adds `WINDOW`.
ui::Rect& addWindow(ui::Group& view);

/// A light ground for red or black text, which cannot be read on the window's picture.
ui::Rect& addCard(ui::Group& parent, const ui::Place& place, QSizeF size);

/// The words side by side, centred on the window at `y`. A coloured word among white ones gets a card of its own.
ui::Group& addTitleLine(ui::Group& parent, double y, const TitleLine& words);

/// Shown at once.
void addRays(ui::Group& parent, double y, const Rays::Options& options, ui::DisplayObject* item = nullptr);
/// The size of the persons and of the cup at that height.
QSizeF figureSize(double height);
/// Rays in the lower part of `WINDOW`, with the picture over them.
void addFigure(ui::Group& view, const QString& picture, const Rays::Options& options);

ui::Button& addRedButton(ui::Group& parent, const ui::Place& place, const QString& label, QSizeF size, double fontSize,
                         std::function<void()> onRelease);
/// "ПРОПУСТИТЬ" and "ДАЛЕЕ" side by side, below `top`. Answers the second.
ui::Button& addSkipAndNext(ui::Group& parent, double top, std::function<void()> onSkip, std::function<void()> onNext);

} // namespace kormela::win
