/// What the last clue brings: the solved status, achievements, the reward and the start of the win flow.
#pragma once

namespace kormela {
class AchievementSolvedList;
class AdManager;
class Catalog;
class Composite;
class ConfigManager;
class FirstSession;
class GooglePlayGameServices;
class NativeUi;
class RemoteConfig;
class ScanwordStorage;
class ServerLog;
class SessionLog;
class WinFlow;
} // namespace kormela

namespace kormela::puzzle {

class Feedback;
struct OpenPuzzle;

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
        ServerLog& serverLog;
        SessionLog& sessionLog;
        Composite& analytics;
        FirstSession& firstSession;
        Feedback& feedback;
        WinFlow& winFlow;
    };

    PuzzleWin(OpenPuzzle& puzzle, const Collaborators& collaborators) : puzzle_(puzzle), with_(collaborators) {}

    void onWin();

private:
    void store(int reward);
    void showAchievementToast(int solved);
    void unlockAchievements(int solved);

    OpenPuzzle& puzzle_;
    Collaborators with_;
};

} // namespace kormela::puzzle
