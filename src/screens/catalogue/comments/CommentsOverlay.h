/// Shows the comments on a puzzle as speech bubbles in a scrolling window.
#pragma once

#include "engine/scenes/Scene.h"
#include "screens/catalogue/comments/CommentsOverlayPresenter.h"

namespace kormela::catalogue::comments {

class CommentsOverlay final : public ui::Scene<std::optional<CommentsParams>>, private IView {
public:
    explicit CommentsOverlay(CommentsOverlayPresenter& presenter) : presenter_(presenter) {}

    /// What a bubble shows of a decoded comment: ":)" when nothing visible is left of it.
    static QString shownText(QString comment);

private:
    void create(const std::optional<CommentsParams>& params) override { presenter_.create({*this, *this}, params); }
    void hide(ui::Phase phase) override { presenter_.onHide(phase); }
    void createGread(const std::vector<CommentRecord>& comments) override;

    CommentsOverlayPresenter& presenter_;
};

} // namespace kormela::catalogue::comments
