/*
 * Builds the window in which the player writes a clue of their own. Each edit goes straight to the
 * presenter, which holds the text, so the send button carries no data. The answer in the title is
 * empty at first and is filled by setVaveForReplace when the presenter's onShow runs, which needs
 * create to have finished.
 */
#include "screens/win/ProposeQuestionScene.h"

#include "engine/Display.h"
#include "engine/widgets/TextBox.h"
#include "kit/Func.h"
#include "model/win/PollEntries.h"
#include "platform/NativeUi.h"
#include "screens/win/WinWindow.h"

namespace kormela::win {

void ProposeQuestionScene::create(const WinStepParams& params)
{
    presenter_.create({*this, *this}, params);

    addWindow(view()).setFillPicture(resource(WINDOW_PICTURE));
    // Uses the soft glow's own colour, but fully opaque.
    addFigure(view(), u"Images/Win/win-cup.png"_qs, {.colorSacred = SOFT_GLOW.colorSacred.withAlpha(1)});
    addTitle();
    addTextBox();
    addButton(WINDOW.top() + 200, u"ОТПРАВИТЬ"_qs, [this] { presenter_.onTapButtonSendProposeQuestion(); });
    addConsent();
    addButton(WINDOW.top() + 336, u"ПРОПУСТИТЬ"_qs, [this] { presenter_.onTapBack(); });
}

void ProposeQuestionScene::hide(ui::Phase phase)
{
    // The box goes as soon as hiding starts, ahead of the rest of the scene. No text is lost by
    // that, as the presenter has its own copy.
    if (phase == ui::Phase::Will)
        textBox_->removeSelf();
}

void ProposeQuestionScene::addTitle()
{
    const ui::TextStyle style{.font = FONT_BOLD, .size = 16, .color = SCANWORD_WIN_TEXT_COLOR};
    // The three title lines lie 24 apart, at 28, 52 and 76, so the card is centred on the middle
    // one.
    addCard(view(), {MIDDLE_X, WINDOW.top() + 52}, {INNER_WIDTH, 76});
    view().addText({MIDDLE_X, WINDOW.top() + 28}, u"ПРЕДЛОЖИТЕ"_qs, style);
    addTitleLine(
        view(), WINDOW.top() + 52,
        {{.text = u"СВОЙ"_qs, .color = RED, .rotation = -10}, {.text = u"ВАРИАНТ ВОПРОСА"_qs, .color = style.color}});
    word_ = &view().addText({MIDDLE_X, WINDOW.top() + 76}, {}, style);
}

void ProposeQuestionScene::addTextBox()
{
    const auto onInput = [this](const ui::InputEvent& event) {
        // Other phases are ignored. Every edit replaces the presenter's text, and if there was
        // none, the proposal stays empty.
        if (event.phase == ui::InputEvent::Phase::Editing)
            presenter_.proposeTextListener(event.text);
    };
    textBox_ = &view().addWidget<ui::TextBox>(
        {MIDDLE_X, WINDOW.top() + 134},
        {.size = {INNER_WIDTH, 70}, .isMultiline = true, .font = FONT_REGULAR, .fontSize = 16, .listener = onInput});
}

void ProposeQuestionScene::addConsent()
{
    const QPointF middle(MIDDLE_X, WINDOW.top() + 268);
    addCard(view(), middle, {WINDOW.width() - 16, 80});
    view().addText(
        middle,
        u"Отправляя свой вариант, Вы соглашаетесь с тем, что разработчик может использовать его при "
        u"составлении и публикации сканвордов"_qs,
        {.font = FONT_BOLD, .size = 14, .color = BLACK, .width = WINDOW.width() - 30, .align = ui::Align::Center});
}

// Sending and skipping share this look; only the height, the label and the handler differ.
void ProposeQuestionScene::addButton(double y, const QString& label, std::function<void()> onRelease)
{
    view().addWidget<ui::Button>({MIDDLE_X, y}, {.size = {128, 32},
                                                 .defaultFile = u"Images/button_next_default.png"_qs,
                                                 .overFile = u"Images/button_next_over.png"_qs,
                                                 .label = label,
                                                 .font = FONT_BOLD,
                                                 .fontSize = 18,
                                                 .labelColor = WHITE,
                                                 .onRelease = std::move(onRelease)});
}

void ProposeQuestionScene::setVaveForReplace(const QString& entry)
{
    word_->setText(u"К СЛОВУ "_qs + answerOfPollEntry(entry));
    // The text is set first, because its own height serves as the limit and only the width
    // constrains it. INNER_WIDTH - 16 leaves 8 free on either side of the card.
    func::resizeText(*word_, {INNER_WIDTH - 16, word_->height()});
}

void ProposeQuestionScene::showThanksToast()
{
    nativeUi_.showToast(u"Спасибо!"_qs);
}

} // namespace kormela::win
