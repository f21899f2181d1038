/// What the player calls each filter.
#pragma once

#include <QHash>
#include <QString>

namespace kormela::catalogue {

inline const QHash<QString, QString> FiltersLabels{
    {u"all"_qs, u"Все"_qs},         {u"new"_qs, u"Новое"_qs},
    {u"began"_qs, u"Начатое"_qs},   {u"new_began"_qs, u"Начатое и новое"_qs},
    {u"ended"_qs, u"Разгадано"_qs}, {u"withoutDeleted"_qs, u"Без удалённых"_qs},
};

} // namespace kormela::catalogue
