/// Fetches what players have written about one puzzle.
#pragma once

#include "base/Handle.h"
#include "base/Lifetime.h"
#include "kit/routes/CatalogueRoutes.h"
#include "screens/catalogue/comments/IView.h"

#include <optional>

namespace kormela {
class ApiServer;
class NativeUi;
} // namespace kormela

namespace kormela::catalogue::comments {

// Holds its collaborators by reference, so they have to outlive it.
class CommentsOverlayPresenter {
public:
    CommentsOverlayPresenter(ui::Navigator& navigator, ApiServer& apiServer, NativeUi& nativeUi)
        : navigator_(navigator), apiServer_(apiServer), nativeUi_(nativeUi)
    {}

    void create(Ref<IView> view, const std::optional<CommentsParams>& params);
    // Closes with a fade, unlike the closing after a failed or empty answer.
    void onTapCancelButton() { navigator_.hideOverlay(ui::fade()); }
    void onHide(ui::Phase phase);

private:
    // Needs view_, so it may run only after create.
    void onAnswer(const std::optional<std::vector<CommentRecord>>& comments);

    ui::Navigator& navigator_;
    ApiServer& apiServer_;
    NativeUi& nativeUi_;
    // Replaced on each create; it also supplies the owner to which the request is tied.
    Ref<IView> view_;
    // Kept so that onHide can cancel a request still under way.
    Handle request_;
};

} // namespace kormela::catalogue::comments
