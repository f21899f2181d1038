/// Tells whether the network is there by opening a TCP connection.
#pragma once

#include "platform/NetworkConnection.h"

#include <QString>
#include <QUrl>

namespace kormela {

class TcpProbe final : public NetworkConnection {
public:
    /// "host:port". An address of another form is never available.
    explicit TcpProbe(const QString& address);

    bool isAvailable() override;

private:
    QUrl address_;
};

} // namespace kormela
