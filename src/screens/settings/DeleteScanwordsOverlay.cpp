/*
 * Asks how many of the newest issues to keep, then deletes the folders of older ones that the
 * player has opened. The dialog is stacked from top to bottom, each row placed by the height
 * reached so far. Ок runs through onOk, which checks the number, to deleteAllBut, which picks the
 * folders by a query on the catalogue.
 */
#include "screens/settings/DeleteScanwordsOverlay.h"

#include "base/Constants.h"
#include "engine/Display.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TextBox.h"
#include "model/catalogue/SQLiteHelper.h"
#include "platform/Clock.h"
#include "platform/LegacyFileSystem.h"
#include "platform/NativeUi.h"

namespace kormela::settings {
namespace {

constexpr double WIDTH = CONTENT_WIDTH * 0.9;
constexpr double PADDING = 20;
constexpr double GAP = 10;

void addButton(ui::Group& dialog, const ui::Place& place, const QString& label, std::function<void()> onRelease)
{
    // Laid out at 180 by 50 and then scaled by 2/3, so it appears 120 wide and about 33 high.
    dialog
        .addWidget<ui::Button>(place, {.size = {180, 50},
                                       .cornerRadius = 12,
                                       .fillColor = Color::bytes(53, 167, 232),
                                       .overFillColor = Color::bytes(0, 120, 190),
                                       .label = label,
                                       .fontSize = 20,
                                       .labelColor = WHITE,
                                       .overLabelColor = Color::grey(0.85),
                                       .onRelease = std::move(onRelease)})
        .setScale(2.0 / 3);
}

} // namespace

void DeleteScanwordsOverlay::create(const DeleteScanwordsParams& params)
{
    view().addBackdrop(BLACK.withAlpha(0.6)).onTap([this] { closeOverlay(); });
    addDialog();
    if (params.listener)
        listenerTimer_ = stage().clock().after(*this, 300ms, params.listener);
}

void DeleteScanwordsOverlay::hide(ui::Phase phase)
{
    // Closing within the first 300 ms cancels the listener before it has run.
    if (phase == ui::Phase::Will)
        listenerTimer_.cancel();
}

void DeleteScanwordsOverlay::addDialog()
{
    ui::Group& dialog = view().addGroup(ScreenGeometry::center);
    dialog.setAnchorChildren(true);
    // Keeps a tap on the dialog from reaching the backdrop, which would close the overlay.
    dialog.blockTouches();
    // Starts at PADDING - GAP, which is 10, so that the first row, placed GAP lower, begins at 20,
    // exactly PADDING from the top.
    ui::Rect& panel = dialog.addRect({0, 0, ui::TOP_LEFT}, {WIDTH, PADDING - GAP});
    const auto below = [&dialog](double share) { return ui::Place(WIDTH * share, dialog.height() + GAP, ui::TOP); };
    const ui::TextStyle style{.font = FONT_REGULAR, .color = BLACK, .width = WIDTH, .align = ui::Align::Center};

    dialog.addText(below(0.5), u"Удалить все выпуски сканвордов, кроме"_qs, style);
    field_ = &dialog.addWidget<ui::TextBox>(below(0.5), {.size = {40, 45}, .isNumeric = true, .fontSize = 20});
    field_->setText(u"2"_qs);
    dialog.addText(below(0.5), u"последних"_qs, style);
    // Taken before the first button is added: that button raises the dialog's height, and a place
    // computed afterwards would put the second one a row lower.
    const ui::Place right = below(0.75);
    addButton(dialog, below(0.25), u"Отмена"_qs, [this] { closeOverlay(); });
    addButton(dialog, right, u"Ок"_qs, [this] { onOk(); });
    panel.setHeight(dialog.height() + PADDING);
}

// Empty or non-numeric text and negative numbers leave the dialog open with nothing deleted. 0 is
// accepted and keeps no issue back.
void DeleteScanwordsOverlay::onOk()
{
    bool isNumber = false;
    const qint64 count = field_->text().toLongLong(&isNumber);
    if (!isNumber || count < 0)
        return;
    deleteAllBut(count);
    nativeUi_.showToast(u"Выпуски удалены"_qs);
    closeOverlay();
}

void DeleteScanwordsOverlay::deleteAllBut(qint64 newestCount)
{
    // With series 1 to 5 and a count of 2, OFFSET skips 5 and 4 and leaves 3, 2 and 1. Skipped
    // series count whether opened or not. SQLite allows OFFSET only after a LIMIT, and -1 means no
    // limit. Grouping gives one row for each series, so the path of a single puzzle stands for the
    // folder of them all.
    const QString query = uR"(
        SELECT scanword.path, series.id FROM scanword JOIN series ON series.id = scanword.series_id
        WHERE (scanword.percent IS NOT NULL OR scanword.status != 0)
          AND series.id IN (SELECT id FROM series ORDER BY id DESC LIMIT -1 OFFSET ?)
        GROUP BY scanword.series_id ORDER BY scanword.series_id DESC)"_qs;

    for (const SqlRow& row : SQLiteHelper::execQuery(catalog_, query, {newestCount})) {
        const QString path = row.text(u"path").value_or(QString());
        // Keeps the first part of the path with its slash: "12/a/b" gives "12/". A path without a
        // slash gives an empty string, since indexOf answers -1.
        const QString folder = path.left(path.indexOf(u'/') + 1);
        // These names would mean the root, the current or the parent folder, or none at all, and
        // deleting them would reach far beyond one issue.
        if (!QStringList{{}, u"/"_qs, u"./"_qs, u"../"_qs}.contains(folder))
            legacy::FileSystem(files_).deleteFolder(folder);
    }
}

} // namespace kormela::settings
