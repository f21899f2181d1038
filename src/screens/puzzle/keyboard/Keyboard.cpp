/*
 * Draws a panel, a question bar and three rows of keys into a display group that is a child of the
 * keyboard, and turns key touches into calls of one listener. Sizes and key order come from the
 * derived class through layout() and barOptions(), so nothing can be drawn in the constructor: the
 * maker has to call drawKeyBoard() and then show(). Showing and hiding fade the display group,
 * while destroy() fades the keyboard itself.
 */
#include "screens/puzzle/keyboard/Keyboard.h"

#include "engine/Display.h"
#include "platform/EventLoop.h"

#include <QDebug>

#include <algorithm>
#include <utility>

namespace kormela::puzzle {
namespace {

// Eleven letters and the row's function key make up KEYS_IN_ROW, from which keySize() gets the key
// width. A change to the length of a row needs that constant changed too.
constexpr std::array<QStringView, 3> ROWS{u"ЙЦУКЕНГШЩЗХ", u"ФЫВАПРОЛДЖЭ", u"ЯЧСМИТЬБЮЁЪ"};
constexpr int KEYS_IN_ROW = 12;
constexpr Milliseconds FADE_TIME = 100ms;
constexpr Color PANEL_COLOR = BLACK.withAlpha(0.3);

bool isColor(const KeyColor& color)
{
    return std::ranges::all_of(color, [](double component) { return component >= 0 && component <= 255; });
}

// Components are cut off at 1, not divided by 255: 0.95 stays 0.95, while 2 and 255 both become 1.
Color colorOf(const KeyColor& color)
{
    return {std::min(color[0], 1.0), std::min(color[1], 1.0), std::min(color[2], 1.0)};
}

// The group takes or refuses touches from the start of the fade, not from its end. An earlier
// transition is cancelled first, so that it cannot work against the new one.
void fade(ui::Group& group, bool isShown, std::function<void()> onComplete = {})
{
    group.cancelTransitions();
    group.setTouchable(isShown);
    group.transitionTo({.time = FADE_TIME, .alpha = isShown ? 1 : 0, .onComplete = std::move(onComplete)});
}

void fadeAway(ui::Group& group)
{
    fade(group, false, [&group] { group.removeSelf(); });
}

} // namespace

Keyboard::Keyboard(ui::Stage& stage, const KeyboardOptions& options, QPointF start)
    : Group(stage), settings_{.startX = options.START_X.value_or(start.x()),
                              .startY = options.START_Y.value_or(start.y())},
      home_(options.PARENT)
{
    take(settings_.btnBgColor, options.BGCOLOR, "BGCOLOR", isColor);
    take(settings_.btnFgColor, options.FGCOLOR, "FGCOLOR", isColor);
    take(settings_.btnBgAlpha, options.ALPHA, "ALPHA", [](double alpha) { return alpha >= 0 && alpha <= 1; });
    take(settings_.keySpace, options.KEY_SPACE, "KEY_SPACE", [](double space) { return space >= 0; });
    if (!options.IGNORE_ORIENTATION_CHANGES)
        stage.loop().orientation.connect(*this, [this] { orientationChange(); });
    addDisplayGroup();
}

void Keyboard::drawKeyBoard()
{
    prepareDrawing();
    const Layout plan = layout();
    // The keys are measured on the content area and moved down to the foot of the visible screen.
    const QPointF corner{settings_.startX, settings_.startY - stage().screen().originY};

    displayGroup_->addRect({corner, ui::TOP_LEFT}, plan.panelSize, PANEL_COLOR).blockTouches();
    questionBar_ = displayGroup_->add<QuestionBar>(barOptions(corner));
    addKeys(plan, corner);
    if (home_)
        home_->insert(*this);
    // The call is virtual, so an override in the derived class runs too. A redraw therefore hides
    // a keyboard that was shown.
    hide();
}

void Keyboard::show()
{
    fade(*displayGroup_, true);
}

void Keyboard::hide()
{
    fade(*displayGroup_, false);
}

void Keyboard::destroy()
{
    fadeAway(*this);
}

// Replaces even a START_Y that the maker chose, but keeps startX. The new question bar starts
// without a message.
void Keyboard::orientationChange()
{
    settings_.startY = CONTENT_HEIGHT * 3 / 4;
    drawKeyBoard();
}

void Keyboard::setListener(Listener listener)
{
    if (listener)
        listener_ = std::move(listener);
}

void Keyboard::setMessage(const QString& text)
{
    if (questionBar_)
        questionBar_->setMessage(text);
}

// Gaps lie between the slots of a row, but also under each row. A room of 320 by 120 with a space
// of 2 and margins gives 14 slots, so a key is (320 - 26) / 14 = 21 wide and 120 / 3 - 2 = 38
// high.
QSizeF Keyboard::keySize(const Layout& layout) const
{
    const int slotCount = KEYS_IN_ROW + (layout.hasMargins ? 2 : 0);
    return {(layout.room.width() - (slotCount - 1) * settings_.keySpace) / slotCount,
            layout.room.height() / ROWS.size() - settings_.keySpace};
}

// The old group stays a child until its fade ends, but displayGroup_ points to the new one at
// once, so later calls leave the old one alone.
void Keyboard::replaceDisplayGroup()
{
    fadeAway(*displayGroup_);
    addDisplayGroup();
}

void Keyboard::complain(const char* name)
{
    qWarning("param %s is wrong", name);
}

void Keyboard::addDisplayGroup()
{
    displayGroup_ = &addGroup();
    displayGroup_->setAlpha(0);
}

void Keyboard::addKeys(const Layout& layout, QPointF corner)
{
    const QSizeF size = keySize(layout);
    const Key::Look look{.size = size,
                         .isPicture = layout.hasPictureKeys,
                         .background = colorOf(settings_.btnBgColor),
                         .foreground = colorOf(settings_.btnFgColor),
                         .alpha = settings_.btnBgAlpha,
                         .labelSize = size.height() / layout.labelRatio,
                         .labelOffsetX = layout.labelOffsetX};
    const Key::Listener listener = std::bind_front(&Keyboard::onKey, this);
    const QSizeF pitch = size + QSizeF(settings_.keySpace, settings_.keySpace);

    for (std::size_t row = 0; row < ROWS.size(); ++row) {
        // With margins the row starts one pitch in: keys 21 wide with a space of 2 start 23 to the
        // right of the corner. addKey then moves the slot on by the same pitch.
        QPointF slot =
            corner + QPointF(layout.hasMargins ? pitch.width() : 0, static_cast<double>(row) * pitch.height());
        const auto addKey = [&](KeyKind kind, const QString& character) {
            displayGroup_->add<Key>(kind, character, look, listener).setPosition(slot);
            slot.rx() += pitch.width();
        };
        for (const QChar letter : ROWS[row])
            addKey(KeyKind::Letter, letter);
        addKey(layout.lastKeys[row], {});
    }
}

void Keyboard::onKey(const Key& key, ui::TouchPhase phase)
{
    if (phase == ui::TouchPhase::Began) {
        // The letter is stored on the press, so getText() has it before the listener hears of the
        // release. Delete and hint clear the text on release, also before the listener is called.
        if (key.kind() == KeyKind::Letter)
            text_ = key.character();
        return;
    }
    if (key.kind() == KeyKind::Hide)
        hide();
    else if (key.kind() != KeyKind::Letter)
        text_.clear();
    if (listener_)
        listener_(key);
}

} // namespace kormela::puzzle
