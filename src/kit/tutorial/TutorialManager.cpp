/*
 * Holds the steps and the index of the present one, and turns the navigator's events into moves of
 * the selector. Each change of step goes through showStep(), which also decides which buttons are
 * on offer. The selector is added before the navigator, by the order of the members, so the
 * buttons lie in front of its shades.
 */
#include "kit/tutorial/TutorialManager.h"

#include "kit/tutorial/NavigatorBottomButtons.h"
#include "kit/tutorial/Selector.h"

namespace kormela {

TutorialManager& TutorialManager::create(ui::Group& view, std::vector<TutorialItem> tutorialItems,
                                         TutorialListener listener)
{
    return view.add<TutorialManager>(std::move(tutorialItems), std::move(listener));
}

TutorialManager::TutorialManager(ui::Stage& stage, std::vector<TutorialItem> tutorialItems, TutorialListener listener)
    : Group(stage), items_(std::move(tutorialItems)), listener_(std::move(listener)), selector_(add<Selector>()),
      navigator_(add<NavigatorBottomButtons>())
{
    showStep(0);
    navigator_.setListener([this](TutorialEvent event) { onEvent(event); });
}

void TutorialManager::onEvent(TutorialEvent event)
{
    if (event == TutorialEvent::Close)
        destroy();
    else
        showStep(event == TutorialEvent::Next ? index_ + 1 : index_ - 1);
    if (listener_)
        listener_(event);
}

void TutorialManager::showStep(std::size_t index)
{
    // Comes before index_ changes: at() throws for an empty list or a step past the end, and for 0
    // - 1, which wraps to the largest size_t.
    selector_.selectItem(items_.at(index));
    index_ = index;

    const auto offer = [this](TutorialEvent name, bool isPossible) {
        isPossible ? navigator_.showButton(name) : navigator_.hideButton(name);
    };
    offer(TutorialEvent::Previous, index > 0);
    offer(TutorialEvent::Next, index + 1 < items_.size());
}

} // namespace kormela
