/// The third and fourth win steps: the poll for the least, and then the most interesting answer.
#pragma once

#include "base/Lifetime.h"
#include "screens/win/IView.h"
#include "screens/win/WinStep.h"

namespace kormela {
class ApiServer;
class BackEvent;
class FileSystem;
class ScanwordStorage;
} // namespace kormela

namespace kormela::win {

class SelectQuestion {
public:
    struct Collaborators {
        const FileSystem& files;
        const ScanwordStorage& storage;
        ApiServer& apiServer;
        BackEvent& backEvent;
    };

    explicit SelectQuestion(const Collaborators& collaborators) : with_(collaborators) {}

    /// Builds the window through the view.
    void create(Ref<ISelectQuestionView> view, const WinStepParams& params);
    void onTapButtonNext();
    /// Leaves the puzzle screen, sending the poll only if it is complete.
    void onTapBack();
    QString getBackgroundPath() const;

private:
    QStringList entries() const;

    Collaborators with_;
    Ref<ISelectQuestionView> view_;
    WinStepParams params_;
    PollMode mode_ = PollMode::Worst;
};

} // namespace kormela::win
