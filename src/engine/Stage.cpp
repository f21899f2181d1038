/*
 * Drives the frames of the display tree. A call to requestFrame sets one timer; tick then delivers
 * touch moves, advances the transitions and gathers the damaged area, and emits frameReady when
 * something changed. render repaints just that area into a kept image and returns the pixels it
 * covered. Damage adds up between renders, so a skipped one loses nothing.
 */
#include "engine/Stage.h"

#include "engine/display/Canvas.h"
#include "engine/display/Group.h"
#include "engine/widgets/TextBox.h"
#include "platform/Clock.h"
#include "platform/EventLoop.h"

#include <QScopedValueRollback>

namespace kormela::ui {
namespace {

constexpr Milliseconds FRAME_TIME = 1000ms / FRAMES_PER_SECOND;
/// The cache of prepared pictures holds about as many pixels as this many screens.
constexpr int CACHED_SCREENS = 5;

void visitShown(const DisplayObject& object, const QRectF& clip,
                const std::function<void(const DisplayObject&, const QRectF&)>& visit)
{
    // Cutting the box by the parent's skips a whole subtree once nothing of it is visible.
    const QRectF box = object.contentBounds() & clip;
    if (!object.isShown() || box.isEmpty())
        return;
    visit(object, box);
    if (const auto* group = dynamic_cast<const Group*>(&object))
        for (int i = 0; i < group->numChildren(); ++i)
            visitShown(group->child(i), box, visit);
}

} // namespace

// lastTick_ starts one frame back, so the first requested frame has no delay.
Stage::Stage(EventLoop& loop, Clock& clock, const FileSystem& files, const ScreenGeometry& screen)
    : loop_(loop), clock_(clock), screen_(screen), pixelsPerUnit_(screen.pixelsPerUnit), pictures_(files),
      fonts_(files), lastTick_(-FRAME_TIME), tree_(std::make_unique<Group>(*this)), root_(&tree_->addGroup()),
      systemLayer_(&tree_->addGroup()), touches_(*this, *tree_)
{}

Stage::~Stage()
{
    // Done here, while the stage's members still exist, rather than after they are gone.
    loop_.releaseNow();
}

void Stage::setBackground(Color color)
{
    background_ = color;
    damage_ = screen_.rect();
    hasNewDamage_ = true;
    requestFrame();
}

TextBox* Stage::keyboardFocus() const
{
    return keyboardFocus_.get();
}

void Stage::setKeyboardFocus(TextBox* box)
{
    TextBox* previous = keyboardFocus();
    if (box == previous)
        return;
    // Set before the calls, so that both boxes already see the new focus in focusChanged.
    keyboardFocus_ = box ? Ref(*box) : Ref<TextBox>();
    if (previous)
        previous->focusChanged(false);
    if (box)
        box->focusChanged(true);
}

QRect Stage::render()
{
    collectDamage();
    if (frame_.size() != frameSize()) {
        // A new QImage has undefined pixels, so the whole screen must be painted.
        frame_ = QImage(frameSize(), QImage::Format_RGB32);
        damage_ = screen_.rect();
    }
    if (damage_.isEmpty())
        return {};

    // The origin is subtracted before scaling: at 2 pixels per unit and an origin of -10, x = 5
    // lands on pixel 30.
    const QTransform toPixels =
        QTransform::fromScale(pixelsPerUnit_, pixelsPerUnit_).translate(-screen_.originX, -screen_.originY);
    // Snapping to pixels can move an edge by up to two of them.
    const QRect pixels =
        toPixels.mapRect(std::exchange(damage_, {})).toAlignedRect().adjusted(-2, -2, 2, 2) & frame_.rect();
    QPainter painter(&frame_);
    painter.setClipRect(pixels);
    painter.fillRect(pixels, toQColor(background_));
    painter.setRenderHints(RENDER_HINTS);
    tree_->paint({painter, toPixels, pixels});
    pictures_.trim(CACHED_SCREENS * frame_.sizeInBytes());
    return pixels;
}

QSize Stage::frameSize() const
{
    return (screen_.actualSize() * pixelsPerUnit_).toSize().expandedTo({1, 1});
}

void Stage::setPixelsPerUnit(double pixelsPerUnit)
{
    if (std::exchange(pixelsPerUnit_, pixelsPerUnit) != pixelsPerUnit)
        setBackground(background_);
}

void Stage::forEachShown(const std::function<void(const DisplayObject&, const QRectF&)>& visit) const
{
    visitShown(*tree_, screen_.rect(), visit);
}

void Stage::requestFrame()
{
    // Requests made during a tick need no timer, since tick gathers the damage at its end and asks
    // for the next frame itself while animating.
    if (isTicking_ || frameTimer_.isActive())
        return;
    // After a rest the frame comes at once, so a tap is answered without waiting for a beat.
    frameTimer_ = clock_.after(lifetime_, std::max(0ms, lastTick_ + FRAME_TIME - clock_.uptime()), [this] { tick(); });
}

void Stage::collectDamage()
{
    const QRectF damage = tree_->collectDamage() & screen_.rect();
    if (damage.isEmpty())
        return;
    damage_ |= damage;
    hasNewDamage_ = true;
}

void Stage::release(std::unique_ptr<DisplayObject> object)
{
    // Freed after the event, so an object can be removed from within its own handler.
    loop_.releaseAfterEvent(std::move(object));
}

void Stage::tick()
{
    lastTick_ = clock_.uptime();
    bool isAnimating = false;
    {
        // Must be reset before requestFrame below, which does nothing while it is set; hence the
        // inner block.
        const QScopedValueRollback ticking(isTicking_, true);
        touches_.deliverMoves();
        isAnimating = transitions_.advance();
        collectDamage();
    }
    if (isAnimating)
        requestFrame();
    if (std::exchange(hasNewDamage_, false))
        frameReady.emit();
}

} // namespace kormela::ui
