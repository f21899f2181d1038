/// Runs the real game, with real files and HTTP, without a window and on a clock that moves only when told to.
#pragma once

#include "desktop/Host.h"
#include "drive/Gestures.h"
#include "platform/EventLoop.h"
#include "platform/ManualClock.h"
#include "platform/NativeUi.h"

#include <QJsonObject>
#include <QStringList>

namespace kormela {

class Driver : public Gestures {
public:
    explicit Driver(const Options& options, const QDateTime& start = QDateTime::currentDateTime());

    ui::Stage& stage() final { return host_.stage(); }
    /// Before each step of time, requests and unpacking that are under way are let finish.
    void wait(Milliseconds duration) final;

    void back();
    void send(SystemEvent event);
    /// Raises `Error` when the message is not delivered.
    void push(const QJsonObject& additionalData);
    /// Raises `Error` when the file cannot be written.
    void shot(const QString& path);

    QString scene() const;
    /// Empty without one.
    QString overlay() const;
    std::optional<Alert> alert() const;
    /// Those shown since the last call.
    QStringList takeToasts() { return std::exchange(toasts_, {}); }
    int frames() const { return frames_; }
    /// Unhandled or reported.
    const QStringList& errors() const { return errors_; }
    const QStringList& openedUrls() const { return openedUrls_; }
    bool hasExited() const { return hasExited_; }

    Host& host() { return host_; }
    Clock& clock() { return clock_; }

private:
    EventLoop loop_;
    ManualClock clock_;
    Host host_;
    int frames_ = 0;
    QStringList toasts_;
    QStringList errors_;
    QStringList openedUrls_;
    bool hasExited_ = false;
    Lifetime lifetime_;
};

} // namespace kormela
