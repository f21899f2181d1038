/// Runs the stage's animations, one step per frame.
#pragma once

#include "base/Handle.h"
#include "base/Lifetime.h"
#include "engine/Transition.h"

#include <memory>
#include <vector>

namespace kormela::ui {

class DisplayObject;
class Stage;

class Transitions {
public:
    explicit Transitions(Stage& stage) : stage_(stage) {}

    /// From the object's values to the given ones. It ends silently when the object is removed.
    Handle to(DisplayObject& object, Transition transition);
    /// From the given values, which are set at once, to the object's present ones.
    Handle from(DisplayObject& object, Transition transition);
    /// Reports eased progress from 0 to 1; of `timing` only the times, the easing and the callback count.
    Handle animate(Owner owner, Transition timing, std::function<void(double)> onProgress);

    /// Stops every transition of the object where it stands.
    void cancel(const DisplayObject& object);

    /// Called by the stage. Answers whether another frame is needed.
    bool advance();

private:
    struct Animation;
    Handle start(const std::shared_ptr<Animation>& animation);
    void begin(Animation& animation);
    void step(Animation& animation) const;

    Stage& stage_;
    std::vector<std::shared_ptr<Animation>> animations_;
};

} // namespace kormela::ui
