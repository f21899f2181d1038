/// The self-check mode's tools on the desktop: a real editor and relaunch, and a stand-in for the mail composer.
#pragma once

#include "base/Signal.h"
#include "desktop/standins/StandIn.h"
#include "platform/DeveloperTools.h"

#include <QStringList>

namespace kormela {

/// The configuration is "machine.json", two folders above the application-support folder. Its key "simulator" names
/// the program that a relaunch starts.
class DesktopDeveloperTools final : public DeveloperTools {
public:
    explicit DesktopDeveloperTools(const StandIn::Host& host);

    QString loadConfiguration() override;
    void relaunch() override { relaunchRequested.emit(program_); }
    void openInTextEditor(const QString& path) override;
    void composeMail(const QString& attachmentPath) override;

    /// Whoever owns the process shuts the host down and calls `replaceProcess` with this program.
    Signal<const QString&> relaunchRequested;

private:
    const FileSystem& files_;
    StandIn mail_;
    QString program_;
};

/// `arguments` ends with a null pointer, as that of `main` does. Comes back only by raising `Error`.
[[noreturn]] void replaceProcess(const QString& program, char** arguments);

} // namespace kormela
