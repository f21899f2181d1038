/*
 * Requests one address at a fixed interval while a check runs and calls back on each response that
 * is not an error, until stopCheck.
 */
#include "services/store/ObservableResumeNetwork.h"

#include "base/Deployment.h"
#include "platform/Clock.h"
#include "platform/Http.h"

#include <utility>

namespace kormela {
namespace {

constexpr Milliseconds CHECK_INTERVAL = 30s;

} // namespace

ObservableResumeNetwork::ObservableResumeNetwork(Clock& clock, Http& http, const Deployment& deployment)
    : clock_(clock), http_(http), url_(deployment.WATCHER_URL)
{}

void ObservableResumeNetwork::init(Owner owner, std::function<void()> callback)
{
    callback_ = guarded(std::move(owner), std::move(callback));
}

void ObservableResumeNetwork::startCheck()
{
    if (!timer_.isActive())
        timer_ = clock_.every(watch_, CHECK_INTERVAL, [this] { probe(); });
}

void ObservableResumeNetwork::stopCheck()
{
    timer_.cancel();
    // Requests are bound to `watch_` as the timer is. Without renewing it, the answer to a request
    // sent before the stop could still call back.
    watch_.renew();
}

void ObservableResumeNetwork::probe()
{
    http_.request(watch_, {.url = url_}, [this](const HttpResponse& response) {
        if (!response.isError && callback_)
            callback_();
    });
}

} // namespace kormela
