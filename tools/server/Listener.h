/// Speaks HTTP on a loopback port and hands every request to one function.
#pragma once

#include "server/Request.h"

#include <QJsonValue>
#include <QString>

#include <functional>
#include <memory>
#include <thread>
#include <variant>

namespace httplib {
class Server;
}

namespace kormela::server {

struct FileAnswer {
    QString path;
};
using Answer = std::variant<QJsonValue, FileAnswer>;

class Listener {
public:
    static constexpr const char* HOST = "127.0.0.1";

    /// Called on several threads. What it raises becomes an error answer.
    using Handler = std::function<Answer(const Request&)>;

    /// Listens from now on, on any free port when the preferred one is 0 or taken. Raises `Error` when there is none.
    Listener(int preferredPort, Handler handler);
    /// Waits for the answers that are on their way.
    ~Listener();

    int port() const { return port_; }

private:
    void bind(int preferredPort);

    Handler handler_;
    std::unique_ptr<httplib::Server> server_;
    int port_ = 0;
    std::jthread thread_;
};

} // namespace kormela::server
