#include "desktop/TcpProbe.h"

#include "base/Time.h"

#include <QDeadlineTimer>
#include <QHostAddress>
#include <QHostInfo>
#include <QNetworkProxy>
#include <QTcpSocket>

#include <algorithm>
#include <future>
#include <thread>

namespace kormela {
namespace {

constexpr Milliseconds TIMEOUT = 1s;

/// The system's resolver knows no time-out, and is slowest just when the network is down, so a look-up that takes too
/// long is left to end by itself.
QList<QHostAddress> resolve(const QString& host)
{
    if (const QHostAddress literal(host); !literal.isNull())
        return {literal};
    std::packaged_task lookUp([host] { return QHostInfo::fromName(host).addresses(); });
    auto addresses = lookUp.get_future();
    std::thread(std::move(lookUp)).detach();
    return addresses.wait_for(TIMEOUT) == std::future_status::ready ? addresses.get() : QList<QHostAddress>();
}

} // namespace

TcpProbe::TcpProbe(const QString& address) : address_(u"//"_qs + address) {}

bool TcpProbe::isAvailable()
{
    if (address_.host().isEmpty() || address_.port() <= 0)
        return false;
    const QDeadlineTimer deadline(TIMEOUT);
    return std::ranges::any_of(resolve(address_.host()), [&](const QHostAddress& host) {
        QTcpSocket socket;
        socket.setProxy(QNetworkProxy::NoProxy);
        socket.connectToHost(host, address_.port());
        return socket.waitForConnected(static_cast<int>(deadline.remainingTime()));
    });
}

} // namespace kormela
