/// Operations on lists and records. Containers are values here, so copying one, however deep, needs no helper.
#pragma once

#include <QJsonValue>
#include <QString>

#include <algorithm>
#include <iterator>
#include <map>
#include <optional>
#include <ranges>
#include <variant>

namespace kormela::TableEx {

using Key = std::variant<double, QString>;
using Table = std::map<Key, QJsonValue>;

/// A standard map, as opposed to a list.
template <class T>
concept Record = requires
{
    typename T::mapped_type;
};

inline bool isTable(const QJsonValue& value)
{
    return value.isObject() || value.isArray();
}

template <class List>
List reverseTable(List list)
{
    std::ranges::reverse(list);
    return list;
}

std::size_t getCountItems(const std::ranges::sized_range auto& container)
{
    return std::ranges::size(container);
}

/// The position, from 0, of the last equal element.
template <class List>
std::optional<std::size_t> indexOf(const List& list, const auto& value)
{
    const auto found = std::find(list.rbegin(), list.rend(), value);
    return found == list.rend() ? std::nullopt : std::optional<std::size_t>(std::distance(found, list.rend()) - 1);
}

/// The last key whose value is equal.
template <Record Map>
std::optional<typename Map::key_type> indexOf(const Map& record, const auto& value)
{
    std::optional<typename Map::key_type> last;
    for (const auto& [key, entry] : record)
        if (entry == value)
            last = key;
    return last;
}

bool isExistByValue(const auto& container, const auto& value)
{
    return indexOf(container, value).has_value();
}

/// The value is a copy, so that it may be one of the elements.
template <class Container>
Container& removeByValue(Container& container, const auto value)
{
    if constexpr (Record<Container>)
        erase_if(container, [&](const auto& entry) { return entry.second == value; });
    else
        erase(container, value);
    return container;
}

template <std::ranges::range List, class Value>
auto converValuesToKeys(const List& list, const Value& value)
{
    std::map<std::ranges::range_value_t<List>, Value> record;
    for (const auto& element : list)
        record.emplace(element, value);
    return record;
}

/// JSON keys are always texts: those that read as a number become it. An array's keys count from 1.
Table fixIndexTable(const QJsonValue& record);

/// Writes an indented dump to the log.
void print(const QJsonValue& value);

} // namespace kormela::TableEx
