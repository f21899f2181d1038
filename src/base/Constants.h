/// The build constants. What differs between installations is in `Deployment`.
#pragma once

#include "base/Color.h"
#include "base/Time.h"

#include <QString>

#include <array>

namespace kormela {

// The application, as the platform is told of it.
inline constexpr double CONTENT_WIDTH = 320;
inline constexpr double CONTENT_HEIGHT = 569;
inline constexpr int FRAMES_PER_SECOND = 60;
inline constexpr std::array IOS_NOTIFICATION_TYPES{"badge", "sound", "alert"};
// A `QString` cannot be `constexpr`, so these texts are built when the program starts; `inline`
// gives the whole program one object of each.
inline const QString APPLICATION_TITLE = u"Кормела"_qs;
inline const QString BUILD_MODE = u"release"_qs;
/// Compared with the server's application version.
inline constexpr int applicationVersion = 1;

// File names.
inline const QString CONFIG_NAME = u"config.json"_qs;
inline const QString VERSION_NAME = u"version"_qs;
inline const QString DATABASE_NAME = u"catalog.db"_qs;
inline const QString SCANWORD_DATA_NAME = u"data.json"_qs;
inline const QString SCANWORD_SALE_NAME = u"sale-list.json"_qs;
inline const QString SCANWORD_SAVE_NAME = u"save"_qs;
// Differs from `SCANWORD_SAVE_NAME`, so files of both names can lie in one folder.
inline const QString SCANWORD_SAVE_NAME_V2 = u"save_v2"_qs;
// The slash belongs to the value, so a file name can be appended directly.
inline const QString SCANWORD_ARROWS_DIR = u"Arrows/"_qs;
// The self-check of pictures lists this same name among those made at run time. After a change
// here alone, it would look for the new name among the resources.
inline const QString GPGS_AVATAR_NAME = u"avatar.jpg"_qs;
inline const QString GPGS_RATING_FILENAME = u"rating"_qs;

inline const QString FONT_REGULAR = u"MyriadPro-Regular.otf"_qs;
inline const QString FONT_BOLD = u"MyriadPro-Bold.otf"_qs;

// Fixed in the build: it does not follow the `SCANWORD_TYPE` of a deployment.
inline const QString MP_PROJECT_NAME = u"bivoro"_qs;

inline constexpr Milliseconds SPLASH_SCREEN_DELAY = 1500ms;

// The values rise from new to ended, so comparing them by size follows that order.
inline constexpr int SCANWORD_STATUS_NEW = 0;
inline constexpr int SCANWORD_STATUS_OPEN = 1;
inline constexpr int SCANWORD_STATUS_BEGAN = 2;
inline constexpr int SCANWORD_STATUS_ENDED = 3;

// Sizes, in content units.
inline constexpr int SCANWORD_IN_ONE_LINE = 3;
// One more than the puzzles in a line: two gaps between three puzzles and one at each edge. The
// two constants have to change together.
inline constexpr int SCANWORD_GAP_COUNT = 4;
inline constexpr double SCANWORD_GAP_SIZE = 8;
// Shares out the width that the gaps leave. For a width of 320 that is (320 - 4 * 8) / 3 = 96.
constexpr double SCANWORD_UNIT_SIZE(double actualContentWidth)
{
    return (actualContentWidth - SCANWORD_GAP_COUNT * SCANWORD_GAP_SIZE) / SCANWORD_IN_ONE_LINE;
}
// 96 units at the nominal content width. A layout for another actual width has to call
// `SCANWORD_UNIT_SIZE` itself, since this and the sizes derived from it stay fixed.
inline constexpr double SCANWORD_CELL_SIZE = SCANWORD_UNIT_SIZE(CONTENT_WIDTH);
inline constexpr double SCANWORD_CELL_HALF_SIZE = SCANWORD_CELL_SIZE / 2;
inline constexpr double SCANWORD_LABEL_X = SCANWORD_CELL_SIZE * 0.05;
inline constexpr double SCANWORD_LABEL_Y = SCANWORD_CELL_SIZE * 0.8;
// Together with `SCANWORD_LABEL_X` this makes up the whole cell: 4.8 + 91.2 = 96. Changing one
// factor calls for changing the other.
inline constexpr double SCANWORD_LABEL_W = SCANWORD_CELL_SIZE * 0.95;
inline constexpr double SCANWORD_LABEL_H = SCANWORD_CELL_SIZE / 4;

// The grid.
inline constexpr Color SCANWORD_LOCKED_CELL_COLOR = Color::bytes(1, 38, 52);
inline constexpr Color SCANWORD_LOCKED_TEXT_COLOR = WHITE;
inline constexpr Color SCANWORD_LETTER_CELL_COLOR = WHITE;
inline constexpr Color SCANWORD_LETTER_TEXT_COLOR = BLACK;
inline constexpr Color SCANWORD_QUESTION_CELL_COLOR = Color::bytes(125, 137, 161);
inline constexpr Color SCANWORD_QUESTION_TEXT_COLOR = BLACK;
// Braces take components from 0 to 1, while `Color::bytes` divides by 255; values of one kind do
// not fit the other form.
inline constexpr Color SCANWORD_HIGHLIGHT_CELL_COLOR{0.98, 0.82, 0.9};
inline constexpr Color SCANWORD_HIGHLIGHT_TEXT_COLOR = BLACK;
inline constexpr Color SCANWORD_HIGHLIGHT_QCELL_COLOR{1, 1, 0};
inline constexpr Color SCANWORD_HIGHLIGHT_QTEXT_COLOR = BLACK;
inline constexpr Color SCANWORD_HIGHLIGHT_STROKE_COLOR{1, 0, 0};
inline constexpr Color SCANWORD_CURSOR_CELL_COLOR{0.72, 0.29, 0.4};
inline constexpr Color SCANWORD_CURSOR_TEXT_COLOR = BLACK;
inline constexpr Color SCANWORD_CELL_STROKE_COLOR{0.69, 0.69, 0.69};
inline constexpr Color SCANWORD_CELL_RIGHT_COLOR = Color::bytes(183, 223, 189);
inline constexpr Color SCANWORD_CELL_WRONG_COLOR = Color::bytes(223, 193, 185);

// Everything around it.
inline constexpr Color SCANWORD_SHADING_COLOR = Color::bytes(43, 42, 41, 0.6);
inline constexpr Color SCANWORD_WIN_TEXT_COLOR{1, 0, 0};
// Equal to `SCANWORD_QUESTION_CELL_COLOR` but independent of it, so a change to one leaves the
// other alone.
inline constexpr Color SCANWORD_LIST_COLOR = Color::bytes(125, 137, 161);
inline constexpr Color WINDOW_COLOR{0.79, 0.87, 0.91};
inline constexpr Color WINDOW_STROKE_COLOR{0.43, 0.62, 0.71};

} // namespace kormela
