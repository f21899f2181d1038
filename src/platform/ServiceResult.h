/// How a call to one of the phone's online services ended.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <utility>

namespace kormela {

struct ServiceResult {
    enum class Status { Completed, Cancelled, Failed };

    static ServiceResult completed(QByteArray response = {}) { return {.response = std::move(response)}; }
    static ServiceResult cancelled() { return {.status = Status::Cancelled}; }
    static ServiceResult failed(int code, QString message)
    {
        return {.status = Status::Failed, .errorCode = code, .errorMessage = std::move(message)};
    }

    bool isCompleted() const { return status == Status::Completed; }
    bool isError() const { return status == Status::Failed; }
    /// The error as the console shows it.
    QString describeError() const { return QString::number(errorCode) + u' ' + errorMessage; }

    Status status = Status::Completed;
    /// The text of the answer, for a call that has one.
    QByteArray response;
    int errorCode = 0;
    QString errorMessage;
};

/// Called once, in an event of its own, unless its owner is gone.
using ServiceCallback = std::function<void(const ServiceResult&)>;

} // namespace kormela
