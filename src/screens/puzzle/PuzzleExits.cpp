/*
 * Carries out the ways of leaving an open puzzle: back, to the shop, to settings, to the list of
 * clues and to the overlays for help. Most of them hide the keyboard first, then navigate, and the
 * action bar's items end in `acknowledge`, which plays the click and counts the choice. The view
 * is fetched from the puzzle on each call, so these methods also work once the scene is gone.
 */
#include "screens/puzzle/PuzzleExits.h"

#include "kit/navigation/BackEvent.h"
#include "kit/navigation/Wait.h"
#include "kit/routes/CatalogueRoutes.h"
#include "kit/routes/PuzzleRoutes.h"
#include "kit/routes/SettingsRoutes.h"
#include "kit/routes/ShopRoutes.h"
#include "kit/routes/SocialRoutes.h"
#include "model/puzzle/Question.h"
#include "model/settings/ConfigManager.h"
#include "platform/NativeUi.h"
#include "screens/puzzle/Feedback.h"
#include "screens/puzzle/OpenPuzzle.h"
#include "services/ads/AdManager.h"
#include "services/analytics/Composite.h"
#include "services/analytics/FirstSession.h"
#include "services/store/ShopManager.h"

namespace kormela::puzzle {
namespace {

/// Only the home screen reads these. The grid, when it lies below the list of clues, reopens its last puzzle.
ui::SceneOptions backOptions(const OpenPuzzle& puzzle)
{
    return {.params = HomeParams{puzzle.id}};
}

} // namespace

void PuzzleExits::addToBackStack()
{
    with_.backEvent.addToStack(backOptions(puzzle_));
}

// Unlike the entry made by `addToBackStack`, these parameters also carry the folder's name. The
// click is played but not counted as a menu choice.
void PuzzleExits::goBack()
{
    puzzle_.view().hideKeyboard();
    with_.backEvent.toPrevScene({.params = HomeParams{puzzle_.id, puzzle_.folder.name}});
    with_.feedback.play(Sound::Button);
}

void PuzzleExits::openCart()
{
    puzzle_.view().hideKeyboard();
    openShop(u"scanword_actionbar_cart"_qs);
    acknowledge(u"shop"_qs);
}

void PuzzleExits::askVK()
{
    puzzle_.view().hideKeyboard();
    with_.navigator.showOverlay(routes::askVK, {}, ui::fade());
    acknowledge(u"vk"_qs);
}

void PuzzleExits::askFriends()
{
    // The grid manager is null after a failed load, so it is asked for a question only if the
    // puzzle is loaded. That case and an empty selection both end in the toast, with the keyboard
    // left as it is and nothing counted.
    const Question* question = puzzle_.isLoaded() ? puzzle_.gridManager->getSelectQuestion() : nullptr;
    if (!question) {
        with_.nativeUi.showToast(u"Выберите слово или картинку."_qs, ToastDuration::Long);
        with_.feedback.play(Sound::Button);
        return;
    }
    puzzle_.view().hideKeyboard();
    // The answer is handed over in its encrypted form, together with the base folder that a
    // picture clue's path needs.
    with_.navigator.showOverlay(routes::help,
                                {.question = question->getQuestionTextLine(),
                                 .answerEncrypted = question->getAnswerTextEncrypted(),
                                 .isImage = question->isImage(),
                                 .systemDirectory = puzzle_.folder.base},
                                ui::fade());
    acknowledge(u"friends"_qs);
}

void PuzzleExits::openVideo()
{
    // The shop opens only while the view shows the video hint, but the press is acknowledged in
    // either case.
    if (puzzle_.view().isShowRevardVideoHint())
        openShop(u"scanword_actionbar_video"_qs);
    acknowledge(u"video"_qs);
}

void PuzzleExits::openSettings()
{
    puzzle_.view().hideKeyboard();
    // The callback uses `this`, which is why `lifetime_` is passed along with it.
    func::showOverlay(with_.navigator, lifetime_, [this] {
        with_.navigator.gotoScene(routes::settings, {.source = u"scanword_actionbar_settings"_qs});
    });
    acknowledge(u"settings"_qs);
}

void PuzzleExits::openQuestionList()
{
    puzzle_.view().hideKeyboard();
    // Removed before it is entered, so that `gotoScene` does not meet an earlier list, perhaps of
    // another puzzle.
    with_.navigator.removeScene(routes::SceneQuestionsList);
    with_.navigator.gotoScene(routes::SceneQuestionsList, {puzzle_.folder.name, puzzle_.id, puzzle_.folder.base},
                              ui::fade());
    // PuzzleAds acts on ad events, not on scene changes, so a banner already displayed has to be
    // hidden here.
    with_.adManager.hide(AdType::Banner);
}

// With the enlarging setting off, a tap does nothing.
void PuzzleExits::zoomImage(const QString& filename)
{
    if (with_.config.getEnlargeImage())
        with_.navigator.showOverlay(routes::zoomImage, {filename, puzzle_.folder.base}, ui::zoomOutInFade());
}

// Without the shop's cache the player goes straight to the shop, and the keyboard and the
// highlighted hint button are not touched. With it, the setting chooses between the explanation of
// buying and the view's own message, and the highlight is removed after either.
void PuzzleExits::offerHints()
{
    if (!with_.shopManager.isCacheExist()) {
        openShop(u"hints_not_enough"_qs);
        return;
    }
    IView& view = puzzle_.view();
    view.hideKeyboard();
    if (with_.config.getHowToBuy())
        with_.navigator.showOverlay(routes::howToBuy1, {}, ui::fade());
    else
        view.showMessageHintsEnded(u"Упс, подсказки закончились!"_qs, u"Открыть еще подсказки?"_qs);
    view.hideHighlightHintButton();
}

// `source` is captured by value, so the callback does not depend on the caller's string still
// existing.
void PuzzleExits::openShop(const QString& source)
{
    func::showOverlay(with_.navigator, lifetime_,
                      [this, source] { with_.navigator.gotoScene(routes::shop, {.source = source}); });
}

// The item's name serves both reports: "shop" is sent as the content of "actionBar" and raises the
// counter "menu_bar_shop". Renaming an item therefore starts a new counter.
void PuzzleExits::acknowledge(const QString& item)
{
    with_.feedback.play(Sound::Button);
    with_.analytics.selectContent(u"actionBar"_qs, item);
    with_.firstSession.incParam(u"menu_bar_"_qs + item);
}

} // namespace kormela::puzzle
