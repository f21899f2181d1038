/// Lets the player choose which puzzles the home screen shows.
#pragma once

#include "engine/scenes/Scene.h"
#include "kit/routes/CatalogueRoutes.h"

#include <QRectF>

namespace kormela::catalogue {

class FilterOverlay final : public ui::Scene<FilterParams> {
    void create(const FilterParams& params) override;
    void addRow(const QString& name, const QRectF& row);
    void addCloseButton(const QRectF& panel);
    void choose(const QString& name);
};

} // namespace kormela::catalogue
