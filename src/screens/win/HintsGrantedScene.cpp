/*
 * Builds the reward window downwards: caption, large number, noun, OK button and a lamp before
 * rays. The presenter is bound first and sends the real count later, from its onShow.
 */
#include "screens/win/HintsGrantedScene.h"

#include "base/Text.h"
#include "engine/Display.h"
#include "screens/win/WinWindow.h"

namespace kormela::win {
namespace {

ui::Text& addCaption(ui::Group& view, double y, Color color)
{
    addCard(view, {MIDDLE_X, y}, {160, 28});
    return view.addText({MIDDLE_X, y}, {}, {.font = FONT_BOLD, .size = 16, .color = color});
}

} // namespace

void HintsGrantedScene::create(const WinStepParams& params)
{
    presenter_.create({*this, *this}, params);

    addWindow(view()).setFillPicture(resource(WINDOW_PICTURE));
    addCaption(view(), WINDOW.top() + 32, SCANWORD_WIN_TEXT_COLOR).setText(u"ВАМ НАЧИСЛЕНО"_qs);
    count_ = &view().addText({MIDDLE_X, WINDOW.top() + 92}, {}, {.font = FONT_BOLD, .size = 100});
    noun_ = &addCaption(view(), WINDOW.top() + 156, RED);
    // Must follow the creation of both texts, which it dereferences.
    setHintCountText(0);

    ui::Button& ok = addRedButton(view(), {MIDDLE_X, WINDOW.top() + 210}, u"ОК"_qs, {128, 32}, 18,
                                  [this] { presenter_.onTapButtonOk(); });
    // Halfway between the button's lower edge and the window's: edges at 300 and 400 give 350.
    const double lampY = (ok.bounds().bottom() + WINDOW.bottom()) / 2;
    addRays(view(), lampY, SOFT_GLOW);
    view().addImage({MIDDLE_X, lampY}, u"Images/Win/win_lamp.png"_qs).fitWidth(screen().actualWidth / 3);
    // The rays and the lamp were added later and could cover the button.
    ok.toFront();
}

void HintsGrantedScene::setHintCountText(int count)
{
    count_->setText(QString::number(count));
    // Russian nouns change with the number: 1 ПОДСКАЗКА, 2 ПОДСКАЗКИ, 5 ПОДСКАЗОК.
    noun_->setText(getNumEnding(count, {u"ПОДСКАЗКА"_qs, u"ПОДСКАЗКИ"_qs, u"ПОДСКАЗОК"_qs}));
}

} // namespace kormela::win
