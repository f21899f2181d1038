/// Collects what is logged while it exists.
#pragma once

#include <QStringList>
#include <QtGlobal>

namespace kormela {

class CapturedLog {
public:
    CapturedLog()
        : before_(
              qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& line) { lines_ << line; }))
    {
        lines_.clear();
    }
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;
    ~CapturedLog() { qInstallMessageHandler(before_); }

    QStringList lines() const { return lines_; }

private:
    /// Static, because Qt's handler is a plain function.
    static inline QStringList lines_;
    QtMessageHandler before_;
};

} // namespace kormela
