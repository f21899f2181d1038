/// Calls something whose failure must not reach the caller, such as another party's client.
#pragma once

#include <QDebug>

#include <exception>

namespace kormela {

/// False when the call raised; the failure is printed and goes no further.
template <class Call>
bool protectedCall(Call&& call)
{
    try {
        call();
        return true;
    } catch (const std::exception& exception) {
        qWarning() << "Ignored:" << exception.what();
        return false;
    }
}

} // namespace kormela
