/// The screen's density, and conversions between points, pixels and content units.
#pragma once

#include <QSizeF>

namespace kormela {
struct DeviceInfo;
}

namespace kormela::DpiLib {

/// Dots per inch.
int density(const DeviceInfo& device);

/// A size in density-independent points, in content units.
double dpi(const DeviceInfo& device, double points);
double dp2px(const DeviceInfo& device, double points);
double px2dp(const DeviceInfo& device, double pixels);
QSizeF getDisplayInch(const DeviceInfo& device);

} // namespace kormela::DpiLib
