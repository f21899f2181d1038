/// Keeps the device and the player's account in step: settings, progress, marks, comment counts and purchases.
#pragma once

#include "base/Lifetime.h"
#include "base/Time.h"

#include <QJsonObject>
#include <QString>

#include <functional>
#include <optional>
#include <span>
#include <utility>

namespace kormela {

class ApiServer;
class Catalog;
class Clock;
class ConfigManager;
class Preferences;
struct User;

/// The purchases that the server has not been told of.
inline const QString PREFERENCE_COUNT_TRANSACTIONS = u"count_trasactions"_qs;

/// The end of a step or of a full synchronisation.
struct SyncResult {
    bool isError = false;
};

/// A step runs to its end whatever becomes of its owner, which only guards the callback. A step that acts for the
/// account never reports while there is none.
class Synchronizer {
public:
    using Callback = std::function<void(const SyncResult&)>;

    struct Collaborators {
        ApiServer& api;
        ConfigManager& config;
        Catalog& catalog;
        Preferences& preferences;
        const Clock& clock;
        const User& user;
        /// Writes an entry of that type to the hint log. May be empty.
        std::function<void(const QString& type)> logHints;
    };

    explicit Synchronizer(Collaborators collaborators) : with_(std::move(collaborators)) {}

    /// Chooses the steps: settings and progress with an account, else marks and comment counts.
    void initFullSync();
    /// Runs the steps one after another, past any that fails.
    void syncFull(Owner owner = {}, Callback callback = {});
    /// How long the chosen steps can take.
    Seconds getMaxTimeSync() const;
    /// -1 until a full synchronisation has succeeded.
    UnixTime getLastTimeSync() const;

    /// The side with the higher score gives its settings to the other; the device on a tie.
    void syncSettings(Owner owner = {}, Callback callback = {});
    /// Takes the server's progress, except where a row that waits for upload knows as many clues, then uploads.
    void syncDb(Owner owner = {}, Callback callback = {});
    void sendNotSyncScanwordsToServer();
    void syncMarsk(Owner owner = {}, Callback callback = {});
    void CommentsCount(Owner owner = {}, Callback callback = {});
    void syncCountTransactions(Owner owner = {}, Callback callback = {});

private:
    struct Step {
        const char* name;
        void (Synchronizer::*run)(Owner, Callback);
    };

    void runSteps(std::span<const Step> steps, SyncResult soFar, const Callback& report);
    void exchangeSettings(const std::optional<QJsonObject>& remote);

    Collaborators with_;
    std::span<const Step> steps_;
    Lifetime lifetime_;
};

} // namespace kormela
