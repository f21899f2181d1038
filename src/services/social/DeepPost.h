/// Opens a messenger through its deep link.
#pragma once

#include <QMap>
#include <QString>

namespace kormela {

class Device;
class NativeUi;

class DeepPost {
public:
    using Parameters = QMap<QString, QString>;

    /// The template of "whatsapp" or "viber" with its placeholders filled. The values go in as they are, so the
    /// caller escapes them. Raises `Error` for any other scheme.
    static QString link(const QString& scheme, const Parameters& params);

    DeepPost(Device& device, NativeUi& nativeUi) : device_(device), nativeUi_(nativeUi) {}

    /// Opens the `link`, or tells that the messenger is not installed.
    void post(const QString& scheme, const Parameters& params);

private:
    Device& device_;
    NativeUi& nativeUi_;
};

} // namespace kormela
