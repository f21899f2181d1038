/*
 * Serves configuration values from a local JSON file. `fetch` loads the file into `values_`, and
 * the getters read only that copy, so edits show after the next successful fetch, without a
 * restart.
 */
#include "desktop/standins/RemoteConfigStandIn.h"

#include "base/Json.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"

#include <utility>

namespace kormela {
namespace {

const File VALUES{u"remote_config.json"_qs, Folder::ApplicationSupport};

} // namespace

void RemoteConfigStandIn::init()
{
    // An existing file is left alone, which keeps values edited by hand.
    if (!files_.fileIsExists(VALUES))
        files_.saveToFile(VALUES, "{}\n");
}

Handle RemoteConfigStandIn::fetch(Owner owner, Callback onEnded)
{
    return clock_.after(lifetime_, 0ms, [this, onEnded = guarded(std::move(owner), std::move(onEnded))]() mutable {
        const QJsonValue stored = json::decode(files_.readFile(VALUES));
        if (stored.isObject())
            values_ = stored.toObject();
        // The argument tells of an error: true for a file that is no object, in which case the
        // earlier values stay in use.
        onEnded(!stored.isObject());
    });
}

std::optional<QString> RemoteConfigStandIn::getString(const QString& key) const
{
    const QJsonValue value = values_[key];
    if (value.isBool())
        return value.toBool() ? u"true"_qs : u"false"_qs;
    return json::toText(value);
}

std::optional<int> RemoteConfigStandIn::getInteger(const QString& key) const
{
    return json::toInt(values_[key]);
}

} // namespace kormela
