/*
 * Builds the groups of the settings screen anew on each call, in the order written here. The
 * entries give just an id and a label, so each item is a check box by the default of its type and
 * stores 1 or 0. The ids tie a row to its accessors and must change together with them.
 */
#include "model/settings/SettingsList.h"

namespace kormela {

SettingsGroups SettingsList()
{
    return {
        {u"GroupGeneral"_qs,
         u"Общее"_qs,
         {{.id = u"AutoOffDisplay"_qs, .label = u"Выключать экран автоматически"_qs},
          {.id = u"Joke"_qs, .label = u"Показывать время от времени анекдоты"_qs},
          {.id = u"Notifications"_qs, .label = u"Получать уведомления"_qs}}},
        {u"GroupMechanics"_qs,
         u"Механика на сканвордной сетке"_qs,
         {{.id = u"Autoaim"_qs, .label = u"Переходить на следующее слово при правильном ответе"_qs},
          {.id = u"MoveGrid"_qs, .label = u"Перемещать сканворд по мере ввода букв"_qs}}},
        {u"GroupNotifications"_qs,
         u"Уведомления"_qs,
         {{.id = u"Vibrator"_qs, .label = u"Вибрировать при правильном ответе"_qs},
          {.id = u"PopupPercent"_qs, .label = u"Уведомлять о проценте разгаданного сканворда"_qs},
          {.id = u"Sound"_qs, .label = u"Включить звуки в игре"_qs},
          {.id = u"Alert"_qs, .label = u"Уведомлять о правильном ответе"_qs}}},
    };
}

} // namespace kormela
