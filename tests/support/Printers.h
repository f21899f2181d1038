/// Lets failed expectations show Qt's values readably.
#pragma once

#include <QByteArray>
#include <QDebug>
#include <QJsonArray>
#include <QJsonObject>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <concepts>
#include <ostream>

// Exact types only, so that the template below does not compete for other types. These functions
// stay in the global namespace with Qt's types, where argument-dependent lookup finds them from
// inside GoogleTest.
template <class T>
concept PrintedByQt = std::same_as<T, QJsonValue> || std::same_as<T, QJsonObject> || std::same_as<T, QJsonArray> ||
    std::same_as<T, QPointF> || std::same_as<T, QRectF> || std::same_as<T, QSizeF>;

template <PrintedByQt T>
std::ostream& operator<<(std::ostream& out, const T& value)
{
    return out << QDebug::toString(value).toStdString();
}

inline std::ostream& operator<<(std::ostream& out, const QString& text)
{
    return out << text.toStdString();
}

// GoogleTest would otherwise treat the text as a container and list its characters. The quotes
// make empty text and outer spaces visible.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text << '"';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << '"' << bytes.toStdString() << '"';
}

inline void PrintTo(const QJsonObject& object, std::ostream* out)
{
    *out << object;
}

inline void PrintTo(const QJsonArray& array, std::ostream* out)
{
    *out << array;
}
