/// A path in the form that the standard library and C libraries take.
#pragma once

#include <QFile>
#include <QString>

#include <filesystem>

namespace kormela {

inline std::filesystem::path nativePath(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

} // namespace kormela
