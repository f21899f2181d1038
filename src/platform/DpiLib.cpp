/*
 * Answers the screen's density and uses it to convert between points, pixels, content units and
 * inches. The simulator has a fixed density and Android reports its own, while on iOS it is looked
 * up in a table by hardware identifier. All conversions go through `density`, so a changed table
 * entry moves each of their results.
 */
#include "platform/DpiLib.h"

#include "platform/Device.h"
#include "platform/ScreenGeometry.h"

#include <QList>
#include <QMap>
#include <QRegularExpression>

namespace kormela::DpiLib {
namespace {

/// At this density a point is a pixel.
constexpr double BASE_DENSITY = 160;
constexpr int SIMULATOR_DENSITY = 300;
constexpr int UNKNOWN_MODEL_DENSITY = 326;
constexpr int UNKNOWN_VERSION_DENSITY = 163;

/// A row for each major version of the hardware and in it an entry for each minor one, both counted from 1.
using DensityTable = QList<QList<int>>;

const QMap<QString, DensityTable> IOS_DENSITIES{
    {u"iPhone"_qs,
     {{163, 163},
      {163},
      {326, 326, 326},
      {326},
      {326, 326, 326, 326},
      {326, 326},
      {401, 326},
      {326, 401, 326, 326},
      {326, 401, 326, 401},
      {326, 401, 458, 326, 401, 458},
      {458, 458, 458, 458, 458, 458, 458, 326},
      {326, 458, 458, 458, 458}}},
    {u"iPod"_qs, {{163}, {163}, {163}, {326}, {326}, {326}, {326}}},
    {u"iPad"_qs,
     {{132},
      {132, 132, 132, 132, 163, 163, 163},
      {264, 264, 326, 264, 264, 264},
      {264, 264, 264, 326, 326, 326, 326, 326, 326},
      {132, 132, 264, 264},
      QList<int>(14, 264),
      QList<int>(12, 264)}},
};

int iosDensity(const DeviceInfo& device)
{
    const QRegularExpression identifier(QRegularExpression::escape(device.model) + uR"((\d+),(\d+))"_qs);
    const QRegularExpressionMatch version = identifier.match(device.architectureInfo);
    if (!version.hasMatch())
        return UNKNOWN_VERSION_DENSITY;
    const auto table = IOS_DENSITIES.find(device.model);
    // Only an identifier with a readable version gets this far, so 326 stands for a model that has
    // no table.
    if (table == IOS_DENSITIES.end())
        return UNKNOWN_MODEL_DENSITY;
    // Versions count from 1 and lists from 0: "iPhone10,3" reads row 9, entry 2, which is 458. A
    // missing row yields an empty list and then, like a missing entry, 163.
    return table->value(version.captured(1).toInt() - 1)
        .value(version.captured(2).toInt() - 1, UNKNOWN_VERSION_DENSITY);
}

} // namespace

int density(const DeviceInfo& device)
{
    if (device.isSimulator())
        return SIMULATOR_DENSITY;
    return device.isIos() ? iosDensity(device) : device.androidDisplayApproximateDpi;
}

double dpi(const DeviceInfo& device, double points)
{
    return dp2px(device, points) / ScreenGeometry::of(device).pixelsPerUnit;
}

double dp2px(const DeviceInfo& device, double points)
{
    // At a density of 320, 10 points are 10 * 320 / 160 = 20 pixels.
    return points * density(device) / BASE_DENSITY;
}

double px2dp(const DeviceInfo& device, double pixels)
{
    return pixels * BASE_DENSITY / density(device);
}

QSizeF getDisplayInch(const DeviceInfo& device)
{
    return QSizeF(device.screenPixels) / density(device);
}

} // namespace kormela::DpiLib
