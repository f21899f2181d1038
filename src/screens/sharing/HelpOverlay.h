/// "Спросить подсказку": the clue, and the channels through which it can be sent to friends.
#pragma once

#include "engine/scenes/Scene.h"
#include "screens/sharing/IView.h"
#include "services/social/HelpParams.h"

#include <QRectF>

namespace kormela::sharing {

class HelpPresenter;

class HelpOverlay final : public ui::Scene<HelpParams>, private IView {
public:
    explicit HelpOverlay(HelpPresenter& presenter) : presenter_(presenter) {}

private:
    void create(const HelpParams& params) override;
    void show(ui::Phase phase) override;

    void createUI() override;
    void hideOverlay() override;
    void createQuestionPlaceAsImage(const File& picture) override;
    void createQuestionPlaceAsText(const QString& text) override;

    HelpPresenter& presenter_;
    ui::Group* questionPlace_ = nullptr;
    /// The window's part between the title and the buttons.
    QRectF gap_;
};

} // namespace kormela::sharing
