#include "screens/win/HintsGrantedScene.h"

#include "base/Text.h"
#include "engine/Display.h"
#include "screens/win/WinWindow.h"

namespace kormela::win {

void HintsGrantedScene::create(const WinStepParams& params)
{
    presenter_.create({*this, *this}, params);

    addWindow(view()).setFillPicture(resource(WINDOW_PICTURE));
    view().addText({MIDDLE_X, WINDOW.top() + 34}, u"ВАМ НАЧИСЛЕНО"_qs,
                   {.font = FONT_BOLD, .size = 16, .color = SCANWORD_WIN_TEXT_COLOR});
    count_ = &view().addText({MIDDLE_X, WINDOW.top() + 92}, {}, {.font = FONT_BOLD, .size = 100});
    noun_ = &view().addText({MIDDLE_X, WINDOW.top() + 150}, {}, {.font = FONT_BOLD, .size = 16, .color = RED});
    setHintCountText(0);

    ui::Button& ok = addRedButton(view(), {MIDDLE_X, WINDOW.top() + 210}, u"ОК"_qs, {128, 32}, 18,
                                  [this] { presenter_.onTapButtonOk(); });
    const double lampY = (ok.bounds().bottom() + WINDOW.bottom()) / 2;
    addRays(view(), lampY, SOFT_GLOW);
    view().addImage({MIDDLE_X, lampY}, u"Images/Win/win_lamp.png"_qs).fitWidth(screen().actualWidth / 3);
    ok.toFront();
}

void HintsGrantedScene::setHintCountText(int count)
{
    count_->setText(QString::number(count));
    noun_->setText(getNumEnding(count, {u"ПОДСКАЗКА"_qs, u"ПОДСКАЗКИ"_qs, u"ПОДСКАЗОК"_qs}));
}

} // namespace kormela::win
