/// Runs the puzzle screen: takes the player's touches to the rules, and what the rules report to the view.
#pragma once

#include "base/Lifetime.h"
#include "engine/scenes/Navigator.h"
#include "kit/routes/PuzzleRoutes.h"
#include "model/puzzle/GridEvent.h"
#include "model/puzzle/InputEvent.h"
#include "model/puzzle/PuzzleLoader.h"
#include "screens/puzzle/Feedback.h"
#include "screens/puzzle/IView.h"
#include "screens/puzzle/OpenPuzzle.h"
#include "screens/puzzle/PuzzleAds.h"
#include "screens/puzzle/PuzzleExits.h"
#include "screens/puzzle/PuzzleFailures.h"
#include "screens/puzzle/PuzzleProgress.h"
#include "screens/puzzle/PuzzleTimers.h"
#include "screens/puzzle/PuzzleWin.h"
#include "screens/puzzle/ShopPrompts.h"

#include <functional>
#include <memory>

namespace kormela {
class EventLoop;
class Synchronizer;
enum class SystemEvent;
} // namespace kormela

namespace kormela::puzzle {

/// It outlives its scenes, which are built anew when the player comes back from the shop or the settings.
class ScanwordPresenter {
public:
    struct Collaborators {
        Edition edition;
        EventLoop& loop;
        Clock& clock;
        Device& device;
        FileSystem& files;
        Preferences& preferences;
        NativeUi& nativeUi;
        AudioPlayer& audioPlayer;
        ui::Navigator& navigator;
        BackEvent& backEvent;

        Catalog& catalog;
        ScanwordStorage& storage;
        ConfigManager& config;
        Synchronizer& synchronizer;
        const RemoteConfig& remoteConfig;
        const AchievementSolvedList& achievements;
        GooglePlayGameServices& gameServices;
        ShopManager& shopManager;
        AdManager& adManager;
        TimeEvents& timeEvents;

        Composite& analytics;
        FirstSession& firstSession;
        ServerLog& serverLog;
        SessionLog& sessionLog;
        CrashLogs& crashLogs;

        std::shared_ptr<WinFlow> winFlow;
    };

    explicit ScanwordPresenter(const Collaborators& with);

    // The phases of the scene. `owner` is the scene, after whose end the view is left alone.
    void create(IView& view, Owner owner, const ScanwordSceneParams& params);
    void show(ui::Phase phase);
    void hide(ui::Phase phase);
    void destroy() { ads_.stopListening(); }

    void onTapCell(int x, int y);
    void onEventKeyboard(const InputEvent& event);
    void onEventChangeQuestionButtons(QuestionStep step);

    void onTouchBack() { exits_.goBack(); }
    void onTouchCart() { exits_.openCart(); }
    void onTouchAskVK() { exits_.askVK(); }
    void onTouchAskFriends() { exits_.askFriends(); }
    void onTouchVideo() { exits_.openVideo(); }
    void onTouchSettingsTap() { exits_.openSettings(); }
    void onTouchQuestionList() { exits_.openQuestionList(); }
    /// A touch ended on a joke's window. `isFullSize` is the popup's own flag, false at first.
    void onTapJoke(bool& isFullSize, const std::function<void()>& showFullText);
    void onTutorialEnded() const { puzzle_.view().showHowToPlay(); }

    void onError(const grid_event::GridError& error) { failures_.processError(error); }
    void setVariables(bool isCompleted) { puzzle_.isCompleted = isCompleted; }

private:
    /// `earlier` is the grid of a puzzle whose progress is stored nowhere; otherwise null.
    void load(const GridData* earlier);
    void willShow();
    void didShow();
    void onSystemEvent(SystemEvent event);
    void _onEventGridManager(const GridEvent& event);
    void useHint();

    Collaborators with_;
    PuzzleLoader loader_;
    OpenPuzzle puzzle_;
    Feedback feedback_;
    PuzzleFailures failures_;
    PuzzleWin win_;
    PuzzleProgress progress_;
    PuzzleTimers timers_;
    PuzzleAds ads_;
    ShopPrompts prompts_;
    PuzzleExits exits_;
    /// Renewed when the screen is hidden.
    Lifetime shown_;
};

} // namespace kormela::puzzle
