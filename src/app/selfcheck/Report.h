/// The file "test_report.txt": a block for each error of a self-check run, and at the end a summary before them.
#pragma once

#include "base/Time.h"

#include <QStringList>

namespace kormela {
struct Failure;
}

namespace kormela::selfcheck {

struct RunState;

/// Its folder is wherever the developer wants it, and so beyond the reach of `FileSystem`.
class Report {
public:
    /// The folder is created when something is written to it.
    explicit Report(const QString& folder = {});

    /// Ends with a separator.
    const QString& folder() const { return folder_; }
    QString path() const;

    void remove() const;
    void addError(const QString& check, const Failure& failure) const;
    void addSummary(const RunState& state, Seconds duration, const QStringList& filterTests) const;

private:
    QString read() const;

    QString folder_;
};

/// Replaces a file of the report folder. A failure is printed.
void writeReportFile(const QString& path, const QString& text);

} // namespace kormela::selfcheck
