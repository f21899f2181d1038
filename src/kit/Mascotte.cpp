/*
 * Cuts a sheet of 2500 by 750 into thirty frames of 250 by 250 and plays one of three named
 * sequences from it.
 */
#include "kit/Mascotte.h"

namespace kormela {
namespace {

constexpr QSizeF SHEET_SIZE{2500, 750};
constexpr QSizeF FRAME_SIZE{250, 250};
constexpr int FRAME_COUNT = 30;
constexpr Milliseconds PASS_TIME = 1700ms;
const QString FIRST_SEQUENCE = u"anim_1"_qs;

} // namespace

Mascotte::Mascotte(ui::Stage& stage, const QString& file)
    : Sprite(stage, {file, SHEET_SIZE, FRAME_SIZE, FRAME_COUNT},
             {{FIRST_SEQUENCE, 1, 9, PASS_TIME}, {u"anim_2"_qs, 11, 20, PASS_TIME}, {u"anim_3"_qs, 21, 10, PASS_TIME}})
{}

void Mascotte::play(const QString& sequence)
{
    setSequence(sequence.isEmpty() ? FIRST_SEQUENCE : sequence);
    // The qualifier matters: a plain play() would call this method again without end.
    Sprite::play();
}

} // namespace kormela
