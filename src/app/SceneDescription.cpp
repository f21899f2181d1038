/*
 * Turns a request for a scene into the JSON object that the session log stores beside the scene's
 * name. The parameters arrive as std::any, so they are tried against the known types one after
 * another. Effect and modality are added just where they apply, which keeps the entries short.
 */
#include "app/SceneDescription.h"

#include "engine/scenes/SceneManager.h"
#include "kit/routes/CatalogueRoutes.h"
#include "kit/routes/PuzzleRoutes.h"
#include "kit/routes/SettingsRoutes.h"
#include "kit/routes/ShopRoutes.h"

namespace kormela {
namespace {

template <class Value>
QJsonValue orNull(const std::optional<Value>& value)
{
    // An empty optional becomes a JSON null, so its key stays visible in the log.
    return value ? QJsonValue(*value) : QJsonValue();
}

// The pointer form of any_cast gives null unless the stored type matches exactly, so at most one
// branch applies. A new parameter type needs its own branch here to appear in the log.
QJsonValue describeParams(const std::any& params)
{
    if (const auto* puzzle = std::any_cast<ScanwordSceneParams>(&params))
        return QJsonObject{{u"pathToScanword"_qs, orNull(puzzle->pathToScanword)},
                           {u"scanword_id"_qs, orNull(puzzle->scanword_id)}};
    if (const auto* home = std::any_cast<HomeParams>(&params))
        return QJsonObject{{u"scanword_id"_qs, orNull(home->scanword_id)},
                           {u"pathToScanword"_qs, orNull(home->pathToScanword)}};
    if (const auto* settings = std::any_cast<SettingsParams>(&params))
        return QJsonObject{{u"source"_qs, settings->source}};
    if (const auto* shop = std::any_cast<ShopParams>(&params))
        return QJsonObject{{u"source"_qs, shop->source}, {u"isTutorial"_qs, shop->isTutorial}};
    if (const auto* quickBuy = std::any_cast<QuickBuyParams>(&params))
        return QJsonObject{{u"scene"_qs, quickBuy->scene}};
    if (const auto* image = std::any_cast<ZoomImageParams>(&params))
        return QJsonObject{{u"filename"_qs, image->filename}};
    // Inserting an undefined value into a QJsonObject adds no key, so a request with no
    // parameters, or with an unlisted type, is logged without "params".
    return QJsonValue::Undefined;
}

} // namespace

QJsonObject describe(const ui::SceneRequest& request)
{
    QJsonObject options;
    options.insert(u"params", describeParams(request.options.params));
    if (const ui::Effect& effect = request.options.effect; effect.kind != ui::Effect::Kind::None) {
        // Any kind other than None and Fade is logged under the second name, so a new kind needs
        // its own case.
        options[u"effect"] = effect.kind == ui::Effect::Kind::Fade ? u"fade"_qs : u"zoomOutInFade"_qs;
        options[u"time"] = static_cast<qint64>(effect.time.count());
    }
    if (request.isOverlay)
        options[u"isModal"] = request.options.isModal;
    return options;
}

} // namespace kormela
