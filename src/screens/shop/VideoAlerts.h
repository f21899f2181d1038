/// The alerts about rewarded videos that the shop and quick buy share.
#pragma once

#include "platform/NativeUi.h"

namespace kormela::shop {

inline const Alert VIDEO_QUESTION{
    u"Рекламная пауза"_qs,
    u"Посмотреть рекламное видео и получить подсказки? Внимание! Есть звуковое сопровождение."_qs,
    {u"Да"_qs, u"Нет"_qs}};
inline constexpr int WATCH_VIDEO_BUTTON = 0;

inline const Alert VIDEO_NOT_AVAILABLE{
    u"Ошибка"_qs, u"К сожалению, видео временно недоступно. Попробуйте позже"_qs, {u"Ок"_qs}};

} // namespace kormela::shop
