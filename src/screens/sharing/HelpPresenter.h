/// Lets a player who is stuck on a clue ask friends about it.
#pragma once

#include "base/Lifetime.h"
#include "engine/scenes/Navigator.h"
#include "screens/sharing/IView.h"
#include "screens/sharing/SocialButtonsList.h"
#include "services/social/CreatorMessage.h"
#include "services/social/HelpParams.h"

#include <span>

namespace kormela {
class ShareChannels;
}

namespace kormela::sharing {

class HelpPresenter {
public:
    HelpPresenter(ShareChannels& channels, const Deployment& deployment) : channels_(channels), messages_(deployment) {}

    void create(Ref<IView> view, const HelpParams& params);
    void show(ui::Phase phase);
    void onTapSocialButton(ShareChannel channel);

    void updateParams(const HelpParams& params) { clue_ = params; }
    // Composes the text as for the `More` channel, whichever button is tapped later; the overlay
    // shows its plain form as the question.
    CreatorMessage::Result getMessageUrl() const;
    bool isQuestionImage() const { return clue_.isImage; }
    static std::span<const SocialButton> getSocialButtonList() { return BUTTONS_LIST; }

private:
    ShareChannels& channels_;
    CreatorMessage messages_;
    // Unset until `create`; `show` and `onTapSocialButton` use it unchecked, so `create` must come
    // first.
    Ref<IView> view_;
    // A copy, so the caller's parameters need not outlive `create`.
    HelpParams clue_;
};

} // namespace kormela::sharing
