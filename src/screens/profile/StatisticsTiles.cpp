/*
 * Builds four tiles in two columns and two rows and writes the player's figures into them. The
 * constructor gives each tile its fixed label and registers the texts that change later; the
 * public methods then rewrite those texts or the cover. A changing text is found by its place in
 * the order of registration, so the order of the constructor's calls matters. The world record
 * comes separately: `fill` may put a waiting text in its tile, so `setWorldRecord` has to follow
 * `fill`.
 */
#include "screens/profile/StatisticsTiles.h"

#include "base/Overloaded.h"
#include "engine/Display.h"
#include "kit/Func.h"
#include "screens/profile/TimeTexts.h"

#include <algorithm>

namespace kormela::profile {
namespace {

constexpr double WIDTH = StatisticsTiles::TILE_WIDTH;
constexpr double HEIGHT = StatisticsTiles::TILE_HEIGHT;
// The columns' centres are CONTENT_WIDTH / 2 apart, which leaves a gap of that less one tile
// width. LOWER_ROW_Y uses the same gap between the rows.
constexpr double COLUMN_X = CONTENT_WIDTH / 4;
constexpr Color TILE_COLOR = Color::bytes(255, 148, 3);
constexpr Color TEXT_COLOR = Color::bytes(1, 39, 52);

constexpr double PICTURE_SHARE = 0.7;
constexpr double PICTURE_SIDE = HEIGHT * PICTURE_SHARE;
// Like the other x values here, measured from the tile's centre, so negative is left.
constexpr double PICTURE_X = -WIDTH / 4;
constexpr double COVER_SIDE = HEIGHT * 0.65;
constexpr double COVER_X = -WIDTH * 0.3;

// The texts stand in a column between the picture and the tile's right edge.
constexpr double TEXT_MARGIN = 3;
// For a tile of 160 by 80, say, the picture is 56 wide around -40, so the column starts at -40 +
// 28 + 3 = -9, is 80 - 3 + 9 = 86 wide and has its middle at 34.
constexpr double TEXT_LEFT = PICTURE_X + PICTURE_SIDE / 2 + TEXT_MARGIN;
constexpr double TEXT_WIDTH = WIDTH / 2 - TEXT_MARGIN - TEXT_LEFT;
constexpr double TEXT_X = TEXT_LEFT + TEXT_WIDTH / 2;
constexpr double SMALL_SIZE = WIDTH / 16;
constexpr double LINE_SIZE = 20;
constexpr double COUNT_SIZE = 30;

const QString WAITING = u"Получаем данные..."_qs;

// `y` is a share of the tile's height counted from its centre, from -0.5 at the top edge to 0.5 at
// the bottom. An editable line takes the next index for `editable`.
ui::Text& addLine(AchievementsBlock& tile, double y, const QString& font, double size, bool isEditable)
{
    return tile.addObject(tile.addText({TEXT_X, y * HEIGHT}, {},
                                       {.font = font, .size = size, .color = TEXT_COLOR, .align = ui::Align::Center}),
                          isEditable);
}

/// Shows the text at the largest size up to `size` that stays in the column and in that share of the tile's height.
void write(ui::Text& line, const QString& text, double size, double heightShare)
{
    line.setText(text);
    // Set anew each time, so that a line shrunk for a long text can grow back for a short one.
    line.setFontSize(size);
    func::resizeText(line, {TEXT_WIDTH, HEIGHT * heightShare});
}

// The index counts editable texts only. The best time has two, the time at 0 and the puzzle's name
// at 1; the other tiles have one each.
ui::Text& editable(const AchievementsBlock& tile, std::size_t index = 0)
{
    return *tile.getEditableObjects().at(index);
}

void writeCount(const AchievementsBlock& tile, int count)
{
    // A height share of 1 allows the whole tile, so in practice the column's width is what shrinks
    // a long number.
    write(editable(tile), QString::number(count), COUNT_SIZE, 1);
}

/// Answers the label.
ui::Text& addCounter(AchievementsBlock& tile, const QString& label, double labelSize)
{
    ui::Text& text = addLine(tile, -0.28, FONT_BOLD, labelSize, false);
    text.setText(label);
    addLine(tile, 0.12, FONT_REGULAR, COUNT_SIZE, true);
    writeCount(tile, 0);
    return text;
}

} // namespace

// Members are initialised in the order of their declaration, not of this list. `cover_` must stay
// declared after `bestTime_`, because its rectangle is added to that tile.
StatisticsTiles::StatisticsTiles(ui::Stage& stage)
    : Group(stage), bestTime_(addTile({-COLUMN_X, 0}, {})),
      worldRecord_(addTile({COLUMN_X, 0}, u"Images/Profile/world.png"_qs)),
      solved_(addTile({-COLUMN_X, LOWER_ROW_Y}, u"Images/Profile/win.png"_qs)),
      begun_(addTile({COLUMN_X, LOWER_ROW_Y}, u"Images/Profile/flag.png"_qs)),
      cover_(bestTime_.addRect({COVER_X, 0}, {COVER_SIDE, COVER_SIDE}))
{
    addLine(bestTime_, -0.28, FONT_REGULAR, SMALL_SIZE, false).setText(u"Ваше лучшее время:"_qs);
    addLine(bestTime_, -0.04, FONT_REGULAR, LINE_SIZE, true).setVisible(false);
    // This is editable text 1, after the time. It gets no font size here, because `fillBestTime`
    // sets one before making it visible.
    bestTime_
        .addObject(bestTime_.addText(
                       {TEXT_X, HEIGHT * 0.26}, {},
                       {.font = FONT_BOLD, .color = TEXT_COLOR, .width = TEXT_WIDTH, .align = ui::Align::Center}),
                   true)
        .setVisible(false);

    // Added without `addObject`, so it is not editable and the status below keeps index 0.
    worldRecord_.addText({TEXT_X, -HEIGHT * 0.2}, u"Мировой рекорд этого сканворда:"_qs,
                         {.font = FONT_REGULAR,
                          .size = SMALL_SIZE,
                          .color = TEXT_COLOR,
                          .width = TEXT_WIDTH,
                          .align = ui::Align::Center});
    // The column, not the whole tile: a status as wide as the tile would run into the globe and past the edge.
    write(addLine(worldRecord_, 0.2, FONT_REGULAR, LINE_SIZE, true), WAITING, LINE_SIZE, 0.2);

    // The longer label is shrunk to the picture's width first, and the size it ends up with is
    // reused for the shorter one, so both counters match.
    ui::Text& label = addCounter(solved_, u"Разгадано"_qs, LINE_SIZE);
    func::resizeText(label, {PICTURE_SIDE, PICTURE_SIDE / 5});
    addCounter(begun_, u"Начато"_qs, label.fontSize());
}

// A kind that is missing from the entries keeps its old text, and of two entries of one kind the
// later wins. An empty list therefore leaves the counts as they are and hides the upper row. The
// world record tile follows the best time: without one it is hidden even if the list has a world
// record entry.
void StatisticsTiles::fill(const std::vector<ProfileStatEntry>& entries)
{
    for (const ProfileStatEntry& entry : entries)
        std::visit(Overloaded{[this](const BestTime& best) { fillBestTime(best); },
                              [this](WorldRecord) { write(editable(worldRecord_), WAITING, LINE_SIZE, 0.2); },
                              [this](CountCompelete solved) { writeCount(solved_, solved.count); },
                              [this](CountBegan begun) { writeCount(begun_, begun.count); }},
                   entry);
    showUpperRow(
        std::ranges::any_of(entries, [](const auto& entry) { return std::holds_alternative<BestTime>(entry); }));
}

void StatisticsTiles::setCover(const File& picture)
{
    cover_.setFillPicture(picture);
}

void StatisticsTiles::setWorldRecord(std::optional<Seconds> time)
{
    if (time)
        write(editable(worldRecord_), worldRecordText(*time), LINE_SIZE, 0.2);
    else
        write(editable(worldRecord_), u"ошибка сети"_qs, LINE_SIZE, 0.3);
}

AchievementsBlock& StatisticsTiles::addTile(QPointF center, const QString& picture)
{
    return addWidget<AchievementsBlock>(
        center, {.blockBackgroundColor = TILE_COLOR,
                 .label = {.image = picture, .xOffset = PICTURE_X, .scaleValue = PICTURE_SHARE}});
}

void StatisticsTiles::fillBestTime(const BestTime& best)
{
    write(editable(bestTime_, 0), u"%1 секунд"_qs.arg(best.time.count()), LINE_SIZE, 0.25);
    write(editable(bestTime_, 1), u"Сканворд: "_qs + best.name, SMALL_SIZE, 0.35);
    for (ui::Text* line : bestTime_.getEditableObjects())
        line->setVisible(true);
}

void StatisticsTiles::showUpperRow(bool isShown)
{
    constexpr double SHIFT = HEIGHT * 0.6;
    // The lower tiles are moved only when the upper row really changes, so repeated calls of
    // `fill` leave them in place.
    if (bestTime_.isShown() == isShown)
        return;
    for (AchievementsBlock* tile : {&bestTime_, &worldRecord_})
        isShown ? tile->show() : tile->hide();
    for (AchievementsBlock* tile : {&solved_, &begun_})
        tile->setPos(0, isShown ? SHIFT : -SHIFT);
}

} // namespace kormela::profile
