/// What the last clue brings: the solved status, achievements, the reward and the start of the win flow.
#pragma once

#include <QString>

namespace kormela {
class AchievementSolvedList;
class AdManager;
class Catalog;
class Composite;
class ConfigManager;
class FirstSession;
class GooglePlayGameServices;
class NativeUi;
class Preferences;
class RemoteConfig;
class ScanwordStorage;
class ServerLog;
class SessionLog;
class WinFlow;
} // namespace kormela

namespace kormela::puzzle {

class Feedback;
struct OpenPuzzle;

/// Set once the example has been solved on the device, so that solving it again earns nothing.
inline const QString PREFERENCE_EXAMPLE_SOLVED = u"isExampleSolved"_qs;
/// The example's words that have earned a point on the device. The example starts afresh at every visit, so without
/// it a player who never solves its last word could earn its points again and again.
inline const QString PREFERENCE_EXAMPLE_WORDS_SCORED = u"exampleWordsScored"_qs;

class PuzzleWin {
public:
    struct Collaborators {
        Catalog& catalog;
        ScanwordStorage& storage;
        ConfigManager& config;
        const RemoteConfig& remoteConfig;
        const AchievementSolvedList& achievements;
        GooglePlayGameServices& gameServices;
        AdManager& adManager;
        NativeUi& nativeUi;
        Preferences& preferences;
        ServerLog& serverLog;
        SessionLog& sessionLog;
        Composite& analytics;
        FirstSession& firstSession;
        Feedback& feedback;
        WinFlow& winFlow;
    };

    PuzzleWin(OpenPuzzle& puzzle, const Collaborators& collaborators) : puzzle_(puzzle), with_(collaborators) {}

    void onWin();
    /// Whether a word just solved earns its point, and if so counts it. The example's words earn theirs once on the
    /// device, as though it had been solved in one go.
    bool scoresWord();

private:
    /// Whether solving the open puzzle still earns anything. The example earns only the first time on the device.
    bool pays() const;
    void pay(int reward);
    void store();
    void showAchievementToast(int solved);
    void unlockAchievements(int solved);

    OpenPuzzle& puzzle_;
    Collaborators with_;
};

} // namespace kormela::puzzle
