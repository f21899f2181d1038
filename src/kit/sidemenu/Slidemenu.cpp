/*
 * Runs a panel that slides in from the left edge: an optional header, a table of rows, a shade
 * behind them and a transparent strip that follows the finger. newSidebar() must come first, since
 * it builds the container that show(), hide() and the touch handlers move. Touches on the strip go
 * through onTouchConteiner(), which starts, follows and ends a drag; drag_ holds its start and
 * direction, and isTap_ tells whether a row's touch still counts as a tap. Events leave through
 * sendOutEvent(), which records the status and calls the listener.
 */
#include "kit/sidemenu/Slidemenu.h"

#include "engine/Display.h"
#include "engine/widgets/TableView.h"
#include "kit/routes/PuzzleRoutes.h"
#include "kit/sidemenu/SidebarHeader.h"
#include "platform/Device.h"
#include "platform/DpiLib.h"

#include <algorithm>
#include <cmath>

namespace kormela {
namespace {

constexpr double WIDTH_SHARE = 4.0 / 6;
constexpr Milliseconds SLIDE_TIME = 500ms;
constexpr double DRAG_THRESHOLD_POINTS = 24;
constexpr double WHEEL_STEP = 48;
constexpr double ICON_COLUMN = 40;
constexpr double BORDER_HEIGHT = 4;

ui::TouchPhase touchPhaseOf(ui::TableView::RowPhase phase)
{
    using enum ui::TableView::RowPhase;
    if (phase == Cancelled)
        return ui::TouchPhase::Cancelled;
    return phase == Press ? ui::TouchPhase::Began : ui::TouchPhase::Ended;
}

} // namespace

Slidemenu::Slidemenu(ui::Stage& stage, const ui::Navigator& navigator, const DeviceInfo& device,
                     const FileSystem& files)
    : stage_(stage), navigator_(navigator), device_(device), files_(files)
{}

Slidemenu::~Slidemenu()
{
    // The container and the shade hang on the stage's root, and their listeners hold this object,
    // so they must go with it.
    removePanel();
}

Slidemenu& Slidemenu::newSidebar(Listener listener, const SidebarOptions& options)
{
    removePanel();
    options_ = options;
    listenerOut_ = std::move(listener);
    status_ = Status::Hide;
    drag_.reset();
    isTap_ = false;
    // The order matters from here on: the container's place needs the width, the table starts
    // below the header, and the strip copies the table's height.
    setSidebarWidth();

    const QRectF safe = stage_.screen().safeRect();
    container_ = stage_.root().addGroup({safe.left() - width_, safe.top() + options_.top});
    if (!options_.BACKGRAUND_IMAGE.isEmpty())
        container_->addImage({0, 0, ui::TOP_LEFT}, options_.BACKGRAUND_IMAGE, QSizeF(width_, safe.height()));
    if (SidebarHeader::isWanted(options_))
        logo_ = container_->add<SidebarHeader>(files_, options_, width_);
    const double rowsTop = logo_ ? logo_->pictureHeight() : options_.TEXT_OFFSET_Y;
    createTable(rowsTop);
    createTouchRect(rowsTop);
    if (logo_)
        logo_->toFront();
    if (options_.VERSION_ENABLE)
        createVersionLabel();
    return *this;
}

void Slidemenu::removePanel()
{
    removeBackgroud();
    if (container_)
        container_->removeSelf();
}

// With a safe width of 600 and a ratio of 1.05 the panel is 420 wide. A maxText 340 wide leaves it
// so, as 340 + 80 is not above 420; one of 345 makes it 345 + 95 = 440.
void Slidemenu::setSidebarWidth()
{
    constexpr double TEXT_SIZE = 18;
    constexpr double LEAST_MARGIN = 80;
    constexpr double MARGIN = 95;

    width_ = stage_.screen().safeRect().width() * WIDTH_SHARE * options_.SLIDEBAR_RATIO;
    if (options_.maxText.isEmpty())
        return;
    const double textWidth = ui::Text(stage_, options_.maxText, {.size = TEXT_SIZE}).width();
    if (textWidth + LEAST_MARGIN > width_)
        width_ = textWidth + MARGIN;
}

void Slidemenu::createTable(double top)
{
    const QSizeF size(width_, stage_.screen().rect().bottom() - container_->y() - top);
    const Color color = options_.COLOR_BACKGROUND_LIST.value_or(
        options_.BACKGRAUND_IMAGE.isEmpty() ? options_.COLOR_BACKGROUND : TRANSPARENT);
    tableView_ = container_->addWidget<ui::TableView>({0, top, ui::TOP_LEFT},
                                                      {.size = size, .backgroundColor = color, .isLocked = true});
    tableView_->setWheelListener([this](const ui::WheelEvent& event) {
        if (tableView_)
            scrollRowsTo(tableView_->contentPosition() + event.steps * WHEEL_STEP);
    });
}

void Slidemenu::createTouchRect(double top)
{
    // A hidden panel lies a whole width to the left, so only this extra piece of the strip reaches
    // onto the screen and can catch the swipe.
    const QSizeF size(width_ + SIDEBAR_W_FOR_START_MOVE, tableView_->height());
    touchRect_ = container_->addRect({0, top, ui::TOP_LEFT}, size, TRANSPARENT);
    touchRect_->addTouchListener([this](const ui::TouchEvent& event) {
        if (touchRect_)
            onTouchConteiner(event);
        return false;
    });
}

void Slidemenu::createVersionLabel()
{
    const QString& words = options_.VERSION_POSITION;
    // Serves both as the place and as the text's own anchor, so the label stays inside its corner:
    // "right|bottom" gives (1, 1), and words with neither of the two give (0, 0).
    const QPointF anchor(words.contains(u"right") ? 1 : 0, words.contains(u"bottom") ? 1 : 0);
    container_->addText({anchor.x() * width_, anchor.y() * tableView_->bounds().bottom(), anchor},
                        u"v."_qs + device_.appVersionString, {.color = options_.VERSION_COLOR});
}

void Slidemenu::addRow(const QString& icon, const QString& label, const SidebarRowOptions& options)
{
    if (!tableView_)
        return;
    const SidebarRow row{icon, label, options};
    tableView_->insertRow({
        .height = options.rowHeight,
        .color = options.rowColor.value_or(options_.COLOR_ROW),
        .overColor = options.color_over.value_or(options_.COLOR_ROW),
        .lineColor = options.lineColor.value_or(options_.COLOR_SEPARATOR_HIDE),
        .onRender = [this, row](ui::Group& group, QSizeF size) { createTextRow(group, size, row); },
        .onTouch = [this, row](ui::TableView::RowPhase phase) { onRowTouch(row, touchPhaseOf(phase)); },
    });
}

void Slidemenu::createTextRow(ui::Group& group, QSizeF size, const SidebarRow& row) const
{
    const SidebarRowOptions& look = row.options;
    const QString& background = look.backgraund.isEmpty() ? options_.SLIDEMENU_BUTTON : look.backgraund;
    if (!background.isEmpty())
        group.addImage({0, 0, ui::TOP_LEFT}, background, size);
    if (!options_.SLIDEMENU_BORDER.isEmpty())
        group.addImage({0, size.height(), ui::LEFT}, options_.SLIDEMENU_BORDER, QSizeF(width_, BORDER_HEIGHT));

    const double half = size.height() / 2;
    if (!row.image.isEmpty())
        group.addImage({ICON_COLUMN / 2, half + look.offset_y}, row.image, QSizeF(half, half));
    group.addText({ICON_COLUMN + look.offset_x, half + look.offset_y, ui::LEFT}, row.label,
                  {.font = look.font,
                   .size = options_.TEXT_SIZE,
                   .color = look.fontColor.value_or(options_.COLOR_TEXT_DEFAULT),
                   .width = width_ - ICON_COLUMN,
                   .align = look.align});
}

void Slidemenu::createBackgroud()
{
    const QRectF safe = stage_.screen().safeRect();
    backgroud_ = stage_.root().addRect({safe.topLeft(), ui::TOP_LEFT}, safe.size(), options_.COLOR_BACKGROUND_SHADING);
    if (!options_.BACKGRAUND_TRANSPARENT.isEmpty())
        backgroud_->setFillPicture(resource(options_.BACKGRAUND_TRANSPARENT));
    backgroud_->blockTouches();
    backgroud_->addTouchListener([this](const ui::TouchEvent& event) {
        onTouchBackgroud(event);
        return true;
    });
}

void Slidemenu::removeBackgroud()
{
    // backgroud_ must read as null afterwards: show() makes a new shade only then, and
    // followFinger() takes a shade as the sign of an open panel.
    if (backgroud_)
        backgroud_->removeSelf();
}

void Slidemenu::show()
{
    if (!backgroud_)
        createBackgroud();
    // The container goes to the front after the shade; the other way round the shade would cover
    // the panel and block its touches.
    backgroud_->toFront();
    container_->toFront();
    slideTo(shownX());
    status_ = Status::Show;
    if (logo_)
        logo_->refresh();
}

void Slidemenu::hide()
{
    // The status is Hiding during the slide, and the event sent at its end turns it into Hide. A
    // show() in between cancels the slide and with it that event.
    slideTo(hiddenX(), [this] { sendOutEvent(Status::Hide, std::nullopt); });
    removeBackgroud();
    status_ = Status::Hiding;
}

void Slidemenu::onHide()
{
    container_->setX(hiddenX());
}

void Slidemenu::takeTouch()
{
    if (touchRect_)
        stage_.touches().setFocus(*touchRect_);
}

void Slidemenu::setAvatar(const File& file)
{
    if (logo_)
        logo_->setAvatar(file);
}

void Slidemenu::setIsSlideMenu(bool isOn)
{
    if (touchRect_)
        touchRect_->setTouchable(isOn);
}

void Slidemenu::destroy()
{
    // Until newSidebar() fills them again, addRow(), takeTouch(), setIsSlideMenu() and the
    // listeners of the strip and the wheel find these empty and do nothing.
    tableView_.reset();
    touchRect_.reset();
    backgroud_.reset();
}

double Slidemenu::shownX() const
{
    return stage_.screen().originX;
}

void Slidemenu::slideTo(double x, std::function<void()> onComplete)
{
    // A slide-out that went on would end by calling the reopened panel hidden.
    slide_.cancel();
    slide_ = container_->transitionTo({.time = SLIDE_TIME, .x = x, .onComplete = std::move(onComplete)});
}

void Slidemenu::scrollRowsTo(double offset)
{
    tableView_->scrollTo(tableView_->bounded(offset));
}

void Slidemenu::onTouchConteiner(const ui::TouchEvent& event)
{
    container_->toFront();
    if (event.isOver()) {
        endDrag();
        return sendOutEvent(Status::Show, event.phase);
    }
    // In SceneGrid no drag starts or goes on. The check stands after the release, so that a drag
    // begun before the scene changed still ends.
    if (navigator_.currentScene() == routes::SceneGrid)
        return;

    // A touch that a screen has handed over may have begun beside the strip.
    if (event.phase == ui::TouchPhase::Began || !drag_) {
        beginDrag();
        stage_.touches().watch(*touchRect_, event.id);
    }
    if (event.phase == ui::TouchPhase::Began)
        return sendOutEvent(Status::Show, event.phase);
    if (drag_)
        followFinger(*drag_, event);
    sendOutEvent(Status::Move, event.phase);
}

void Slidemenu::beginDrag()
{
    drag_ = Drag{.panelX = container_->x(), .rowsOffset = tableView_->contentPosition()};
    // Set only here. endDrag() leaves it alone, so that a row's release arriving after the strip's
    // still counts as a tap.
    isTap_ = true;
}

void Slidemenu::followFinger(Drag& drag, const ui::TouchEvent& event)
{
    using enum Drag::Mode;
    const double threshold = DpiLib::dpi(device_, DRAG_THRESHOLD_POINTS);
    const double dx = event.x - event.xStart;
    const double dy = event.y - event.yStart;

    if (drag.mode != Vertical) {
        const double x = drag.panelX + dx;
        // The panel follows the finger only to the left of its open place. Hidden at -420 with the
        // open place at 0, a pull of 100 puts it at -320, while one of 450 would give 30 and is
        // ignored. Once the drag is horizontal, the threshold no longer counts.
        if (x < shownX() && (std::abs(dx) > threshold || drag.mode == Horizontal)) {
            becomeDrag();
            takeTouch();
            slide_.cancel();
            container_->setX(x);
            drag.mode = Horizontal;
        }
    }
    if (drag.mode != Horizontal && (std::abs(dy) > threshold || drag.mode == Vertical)) {
        becomeDrag();
        // Rows that are already at the end towards which the finger pulls leave the touch free to move the panel.
        // Rows that follow the finger go on doing so, within their ends, also when it turns back.
        if (drag.mode == None && isRowsAtEnd(drag, dy))
            return;
        drag.mode = Vertical;
        // Along the edge of a hidden panel such a drag belongs to the list on the screen.
        if (backgroud_) {
            takeTouch();
            scrollRowsTo(drag.rowsOffset + dy);
        }
    }
}

void Slidemenu::becomeDrag()
{
    if (!isTap_)
        return;
    // Cleared before the press is cancelled, so that onRowTouch() passes on no Cancelled phase
    // that results from it.
    isTap_ = false;
    tableView_->cancelPress();
}

bool Slidemenu::isRowsAtEnd(const Drag& drag, double dy) const
{
    // The sum is where the pull would put the rows, with 0 as the top: from -100 a pull of 30
    // gives -70, so they can still move; from -20 it gives 10, which is past the end.
    const bool isPastTop = dy >= 0 && drag.rowsOffset + dy >= 0;
    const bool isLastRowShown = dy <= 0 && tableView_->distanceToBottom() <= 0;
    return isPastTop || isLastRowShown;
}

void Slidemenu::endDrag()
{
    stage_.touches().releaseFocus(*touchRect_);
    drag_.reset();
    // Half the width decides: a panel 420 wide that is let go at -250 slides out, at -200 it
    // slides open. A plain tap on the open panel also ends in show().
    if (container_->x() < -width_ / 2)
        hide();
    else
        show();
}

void Slidemenu::onTouchBackgroud(const ui::TouchEvent& event)
{
    // A release closes the panel only if the shade has the focus, which it takes when the touch
    // goes down on it.
    ui::Touches& touches = stage_.touches();
    // A touch that came through the strip is the panel's.
    if (event.phase == ui::TouchPhase::Began && !drag_)
        touches.setFocus(*event.target, event.id);
    else if (event.isEnded() && touches.hasFocus(*event.target))
        hide();
}

void Slidemenu::onRowTouch(const SidebarRow& row, ui::TouchPhase phase)
{
    if (isTap_)
        sendOutEvent(Status::Show, phase, &row);
}

void Slidemenu::sendOutEvent(Status status, std::optional<ui::TouchPhase> phase, const SidebarRow* row)
{
    // Set before the listener runs, because the listener may call hide(), whose Hiding must then
    // remain.
    status_ = status;
    // A copy, because the listener may replace itself.
    if (const Listener listener = listenerOut_)
        listener({*this, phase, row});
}

} // namespace kormela
