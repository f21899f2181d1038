/// Picks the variant of a file that is in the device's language.
#pragma once

#include "platform/File.h"

#include <QString>

namespace kormela {
class Device;
namespace legacy {
class FileSystem;
}
} // namespace kormela

namespace kormela::spare {

class MultiLanguage {
public:
    MultiLanguage(const legacy::FileSystem& files, const Device& device) : files_(files), device_(device) {}

    /// For Russian "help.png" becomes "help-ru.png.clg", when there is such a file.
    QString getPathFile(const QString& name, Folder baseDir = Folder::Resource) const;

private:
    const legacy::FileSystem& files_;
    const Device& device_;
};

} // namespace kormela::spare
