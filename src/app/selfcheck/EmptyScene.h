/// A scene that shows nothing, for checks that must leave the scene they are on.
#pragma once

#include "engine/scenes/Scene.h"

namespace kormela::selfcheck {

class EmptyScene final : public ui::Scene<> {
public:
    static constexpr ui::Route<> ROUTE{"EmptyScene"};

private:
    void create(const ui::NoParams&) override {}
};

} // namespace kormela::selfcheck
