/*
 * Lays out a background, a selection frame and one button for each tab. Releasing a button leads
 * to press, which selects the tab and then runs its callback; the constructor selects the first
 * tab without a callback. Tabs are numbered from 1 but stored from 0, hence the subtractions at
 * each access.
 */
#include "engine/widgets/TabBar.h"

#include "engine/display/Image.h"
#include "engine/widgets/Button.h"

#include <utility>

namespace kormela::ui {

TabBar::TabBar(Stage& stage, Options options) : Container(stage, options.size), options_(std::move(options))
{
    addImage({0, 0, TOP_LEFT}, options_.backgroundFile, size());
    addFrame();
    for (int number = 1; number <= std::ssize(options_.tabs); ++number)
        addTab(number);
    blockTouches();
    // Has to come after the loop, since select needs the buttons and the frame to exist.
    select(1);
}

void TabBar::press(int number)
{
    select(number);
    // selected() already gives the new number when the callback runs.
    if (const auto& onPress = options_.tabs.at(number - 1).onPress)
        onPress();
}

double TabBar::slotWidth() const
{
    return width() / static_cast<double>(options_.tabs.size());
}

void TabBar::addFrame()
{
    // A bar of 300 with three tabs has slots of 100; with caps 8 wide the middle piece is 84 wide
    // around x = 50. The pieces are placed for the first slot, and select shifts the whole group.
    const SelectionFrame& frame = options_.frame;
    frame_ = &addGroup({0, height() / 2});
    frame_->addImage({slotWidth() / 2, 0}, frame.middleFile,
                     QSizeF(slotWidth() - 2 * frame.capSize.width(), frame.capSize.height()));
    frame_->addImage({0, 0, LEFT}, frame.leftFile, frame.capSize);
    frame_->addImage({slotWidth(), 0, RIGHT}, frame.rightFile, frame.capSize);
}

void TabBar::addTab(int number)
{
    // From the foot of the tab to the middle of its label, in font sizes.
    constexpr double LABEL_RISE = 2.0 / 3;
    const Tab& tab = options_.tabs.at(number - 1);
    // Measured from the tab's middle: a tab 48 high with a font size of 12 puts its label 24 - 8 =
    // 16 below it.
    const double labelY = tab.size.height() / 2 - tab.fontSize * LABEL_RISE + tab.labelYOffset;
    buttons_.push_back(&addWidget<Button>({(number - 0.5) * slotWidth(), height() / 2},
                                          {.size = tab.size,
                                           .defaultFile = tab.defaultFile,
                                           .overFile = tab.overFile,
                                           .label = tab.label,
                                           .font = tab.font,
                                           .fontSize = tab.fontSize,
                                           .labelColor = tab.labelColor,
                                           .labelOffset = {0, labelY},
                                           .onRelease = [this, number] { press(number); }}));
}

void TabBar::select(int number)
{
    // at() throws for a number out of range, before anything has changed.
    const Tab& previous = options_.tabs.at(selected_ - 1);
    const Tab& next = options_.tabs.at(number - 1);
    // Restoring comes first: when the selected tab is pressed again both lines act on the same
    // button, and the other order would leave it looking unselected.
    buttons_[selected_ - 1]->setPictures(previous.defaultFile, previous.overFile);
    // Given as the default picture, it stays on show after the finger has gone.
    buttons_[number - 1]->setPictures(next.overFile);
    frame_->setX((number - 1) * slotWidth());
    selected_ = number;
}

} // namespace kormela::ui
