/*
 * Gives each question as two lines of words, with the stressed words in red.
 */
#include "model/win/WinQuestionOptions.h"

namespace kormela {

std::vector<TitleLine> winQuestionOptions(PollMode mode)
{
    constexpr Color RED{1, 0, 0};
    // The negative rotation tilts "НЕ" counterclockwise by 18 degrees.
    if (mode == PollMode::Worst)
        return {TitleLine{{u"ОТМЕТЬТЕ"_qs}, {u"САМЫЙ"_qs}},
                TitleLine{{u"НЕ"_qs, RED, 16, -18}, {u"ИНТЕРЕСНЫЙ"_qs}, {u"ОТВЕТ"_qs}}};
    return {TitleLine{{u"ОТМЕТЬТЕ"_qs}, {u"САМЫЙ"_qs, RED, 18}}, TitleLine{{u"ИНТЕРЕСНЫЙ"_qs, RED, 18}, {u"ОТВЕТ"_qs}}};
}

} // namespace kormela
