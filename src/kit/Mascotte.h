/// An animated mascot with the three looping sequences "anim_1", "anim_2" and "anim_3".
#pragma once

#include "engine/display/Image.h"

namespace kormela {

class Mascotte : public ui::Sprite {
public:
    /// `file` is a resource with thirty square frames, ten to a row.
    Mascotte(ui::Stage& stage, const QString& file);

    /// Selects the sequence, by default the first, and starts it.
    void play(const QString& sequence = {});
    void setPose(int frame) { setFrame(frame); }
    ui::Sprite& getSprite() { return *this; }
};

} // namespace kormela
