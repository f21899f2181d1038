/*
 * Connects the puzzle's view with its grid manager and the helpers for progress, timers, ads and
 * exits. create() replaces the state in puzzle_ and loads the grid, the save and the grid manager;
 * show() and hide() start and stop what runs while the screen is visible. Taps and keys pass
 * through failures_ to the grid manager, whose events come back through _onEventGridManager() to
 * the view or a helper. The helpers share the one puzzle_ object, so a new puzzle is assigned into
 * it. A failed load returns early, which is why the input handlers check isLoaded() first.
 */
#include "screens/puzzle/ScanwordPresenter.h"

#include "base/Overloaded.h"
#include "model/catalogue/ScanwordStorage.h"
#include "model/puzzle/Letter.h"
#include "model/puzzle/Question.h"
#include "model/settings/ConfigManager.h"
#include "platform/EventLoop.h"
#include "services/analytics/Composite.h"
#include "services/analytics/FirstSession.h"
#include "services/config/TimeEvents.h"
#include "services/crash/CrashLogs.h"
#include "services/store/ShopManager.h"
#include "services/sync/Synchronizer.h"

#include <utility>

namespace kormela::puzzle {
namespace {

PuzzleViewOptions viewOptions(const ConfigManager& config)
{
    constexpr double BAR_HEIGHT = 32;
    constexpr double BAR_FONT_SIZE = 14;
    // The big question bar doubles both sizes: 64 high with a font of 28, instead of 32 and 14.
    const double barScale = config.getBigQuestionBar() ? 2 : 1;
    return {.wideKetboard = config.getWideKeyboard(),
            .keyboardType = config.getKeyboard(),
            .isBigQuestionbar = config.getBigQuestionBar(),
            .isEnlargeQuestion = config.getEnlargeQuestion(),
            .isEnlargeImage = config.getEnlargeImage(),
            .isMoveGrid = config.getMoveGrid(),
            .qBarHeight = BAR_HEIGHT * barScale,
            .qBarFontsise = BAR_FONT_SIZE * barScale};
}

PuzzleViewOptions alphabetOptions(const GridData& grid)
{
    return {.alphabet = grid.getAlphabet(),
            .usedAlphabet = grid.getRevealedAlphabet(),
            .foundAlphabet = grid.getFoundAlphabet()};
}

GridOptions gridOptions(const ConfigManager& config, TypeView typeView)
{
    return {.infinityInput = config.getInfinityInput(),
            .skipLockLetters = config.getSkip(),
            .autoAim = config.getAutoaim(),
            .stopDeleteFirstLetter = config.getDeleteStopFirstLetter(),
            .isUseNearQuestion = typeView == TypeView::grid};
}

File folderOf(const ScanwordSceneParams& params, const File& last)
{
    // Without a path the last folder is used again. If the last one is {a, S}, no parameters give
    // {a, S}, and a systemDirectory T alone gives {a, T}. A new path does not inherit the old
    // base: it keeps the default one unless systemDirectory is given.
    const File folder = params.pathToScanword ? File{*params.pathToScanword} : last;
    return {folder.name, params.systemDirectory.value_or(folder.base)};
}

} // namespace

// Members are built in the order of their declaration, whatever the order here. loader_ has to be
// declared ahead of failures_ and progress_, because its saveManager() is called to build them.
// winFlow is dereferenced, so it must not be null.
ScanwordPresenter::ScanwordPresenter(const Collaborators& with)
    : with_(with), loader_(with.edition, with.files, with.preferences, with.nativeUi, with.storage),
      feedback_(with.audioPlayer, with.device, with.config),
      failures_(puzzle_, {with.device, with.nativeUi, with.sessionLog, with.crashLogs, with.backEvent, with.storage,
                          loader_.saveManager()}),
      win_(puzzle_, {with.catalog, with.storage, with.config, with.remoteConfig, with.achievements, with.gameServices,
                     with.adManager, with.nativeUi, with.preferences, with.serverLog, with.sessionLog, with.analytics,
                     with.firstSession, feedback_, *with.winFlow}),
      progress_(puzzle_, {with.catalog, with.storage, loader_.saveManager(), with.config, with.timeEvents,
                          with.nativeUi, with.analytics, with.firstSession, feedback_, win_}),
      timers_(puzzle_, {with.clock, with.config, with.remoteConfig, with.storage, feedback_}),
      ads_(puzzle_, {with.adManager, with.clock, with.navigator, with.preferences, with.config, with.firstSession}),
      prompts_(puzzle_, with.clock, with.timeEvents),
      exits_(puzzle_, {with.navigator, with.backEvent, with.config, with.shopManager, with.adManager, with.nativeUi,
                       with.analytics, with.firstSession, feedback_})
{}

void ScanwordPresenter::create(IView& view, Owner owner, const ScanwordSceneParams& params)
{
    // Without an id the puzzle opened last is meant, so this has to be read before puzzle_ is
    // overwritten.
    const int id = params.scanword_id.value_or(puzzle_.id);
    // The example always starts afresh, but a visit to the shop or the settings must not undo it.
    const bool isBackAtExample = !params.pathToScanword && puzzle_.isExample();
    // Shares ownership of the old grid, which keeps it alive when puzzle_ lets go of it below. In
    // other cases it is null and nothing is carried over.
    const std::shared_ptr<const GridData> earlier = isBackAtExample ? puzzle_.grid : nullptr;
    // Replaces the whole state: members that are not named return to their defaults, so nothing of
    // the former puzzle remains. The right side is complete before the assignment, so folderOf()
    // still sees the previous folder.
    puzzle_ = {.scene = {view, std::move(owner)},
               .id = id,
               .folder = folderOf(params, puzzle_.folder),
               .isCompleted = with_.storage.isCompletedScanword(id)};
    view.setOptions(viewOptions(with_.config));
    load(earlier.get());
}

void ScanwordPresenter::load(const GridData* earlier)
{
    // The order matters: the save is read against the grid, and || skips that step when the grid
    // could not be created. After either failure no grid manager is made, and the alert leads
    // back.
    if (!failures_.guardCreateGrid([this] { puzzle_.grid = loader_.createGrid(puzzle_.folder); }) ||
        !failures_.guardLoadSave([this] { puzzle_.dataSave = loader_.loadSave(*puzzle_.grid, puzzle_.folder); }))
        return;
    // Done before the view and the grid manager receive the new grid, so that both start with the
    // letters carried over.
    if (earlier)
        loader_.saveManager().carryOver(*earlier, *puzzle_.grid);

    IView& view = puzzle_.view();
    view.setOptions(alphabetOptions(*puzzle_.grid));
    failures_.guardShowScanword([&] { view.showScanword({puzzle_.grid, with_.edition, puzzle_.folder.base}); });

    puzzle_.gridManager = loader_.createGridManager(
        *puzzle_.grid, [this](const GridEvent& event) { _onEventGridManager(event); },
        [this](const QString& message, const QString& context) { with_.crashLogs.sendError(message, context); });
    // Comes last, because it takes the counts of clues from the grid manager made just above.
    progress_.onLoaded();
}

void ScanwordPresenter::show(ui::Phase phase)
{
    if (!puzzle_.isLoaded())
        return;
    if (phase == ui::Phase::Will)
        willShow();
    else
        didShow();
}

void ScanwordPresenter::willShow()
{
    timers_.startVideoPoll();
    exits_.addToBackStack();
    // Drops the connections of an earlier showing, so that one event is not handled twice.
    shown_.renew();
    with_.loop.system.connect(shown_, [this](SystemEvent event) { onSystemEvent(event); });
    // A purchase from quick buy completes after its dialog has closed.
    with_.shopManager.granted.connect(shown_, [this] { puzzle_.view().setCountHints(with_.config.getHints()); });

    progress_.showProgress();
    // Sent again at each showing, because the settings may have changed since create().
    puzzle_.view().setOptions(viewOptions(with_.config));
    puzzle_.view().createKeyboard();
}

void ScanwordPresenter::didShow()
{
    IView& view = puzzle_.view();
    view.setCountHints(with_.config.getHints());
    // The first time, the tutorial takes the place of the banner. The stored step is raised at
    // once, so the next showing goes to the banner.
    if (with_.config.getTutorial() < PUZZLE_TUTORIAL_SEEN) {
        view.showTutorialUI();
        with_.config.setTutorial(PUZZLE_TUTORIAL_SEEN);
    } else {
        ads_.showBannerIfAllowed();
    }
    // Reads the solving time back from the storage, where hide() has put it.
    timers_.startSolvingClock();
    timers_.startJokes();
    puzzle_.gridManager->setOptions(gridOptions(with_.config, view.getTypeView()));
}

void ScanwordPresenter::hide(ui::Phase phase)
{
    // Both phases drop the connections, while the rest runs once, in the Will phase.
    shown_.renew();
    if (phase != ui::Phase::Will)
        return;

    timers_.stop();
    // Keeps the seconds since the last solved clue, which the next start of the clock would
    // otherwise lose by reading the older stored time. A puzzle that failed to load has no time
    // worth storing.
    if (puzzle_.isLoaded())
        progress_.saveSolvingTime();
    with_.synchronizer.sendNotSyncScanwordsToServer();
    with_.synchronizer.syncSettings();
    puzzle_.view().hideKeyboard();
    ads_.hideBanner();
}

void ScanwordPresenter::onSystemEvent(SystemEvent event)
{
    if (event == SystemEvent::ApplicationResume) {
        with_.timeEvents.updateLastSuspendTime();
        // Tied to shown_, so that a banner still due when the screen hides belongs to a showing
        // that is over.
        ads_.showBannerSoon(shown_);
    } else if (event == SystemEvent::ApplicationSuspend) {
        ads_.hideBanner();
    }
}

void ScanwordPresenter::onTapCell(int x, int y)
{
    if (!puzzle_.isLoaded())
        return;
    // A caught failure does not end the tap: the zoom borders, the keyboard and the prompts are
    // still handled.
    failures_.guardTap(x, y, [&] { puzzle_.gridManager->tapCell(x, y); });
    puzzle_.view().updateZoomBorders();
    puzzle_.view().showKeyboard();
    prompts_.afterTap();
}

void ScanwordPresenter::onEventKeyboard(const InputEvent& event)
{
    if (!puzzle_.isLoaded())
        return;
    failures_.guardInput(event, [&] {
        // Leaves only the lambda, still under the guard. useHint() inserts the letter and plays
        // the sound itself, so the lines below must not run as well.
        if (std::holds_alternative<HintInput>(event))
            return useHint();
        puzzle_.gridManager->insertLetter(event);
        prompts_.afterKeystroke();
        feedback_.play(std::holds_alternative<BackspaceInput>(event) ? Sound::Backspace : Sound::Tap);
    });
}

void ScanwordPresenter::useHint()
{
    // Both are told of the request before the balance is checked, so asking counts even when the
    // player has no hints left.
    prompts_.onHintAsked();
    progress_.onHintAsked();
    if (with_.config.getHints() <= 0)
        return exits_.offerHints();

    // Nothing is charged here. The InsertHintLetter event leads to progress_.onHintLetter(), which
    // stores the letter and then takes the hint; the balance is therefore read for the view only
    // after this call.
    puzzle_.gridManager->insertLetter(HintInput{});
    with_.firstSession.incParam(u"hint_used"_qs);
    puzzle_.view().setCountHints(with_.config.getHints());
    feedback_.play(Sound::Tap);
}

void ScanwordPresenter::onEventChangeQuestionButtons(QuestionStep step)
{
    if (!puzzle_.isLoaded())
        return;
    puzzle_.gridManager->changeQuestion(step);
    const Question* question = puzzle_.gridManager->getSelectQuestion();
    const Letter* letter = puzzle_.gridManager->getActiveCell();
    // Either pointer may be null after the step, and the view then stays where it is.
    if (question && letter)
        puzzle_.view().moveToQuestion({question->getX(), question->getY()}, {letter->getX(), letter->getY()});
}

void ScanwordPresenter::onTapJoke(bool& isFullSize, const std::function<void()>& showFullText)
{
    // Sets the flag and tests its old value in one step: the first tap finds false, shows the text
    // and is counted, while later taps find true and end here.
    if (std::exchange(isFullSize, true))
        return;
    showFullText();
    with_.analytics.selectContent(u"actionBar"_qs, u"joke"_qs);
}

void ScanwordPresenter::_onEventGridManager(const GridEvent& event)
{
    using namespace grid_event;
    IView& view = puzzle_.view();
    // There is no catch-all branch, so a new kind of event does not compile until it is handled
    // here. Simple changes go straight to the view; hints and solved clues go to progress_, which
    // stores them.
    std::visit(Overloaded{
                   [&](const ChangeState& cell) { view.changeStateCell(cell.x, cell.y, cell.state); },
                   [&](const ChangeTextCell& cell) { view.setTextCell(cell.x, cell.y, cell.text, cell.params); },
                   [&](const ChangeQuestion& question) { view.showBigQuestionText(question.text); },
                   [&](const HighlightAnswerBorder& answer) {
                       view.highlightAnswerBorder(answer.cellX1, answer.cellY1, answer.cellX2, answer.cellY2);
                   },
                   [&](const ZoomImage& image) { exits_.zoomImage(image.filename); },
                   [&](const InsertHintLetter& hint) { progress_.onHintLetter(hint); },
                   [&](const QuestionComplete& counts) { progress_.onQuestionComplete(counts); },
                   [&](const GridError& error) { onError(error); },
               },
               event);
}

} // namespace kormela::puzzle
