/// What the self-check mode needs of the machine that it runs on. Paths are whole.
#pragma once

#include <QString>

namespace kormela {

class DeveloperTools {
public:
    virtual ~DeveloperTools() = default;

    /// Reads the machine's configuration, after writing a default one when there is none. Answers its path.
    virtual QString loadConfiguration() = 0;
    /// Once the present event is over, a fresh process takes the place of this one, without the exit event.
    virtual void relaunch() = 0;
    virtual void openInTextEditor(const QString& path) = 0;
    virtual void composeMail(const QString& attachmentPath) = 0;
};

} // namespace kormela
