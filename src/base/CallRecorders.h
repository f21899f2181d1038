/// Replacements for an operation, with which a self-check sees whether and how it is called.
#pragma once

#include <QString>

#include <concepts>
#include <map>
#include <tuple>
#include <utility>

namespace kormela {

/// By operation: absent until it is called, then whether its last call had the expected arguments.
using CallMarks = std::map<QString, bool>;

/// An operation that always answers `value`.
auto newResultFunc(auto value)
{
    return [value = std::move(value)](const auto&...) { return value; };
}

/// An operation that marks its calls under `name` and answers `result()`. An expectation that can be called, such as
/// an assertion, is applied to the argument at its position; any other must equal it.
template <class... Expectations, class Result = void (*)()>
auto newCheckFunc(
    CallMarks& marks, QString name, std::tuple<Expectations...> expectations, Result result = [] {})
{
    return [&marks, name = std::move(name), expectations = std::move(expectations), result](const auto&... arguments) {
        const auto meets = []<class Expected, class Argument>(const Expected& expected, const Argument& argument) {
            if constexpr (std::invocable<const Expected&, const Argument&>) {
                expected(argument);
                return true;
            } else {
                return expected == argument;
            }
        };
        const auto given = std::tie(arguments...);
        const auto meetsAll = [&]<std::size_t... Index>(std::index_sequence<Index...>)
        {
            return (meets(std::get<Index>(expectations), std::get<Index>(given)) && ...);
        };
        // The call counts even when an assertion raises.
        marks[name] = true;
        marks[name] = meetsAll(std::index_sequence_for<Expectations...>());
        return result();
    };
}

} // namespace kormela
