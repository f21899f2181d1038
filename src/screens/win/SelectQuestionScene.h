/// The poll window: a list of the puzzle's answers, of which the player picks one.
#pragma once

#include "engine/scenes/Scene.h"
#include "screens/win/SelectQuestion.h"

namespace kormela::ui {
class Button;
class Rect;
class ScrollView;
} // namespace kormela::ui

namespace kormela::win {

class SelectQuestionScene final : public ui::Scene<WinStepParams>, public ISelectQuestionView {
public:
    explicit SelectQuestionScene(SelectQuestion& presenter) : presenter_(presenter) {}

    void createWindow(const std::vector<TitleLine>& title) override;
    void fillBackground(const QString& picture) override;
    void createListQuestions(const QStringList& entries) override;
    std::optional<QString> getSelectedVave() const override { return selected_; }

private:
    void create(const WinStepParams& params) override { presenter_.create({*this, *this}, params); }

    /// Answers the title's lower edge.
    double addTitle(const std::vector<TitleLine>& title);
    void addRow(double y, const QString& entry);
    void choose(const QString& entry);

    SelectQuestion& presenter_;
    ui::Rect* window_ = nullptr;
    ui::ScrollView* list_ = nullptr;
    ui::Button* next_ = nullptr;
    std::optional<QString> selected_;
};

} // namespace kormela::win
