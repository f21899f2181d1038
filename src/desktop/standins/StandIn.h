/// What the stand-ins for online services have in common: a state file, dialogs, late answers and a log of posts.
#pragma once

#include "base/Lifetime.h"
#include "platform/File.h"
#include "platform/Preferences.h"
#include "platform/ServiceResult.h"

#include <QJsonObject>
#include <QString>

#include <functional>

namespace kormela {

class Clock;
class FileSystem;
class NativeUi;

/// The state file is "<service>.json" in the application-support folder, read at start-up. Its key "fail" lists the
/// operations that are to fail, such as `"fail": ["login"]`.
class StandIn {
public:
    struct Host {
        FileSystem& files;
        Clock& clock;
        NativeUi& nativeUi;
    };

    /// One JSON object a line for everything that would have left the device.
    static inline const File POSTED{u"posted.jsonl"_qs, Folder::ApplicationSupport};

    static ServiceResult failure();

    /// `title` names the service to the player, as it follows "Имитация".
    StandIn(const Host& host, QString service, const QString& title);

    Preferences& state() { return state_; }
    const Preferences& state() const { return state_; }
    bool isFailing(const QString& operation) const;

    // The three below are for a service that remembers a sign-in.
    bool isSignedIn() const;
    void signIn(Owner owner, const QString& userName, ServiceCallback onEnded);
    void signOut();

    /// Runs the action in an event of its own.
    void later(Owner owner, std::function<void()> action);
    /// Answers in an event of its own: with a failure when the operation is to fail, else with what `work` gives.
    /// The work is done also when the owner is gone by then.
    void perform(Owner owner, const QString& operation, std::function<ServiceResult()> work, ServiceCallback onEnded);
    /// A dialog in which the player chooses whether the operation succeeds, fails or is cancelled.
    void ask(Owner owner, const QString& text, const QString& confirmLabel, ServiceCallback onEnded);
    /// The same for a post, which is recorded when the player sends it.
    void askToPost(Owner owner, const QString& text, const QJsonObject& post, ServiceCallback onEnded);
    void show(const QString& text);
    void toast(const QString& text);

    void record(QJsonObject post);
    /// The full path of a picture to be posted; undefined, and so left out of a record, when there is no such file.
    QJsonValue picturePath(const File& picture) const;
    ServiceResult savePortrait(const QString& person, const File& target);

private:
    Host host_;
    QString service_;
    QString title_;
    Preferences state_;
    Lifetime lifetime_;
};

} // namespace kormela
