/*
 * Draws one puzzle's tile and turns the touches on it into listener calls. The constructor adds
 * the parts in order: shadow, cover, gradient strip, badge, name and a hidden delete button. The
 * solved percent picks the badge, and a solved puzzle gets neither strip nor name. The cover has
 * no picture until setCover runs, which also puts on the filter for a puzzle's download state.
 * Cover and delete button share touchId_, so a touch is reported only if it began on one of them.
 */
#include "screens/catalogue/tiles/ScanwordItemView.h"

#include "base/Constants.h"
#include "engine/Display.h"

#include <algorithm>

namespace kormela::catalogue {
namespace {

constexpr double CORNER_RADIUS = 10;
constexpr double SHADOW_OFFSET = 3;
constexpr double TEXT_SIZE = 12;

// The values are the frame numbers passed to the sheet, so their order must match its rectangles.
enum class Badge { New = 1, Begun, Solved };

ui::Picture badgePicture(ui::Stage& stage, Badge badge)
{
    // Made on the first call and shared by all tiles after that.
    static const ui::ImageSheet sheet(u"Images/favorite.png"_qs, {210, 125},
                                      {{0, 0, 60, 125}, {80, 0, 60, 125}, {140, 0, 70, 125}});
    return sheet.frame(stage, static_cast<int>(badge));
}

QString shortened(const QString& name)
{
    constexpr qsizetype LONGEST = 11;
    constexpr qsizetype KEPT = 9;
    // Counted in UTF-32, so a character outside the basic plane counts once and is never cut in
    // half. A name of 11 stays whole; one of 12 becomes its first 9 and three dots.
    const std::u32string letters = name.toStdU32String();
    return std::ssize(letters) > LONGEST ? QString::fromUcs4(letters.data(), KEPT) + u"..."_qs : name;
}

} // namespace

PuzzleTile& ScanwordItemView::create(ui::Group& parent, const Options& options)
{
    return parent.add<ScanwordItemView>(options);
}

ScanwordItemView::ScanwordItemView(ui::Stage& stage, const Options& options)
    : PuzzleTile(stage, options), listener_(options.listener), isDownload_(options.data.isDownload())
{
    const std::optional<int> percent = options.data.getPercent();
    // An empty optional compares less than any number, so a puzzle without a percent is not
    // solved.
    const bool isSolved = percent >= PERCENT_SOLVED;

    addRoundedRect({0, SHADOW_OFFSET, ui::TOP_LEFT}, face().size(), CORNER_RADIUS, BLACK.withAlpha(0.5));
    cover_ = &addRoundedRect({0, 0, ui::TOP_LEFT}, face().size(), CORNER_RADIUS);
    reportTouches(*cover_, TileAction::Tile);
    if (!isSolved)
        addRoundedRect({face().bottomLeft(), ui::BOTTOM_LEFT}, {face().width(), 0.2 * face().height()}, CORNER_RADIUS)
            .setFillPicture(resource(u"Images/cover-gradient.png"_qs));
    addBadge(percent);
    if (!isSolved)
        addLabel(options.data.getLabel());
    addDeleteButton();
}

void ScanwordItemView::addBadge(std::optional<int> percent)
{
    constexpr QSizeF RIBBON{24, 50};
    const auto addFrame = [this](Badge badge, const ui::Place& place, QSizeF size) {
        add<ui::Image>(badgePicture(stage(), badge), size).setPlace(place);
    };
    if (!percent) {
        addFrame(Badge::New, {0.8 * face().width(), 0, ui::TOP}, RIBBON);
    } else if (*percent >= PERCENT_SOLVED) {
        // Tested before Begun, because a solved percent may reach both thresholds. A percent below
        // both gets no badge.
        addFrame(Badge::Solved, face().center(), face().size() * 0.6);
    } else if (*percent >= PERCENT_BEGUN) {
        addFrame(Badge::Begun, {0.85 * face().width(), 0, ui::TOP}, RIBBON);
        addPercent(*percent);
    }
}

void ScanwordItemView::addPercent(int percent)
{
    // On the ribbon, whose size does not follow the tile's.
    constexpr double MIDDLE = 14;
    // The x is that of the Begun ribbon. After the quarter turn the box takes 16 across the
    // ribbon's 24, and its 45 runs along the ribbon's length.
    addText({0.85 * face().width(), MIDDLE}, u"%1%"_qs.arg(percent),
            {.font = FONT_BOLD,
             .size = TEXT_SIZE,
             .color = {0.506, 0.565, 0.239},
             .width = 45,
             .height = 16,
             .align = ui::Align::Center})
        .setRotation(270);
}

void ScanwordItemView::addLabel(const QString& name)
{
    const double y = 0.35 * face().height() - SHADOW_OFFSET;
    ui::Image& plate = addImage({0, y, ui::LEFT}, u"Images/scanword-label-border.png"_qs,
                                QSizeF(0.65 * face().width(), face().height() / 6) * 0.85);
    // The plate is then widened, if needed, to the label's right edge plus its left offset, which
    // repeats the left margin on the right.
    const ui::Text& label =
        addText({0.05 * face().width(), y, ui::LEFT}, shortened(name), {.font = FONT_REGULAR, .size = TEXT_SIZE});
    // White letters cannot be read on a pale cover.
    plate.setWidth(std::max(plate.width(), label.bounds().right() + label.x()));
}

void ScanwordItemView::addDeleteButton()
{
    constexpr double SIDE = 30;
    // About 16.7, a little over half the side, which keeps the centred button just inside the
    // corner.
    constexpr double MARGIN = SIDE / 1.8;
    deleteButton_ = &addImage({face().right() - MARGIN, MARGIN}, u"Images/button_close.png"_qs, QSizeF(SIDE, SIDE));
    deleteButton_->setVisible(false);
    reportTouches(*deleteButton_, TileAction::Delete);
}

void ScanwordItemView::reportTouches(ui::DisplayObject& part, TileAction action)
{
    part.addTouchListener([this, &part, action](const ui::TouchEvent& event) {
        if (event.phase == ui::TouchPhase::Began) {
            // Both parts write this one field, so the latest finger to touch down is the one that
            // is followed.
            touchId_ = event.id;
            stage().touches().setFocus(part, event.id);
        }
        // A finger that slid here from elsewhere taps nothing.
        if (event.id == touchId_)
            listener_(action, event);
        return true;
    });
}

void ScanwordItemView::setCover(const std::optional<File>& cover)
{
    ui::Pictures& pictures = stage().pictures();
    const ui::Picture picture = cover ? pictures.open(*cover) : ui::Picture();
    cover_->setFillPicture(picture.isValid() ? picture : pictures.open(resource(u"Images/cover.png"_qs)));
    // The constructor only stores the flag, so this call is what first greys the cover of a puzzle
    // that is not on the device.
    isDownload(isDownload_);
}

void ScanwordItemView::isDownload(bool isOnDevice)
{
    isDownload_ = isOnDevice;
    cover_->setFilter(isOnDevice ? ui::Filter() : ui::Greyscale());
}

} // namespace kormela::catalogue
