/*
 * Runs a drop-down menu: a tap on the menu button slides the items out from behind it or back
 * again. Items sit in their own group, whose order decides where they come to rest, while
 * menuItems_ finds them by name. Adding or removing one closes the menu first, and the next
 * opening works out the places anew. A notification swaps the lamp picture on a timer until the
 * menu is found open. Picture files and the blinking flag are written to Shared.
 */
#include "screens/puzzle/grid/MenuBar.h"

#include "base/Constants.h"
#include "engine/Display.h"
#include "kit/navigation/Panels.h"
#include "platform/Clock.h"
#include "screens/puzzle/grid/PictureButton.h"

#include <algorithm>
#include <utility>

namespace kormela::puzzle {
namespace {

constexpr double ITEM_GAP = 8;
constexpr Milliseconds BLINK_TIME = 500ms;
const QString LAMP_PICTURE = u"Images/menuBar_lamp.png"_qs;
const QString TIMER_PICTURE = u"Images/menuBar_timer.png"_qs;

} // namespace

MenuBar::MenuBar(ui::Stage& stage, PictureButton& menu, Color textColor, Shared& shared, const Panels& panels)
    : Group(stage), shared_(shared), panels_(panels), menu_(menu), menuItemsGroup_(addGroup())
{
    // The button is made by the caller and is moved into this group, beneath the items.
    insert(menu);
    menu.setListener([this] { isExpanded_ ? hideMenu() : showMenu(); });

    const QPointF center = menuCenter();
    const double lampSide = menu.height() / 2;
    lamp_ = &addImage({center.x(), center.y() - menu.height() / 5}, LAMP_PICTURE, QSizeF(lampSide, lampSide));
    lamp_->setAlpha(0);
    hintText_ = &addText(
        {center.x(), center.y() + lampSide / 2 - 3}, u"0"_qs,
        {.font = FONT_BOLD, .size = 14, .color = textColor, .width = menu.width(), .align = ui::Align::Center});
    // The items slide out over the picture, and over its text, which would otherwise show on them as they pass.
    menuItemsGroup_.toFront();
}

PictureButton& MenuBar::addButton(const QString& name, const QString& file, std::function<void()> listener,
                                  const ItemOptions& options)
{
    shared_.files[name] = file;
    hideMenu();
    // Both sides default to the menu button's width, which makes a square item.
    const QSizeF size(options.width.value_or(menu_.width()), options.height.value_or(menu_.width()));
    auto& button = menuItemsGroup_.addWidget<PictureButton>(menuCenter(), {file, size, std::move(listener)});
    button.setAlpha(0);
    // Positions count from 1, so position 1 becomes the group's first child and opens nearest the
    // button. menuItems_ keeps the order of adding all the same.
    if (options.position)
        menuItemsGroup_.insert(*options.position - 1, button);
    menuItems_.push_back({name, &button});
    return button;
}

void MenuBar::removeButton(const QString& name)
{
    // If several items share a name, the one added last goes.
    const auto last = std::ranges::find(menuItems_.rbegin(), menuItems_.rend(), name, &Item::name);
    if (last == menuItems_.rend())
        return;
    hideMenu();
    last->button->removeSelf();
    // A reverse iterator's base() points one element further on, so it is advanced first to erase
    // the element that was found.
    menuItems_.erase(std::next(last).base());
}

void MenuBar::changeButtonImage(const QString& name, const QString& file)
{
    // Unlike removal, this takes the first item of that name.
    const auto item = std::ranges::find(menuItems_, name, &Item::name);
    if (item == menuItems_.end())
        return;
    item->button->image().setFillPicture(resource(file));
    shared_.files[name] = file;
}

void MenuBar::showMenu(Milliseconds time)
{
    // An open menu is left alone, so its items don't start their slide again.
    if (std::exchange(isExpanded_, true))
        return;
    for (int i = 0; i < menuItemsGroup_.numChildren(); ++i) {
        ui::DisplayObject& item = menuItemsGroup_.child(i);
        // A slide back that is still under way would hide the item at its end.
        item.cancelTransitions();
        item.setAlpha(1);
        // With items 60 high, the first stops 68 from the button's centre and the second 136: (60
        // + 8) * 1 and (60 + 8) * 2.
        item.transitionTo({.time = time, .y = menuCenter().y() + (item.height() + ITEM_GAP) * (i + 1)});
    }
    if (panels_.keyboard)
        panels_.keyboard->hide();
}

void MenuBar::hideMenu(Milliseconds time)
{
    if (!std::exchange(isExpanded_, false))
        return;
    for (const Item& item : menuItems_) {
        PictureButton* button = item.button;
        button->cancelTransitions();
        // The item turns transparent only at the end, so that it can be seen sliding back. The
        // pointer is captured by value because the loop's variables are gone by then.
        button->transitionTo({.time = time, .y = menuCenter().y(), .onComplete = [button] { button->setAlpha(0); }});
    }
}

double MenuBar::getButtonHeight() const
{
    return menu_.bounds().height();
}

void MenuBar::setHints(int count)
{
    hintText_->setText(QString::number(count));
}

void MenuBar::showNotification()
{
    shared_.blinker = true;
    // A repeated notification begins again with the lamp, and the old timer is cancelled so that
    // two don't blink at once.
    blinks_ = 0;
    blinkTimer_.cancel();
    blinkTimer_ = stage().clock().every(*this, BLINK_TIME, [this] { blink(); });
}

void MenuBar::blink()
{
    // The menu is looked at only on a tick: opening and closing it between two ticks doesn't end
    // the blinking.
    if (isExpanded_) {
        shared_.blinker = false;
        blinkTimer_.cancel();
    }
    // Counts 0, 2 and 4 show the lamp, 1 and 3 the timer. An open menu always gets the lamp, so
    // the blinking ends on it.
    const bool showsLamp = isExpanded_ || blinks_++ % 2 == 0;
    lamp_->setFillPicture(resource(showsLamp ? LAMP_PICTURE : TIMER_PICTURE));
}

QPointF MenuBar::menuCenter() const
{
    return menu_.bounds().center();
}

} // namespace kormela::puzzle
