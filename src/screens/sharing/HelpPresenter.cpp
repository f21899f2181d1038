/*
 * Keeps the clue and tells the overlay what to show: the window during `create`, the question once
 * the overlay has appeared. A tap on a channel sends the clue and closes the overlay.
 */
#include "screens/sharing/HelpPresenter.h"

#include "services/social/ShareChannels.h"

namespace kormela::sharing {

void HelpPresenter::create(Ref<IView> view, const HelpParams& params)
{
    view_ = std::move(view);
    // Stored before `createUI`, so the view can already ask about the clue while it builds.
    updateParams(params);
    view_->createUI();
}

void HelpPresenter::show(ui::Phase phase)
{
    if (phase != ui::Phase::Did)
        return;
    if (isQuestionImage())
        view_->createQuestionPlaceAsImage({clue_.question, clue_.systemDirectory});
    else
        view_->createQuestionPlaceAsText(getMessageUrl().plainText);
}

void HelpPresenter::onTapSocialButton(ShareChannel channel)
{
    channels_.askFriends(channel, clue_);
    view_->hideOverlay();
}

CreatorMessage::Result HelpPresenter::getMessageUrl() const
{
    return messages_.getMessage(ShareChannel::More, clue_.question, clue_.answerEncrypted);
}

} // namespace kormela::sharing
