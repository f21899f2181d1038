/*
 * Shows the catalogue's filters as a panel with one row for each name and marks the active one. A
 * press on the radio button or on the label beside it ends in choose, which passes the name to the
 * callback from the parameters. The close button leaves without choosing anything.
 */
#include "screens/catalogue/filter/FilterOverlay.h"

#include "base/ProtectedCall.h"
#include "engine/Display.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Switch.h"
#include "kit/Func.h"
#include "kit/navigation/Wait.h"
#include "screens/catalogue/filter/FiltersLabels.h"

namespace kormela::catalogue {

void FilterOverlay::create(const FilterParams& params)
{
    constexpr double SIDE_MARGIN = 48;
    constexpr double ROW_HEIGHT = 32;
    constexpr double PADDING = 8;

    view().addBackdrop(BLACK.withAlpha(0.3));
    // The panel grows with the list: five filters give 5 * 32 + 2 * 8 = 176.
    const QSizeF size(CONTENT_WIDTH - 2 * SIDE_MARGIN,
                      ROW_HEIGHT * static_cast<double>(params.filterList.size()) + 2 * PADDING);
    const QRectF panel = view().addImage(ScreenGeometry::center, u"Images/filter_fon.png"_qs, size).bounds();
    // One rectangle serves all rows: it starts below the padding and moves down by a row after
    // each name.
    QRectF row(panel.topLeft() + QPointF(0, PADDING), QSizeF(panel.width(), ROW_HEIGHT));
    for (const QString& name : params.filterList) {
        addRow(name, row);
        row.translate(0, ROW_HEIGHT);
    }
    addCloseButton(panel);
}

// A row is two widgets, a radio button and a wide label button, so that the text can be pressed
// too.
void FilterOverlay::addRow(const QString& name, const QRectF& row)
{
    // The 70 units kept back make room for the radio button. Its point is half the label plus 15
    // left of the middle, which is 20 from the row's left edge at any width: for a row of 224, 112
    // - (77 + 15) = 20.
    const QSizeF labelSize(row.width() - 70, 27);
    auto& radio =
        view().addWidget<ui::Switch>(row.center() - QPointF(labelSize.width() / 2 + 15, 0),
                                     {.style = ui::Switch::Style::Radio,
                                      .size = {22, 22},
                                      .isOn = name == params().activeFilter,
                                      .sheet = ui::ImageSheet(u"Images/filter_off-on.png"_qs, {132, 66}, {66, 66}, 2),
                                      .onPress = [this, name](bool) { choose(name); }});
    // The fill is almost invisible at rest and shows as a light veil while the label is pressed.
    view().addWidget<ui::Button>(row.center(), {.size = labelSize,
                                                .cornerRadius = 15,
                                                .fillColor = WHITE.withAlpha(0.01),
                                                .overFillColor = WHITE.withAlpha(0.2),
                                                .label = FiltersLabels.value(name),
                                                .fontSize = 16,
                                                .labelAlign = ui::Align::Left,
                                                .onRelease = [this, name, &radio] {
                                                    // The label is a separate widget, so the radio
                                                    // button has to be switched on by hand. Holding it
                                                    // by reference relies on both widgets living in the
                                                    // same view.
                                                    radio.setOn(true);
                                                    choose(name);
                                                }});
}

void FilterOverlay::addCloseButton(const QRectF& panel)
{
    // The button scales with the panel: a width of 224 gives a side of 22.4, placed one side in
    // from the right and one down from the top.
    const double side = panel.width() / 10;
    view().addWidget<ui::Button>(panel.topRight() + QPointF(-side, side),
                                 {.id = u"filter:closeButton"_qs,
                                  .size = {side, side},
                                  .defaultFile = u"Images/filter_close.png"_qs,
                                  .onEvent = [](const ui::TouchEvent& event) { func::scaleButton(event); },
                                  .onRelease = [this] { closeOverlay(); }});
}

void FilterOverlay::choose(const QString& name)
{
    // The callback and the name are captured by value, so the function does not depend on this
    // overlay or its parameters when it runs.
    func::showOverlay(navigator(), params().parent, [onSelectFilter = params().onSelectFilter, name] {
        protectedCall([&] { onSelectFilter(name); });
    });
}

} // namespace kormela::catalogue
