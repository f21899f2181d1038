/// Stands in, on a loopback port, for all that the maker hosts: content, promotions, status, crash reports and the API.
#pragma once

#include "server/Database.h"
#include "server/Listener.h"
#include "server/Request.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <deque>
#include <mutex>
#include <optional>
#include <vector>

namespace kormela {

struct Deployment;

/// Serves on threads of its own for as long as it exists.
class LocalServer {
public:
    static constexpr int DEFAULT_PORT = 18642;

    /// The content that the build puts beside the programs.
    static QString builtContentFolder();

    struct Options {
        /// Holds "server.db". It is created when missing.
        QString dataFolder;
        /// Any free port is taken when this one is 0 or in use.
        int preferredPort = 0;
        /// Holds "scanword/" and "banners/".
        QString contentFolder = builtContentFolder();
    };

    /// Raises `Error` when it cannot start.
    explicit LocalServer(Options options);

    int port() const { return listener_.port(); }
    /// The server's addresses as the settings of a deployment file.
    QJsonObject addresses() const;
    /// Points the deployment at this server and leaves its other settings alone.
    void fillAddresses(Deployment& deployment) const;

    /// For tests: the latest requests, oldest first.
    std::vector<server::Request> received() const;
    /// For tests: reads or changes the tables of Schema.h.
    QJsonArray query(const char* sql, const QJsonArray& parameters = {});

private:
    server::Answer answer(const server::Request& request);
    server::FileAnswer contentFile(const QString& folder, const QString& name) const;
    QJsonValue nextPromotion();
    server::Database& database();

    Options options_;
    /// Guards the next three members.
    mutable std::mutex mutex_;
    std::optional<server::Database> database_;
    std::deque<server::Request> received_;
    qsizetype promotionsGiven_ = 0;
    /// Last, because its threads use all the others.
    server::Listener listener_;
};

} // namespace kormela
