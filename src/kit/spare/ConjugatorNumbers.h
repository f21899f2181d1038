/// Puts a small count before the Russian noun form that goes with it.
#pragma once

#include "base/Text.h"

#include <QString>

namespace kormela::spare::conjugatorNumbers {

/// Right only up to 20; `getNumEnding` knows the rule for 21, 22 and the like.
inline QString getStringCountItems(qint64 count, const PluralForms& forms)
{
    const QString& noun = count == 1 ? forms.one : count >= 2 && count <= 4 ? forms.few : forms.many;
    return QString::number(count) + u' ' + noun;
}

} // namespace kormela::spare::conjugatorNumbers
