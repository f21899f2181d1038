/// The congratulation window, with the solving times, five stars and a comment box.
#pragma once

#include "engine/scenes/Scene.h"
#include "screens/win/MarkAndComment.h"

#include <vector>

namespace kormela {
class AdManager;
}

namespace kormela::ui {
class Button;
class ScrollView;
class Text;
class TextBox;
} // namespace kormela::ui

namespace kormela::win {

class MarkAndCommentScene final : public ui::Scene<WinStepParams>, public IMarkAndCommentView {
public:
    // The scene keeps references only, so the presenter and the ad manager must both outlive it.
    MarkAndCommentScene(MarkAndComment& presenter, AdManager& adManager) : presenter_(presenter), adManager_(adManager)
    {}

    void setTopPhrase(const QString& text) override;
    void setBeganTime(const QString& text) override;
    void setTotalTime(const QString& text) override;
    void setBestTime(const QString& text) override;
    void setMark(int mark) override;
    void scrollToInputField() override;
    QString getCommentBoxText() const override;

private:
    void create(const WinStepParams& params) override;
    void show(ui::Phase phase) override;
    void hide(ui::Phase phase) override { presenter_.onHide(phase); }

    void addPage();
    void addCongratulation();
    void addTimes();
    void addStars();
    void addCommentBox();
    void addButtonsAndPersons();

    MarkAndComment& presenter_;
    AdManager& adManager_;
    ui::ScrollView* scrollView_ = nullptr;
    /// What scrolls, in content coordinates.
    ui::Group* page_ = nullptr;
    // The four texts are null until create has run. The presenter writes them from onShow without
    // any check here, so showing must follow creation.
    ui::Text* phrase_ = nullptr;
    ui::Text* beganTime_ = nullptr;
    ui::Text* totalTime_ = nullptr;
    ui::Text* bestTime_ = nullptr;
    // Ordered from left to right, with the star for mark n at index n - 1. setMark indexes it
    // unchecked.
    std::vector<ui::Button*> stars_;
    // The presenter reads its text when hiding begins, so the box must still exist then; removing
    // it before presenter_.onHide would break the sending of the comment.
    ui::TextBox* commentBox_ = nullptr;
};

} // namespace kormela::win
