/// The second win step: congratulates, shows the solving times, and takes the player's mark and comment.
#pragma once

#include "base/Lifetime.h"
#include "screens/win/IView.h"
#include "screens/win/WinStep.h"

namespace kormela {
class AccountSignIn;
class ApiServer;
class BackEvent;
class Clock;
class FileSystem;
class NativeUi;
class ScanwordStorage;
struct User;
} // namespace kormela

namespace kormela::win {

class MarkAndComment {
public:
    struct Collaborators {
        const Clock& clock;
        const FileSystem& files;
        NativeUi& nativeUi;
        ScanwordStorage& storage;
        const User& user;
        ApiServer& apiServer;
        AccountSignIn& accountSignIn;
        BackEvent& backEvent;
    };

    explicit MarkAndComment(const Collaborators& collaborators) : with_(collaborators) {}

    /// Reports the solving time.
    void create(Ref<IMarkAndCommentView> view, const WinStepParams& params);
    void onShow(ui::Phase phase);
    /// Sends the mark and the comment, however the window is left.
    void onHide(ui::Phase phase);

    void onTapButtonMark(int star);
    void onTapInputField();
    void onTapButtonOk();
    void onTapBack();

private:
    int scanwordId() const { return params_.puzzle.scanword_id; }
    void askToSignIn(const QString& text);

    Collaborators with_;
    Ref<IMarkAndCommentView> view_;
    WinStepParams params_;
    /// 0 while none is given.
    int mark_ = 0;
    /// Answers that come after the window has closed still count.
    Lifetime lifetime_;
};

} // namespace kormela::win
