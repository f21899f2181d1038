/*
 * Requests the comments on one puzzle and then either has the view show them or closes the overlay
 * with an alert.
 */
#include "screens/catalogue/comments/CommentsOverlayPresenter.h"

#include "platform/NativeUi.h"
#include "services/api/ApiServer.h"

namespace kormela::catalogue::comments {

void CommentsOverlayPresenter::create(Ref<IView> view, const std::optional<CommentsParams>& params)
{
    view_ = std::move(view);
    // Without parameters there is no puzzle to ask about, so no request is made.
    if (!params)
        return navigator_.hideOverlay();
    request_ =
        apiServer_.getComments(view_.owner(), params->idScanword, [this](const auto& answer) { onAnswer(answer); });
}

void CommentsOverlayPresenter::onHide(ui::Phase phase)
{
    // Cancelled as hiding begins, so that a late answer does not fill a closing overlay.
    if (phase == ui::Phase::Will)
        request_.cancel();
}

void CommentsOverlayPresenter::onAnswer(const std::optional<std::vector<CommentRecord>>& comments)
{
    nativeUi_.setActivityIndicator(false);
    // No value means that the request failed, an empty list that nobody has commented; only the
    // alert text differs.
    if (comments && !comments->empty())
        return view_->createGread(*comments);
    navigator_.hideOverlay();
    nativeUi_.showAlert({u"Ошибка"_qs,
                         comments ? u"Нет коментариев"_qs : u"Не удалось получить комментарии к сканворду"_qs,
                         {u"Ок"_qs}});
}

} // namespace kormela::catalogue::comments
