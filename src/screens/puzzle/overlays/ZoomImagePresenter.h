/// Closes the enlarged picture of a clue on a tap.
#pragma once

#include "base/Lifetime.h"

namespace kormela::puzzle {

class ZoomImagePresenter {
public:
    class IView {
    public:
        virtual ~IView() = default;
        virtual void hideOverlay() = 0;
    };

    void init(IView& view, Owner owner) { view_ = {view, std::move(owner)}; }
    void onTouch() const
    {
        if (view_)
            view_->hideOverlay();
    }

private:
    Ref<IView> view_;
};

} // namespace kormela::puzzle
