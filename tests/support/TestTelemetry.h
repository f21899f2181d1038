/// The hint log, analytics, crash reports, remote configuration and ads over clients that record what they are asked.
/// For tests that link the services.
#pragma once

#include "base/Error.h"
#include "base/Json.h"
#include "platform/AdMediation.h"
#include "platform/MobileAnalytics.h"
#include "platform/RemoteConfigClient.h"
#include "services/ads/AdManager.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/Composite.h"
#include "services/analytics/FirstSession.h"
#include "services/api/ServerLog.h"
#include "services/config/RemoteConfig.h"
#include "services/crash/CrashLogs.h"
#include "services/crash/SessionLog.h"
#include "support/TestPlatform.h"

#include <utility>
#include <vector>

namespace kormela {

/// A client of another party, which can be made to raise in every operation.
struct BreakableClient {
    // The fakes call this before they record anything, so a call that raises leaves no trace in
    // their lists.
    void use() const
    {
        if (isBroken)
            throw Error(u"the client is broken"_qs);
    }

    bool isBroken = false;
};

struct FakeMobileAnalytics final : MobileAnalytics, BreakableClient {
    void init() override { use(); }
    void logEvent(const QString& name, const QJsonObject& params) override
    {
        record(name + u' ' + QString::fromUtf8(json::encode(params)));
    }
    void setUserProperty(const QString& name, const QString& value) override { record(name + u'=' + value); }
    void setCurrentScreen(const QString& screenName, const QString& screenClass) override
    {
        record(u"screen %1 %2"_qs.arg(screenName, screenClass));
    }
    // All kinds of calls go through here into one list, so a test can also check the order between
    // events, properties and screens.
    void record(const QString& call)
    {
        use();
        calls << call;
    }

    /// An event is its name and its parameters: `share {"content_type":"vk","item_id":"help"}`.
    QStringList calls;
};

// Answers from `values`, and leaves the moment at which a fetch ends to the test.
struct FakeRemoteConfigClient final : RemoteConfigClient, BreakableClient {
    void init() override { use(); }
    Handle fetch(Owner owner, Callback onEnded) override
    {
        // Only stores the callback, bound to its owner; the fetch is pending until the test calls
        // `endFetch`. A second fetch replaces the callback of the first.
        endFetch = guarded(std::move(owner), std::move(onEnded));
        return {};
    }
    // The getters read `values` directly, so a change made there is visible without another fetch.
    std::optional<QString> getString(const QString& key) const override { return json::toText(values[key]); }
    std::optional<int> getInteger(const QString& key) const override { return json::toInt(values[key]); }

    QJsonObject values;
    Callback endFetch;
};

// Records which ads are shown and hidden, but sends no events by itself: a test plays the course
// of an ad through `send`.
struct FakeAdMediation final : AdMediation, BreakableClient {
    void init(Owner owner, const AdClientParams&, Listener listener) override
    {
        use();
        // `send` has a target only after `init`, and it is bound to the owner given there.
        send = guarded(std::move(owner), std::move(listener));
    }
    bool isLoaded(AdType) const override
    {
        use();
        // One flag answers for all types of ads.
        return hasAds;
    }
    void show(AdType type, const AdShowParams& params) override
    {
        use();
        shown.push_back(type);
        // Holds the parameters of the latest call only, while `shown` keeps the type of every one.
        lastParams = params;
    }
    void hide(AdType type) override
    {
        use();
        hidden.push_back(type);
    }
    void setSegmentFilter(const QJsonObject&) override { use(); }

    bool hasAds = true;
    std::vector<AdType> shown;
    std::vector<AdType> hidden;
    AdShowParams lastParams;
    /// Delivers an event to the game.
    Listener send;
};

/// Started as the game starts them, except that unhandled errors are not caught and nothing is fetched.
struct TestTelemetry {
    // Uses the phone's own fake; the other constructor lets a test put a different `Http` under
    // the server log and the crash logs.
    TestTelemetry(TestPlatform& phone, const User& user) : TestTelemetry(phone, user, phone.http) {}
    TestTelemetry(TestPlatform& phone, const User& user, Http& http)
        : serverLog(phone.deployment, http, phone.files, phone.clock, phone.device, user),
          mobileAdapter(analyticsClient, phone.device), analytics(phone.device), firstSession(phone.files),
          sessionLog(phone.clock),
          crashLogs({phone.deployment, phone.loop, phone.clock, phone.device, phone.files, http,
                     phone.networkConnection, phone.nativeUi, user, sessionLog, firstSession, analytics}),
          remoteConfig(remoteClient, phone.device, analytics),
          ads(adClient, phone.device, phone.preferences, remoteConfig)
    {
        // There is no game here to count hints, so the getter gives a constant.
        serverLog.setHintGetter([] { return 0; });
        // Links the chain: what the services send to `analytics` goes through `mobileAdapter` to
        // `analyticsClient`, where a test can read it.
        analytics.add(mobileAdapter);
        firstSession.init();
        crashLogs.errorReported.connect(phone.owner,
                                        [this](const Failure& failure) { reportedErrors << failure.message; });
        ads.init({}, {});
    }

    // The values are set first, because the getters read them as they stand. `init` has to start a
    // fetch, since that is what stores the `endFetch` called on the last line; the fetch thus ends
    // before this method returns.
    void fetchRemoteConfig(const QJsonObject& values)
    {
        remoteClient.values = values;
        remoteConfig.init();
        remoteClient.endFetch(false);
    }

    // The fakes and `reportedErrors` stand before the services, which are constructed with them
    // and destroyed before them.
    FakeMobileAnalytics analyticsClient;
    FakeRemoteConfigClient remoteClient;
    FakeAdMediation adClient;
    /// The messages given to `sendError`.
    QStringList reportedErrors;

    // The order matters, as members are initialised in the order of declaration: `crashLogs` is
    // given the session objects and `analytics`, `remoteConfig` is given `analytics`, and `ads` is
    // given `remoteConfig`.
    ServerLog serverLog;
    Analytics mobileAdapter;
    Composite analytics;
    FirstSession firstSession;
    SessionLog sessionLog;
    CrashLogs crashLogs;
    RemoteConfig remoteConfig;
    AdManager ads;
};

} // namespace kormela
