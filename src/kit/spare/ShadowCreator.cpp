/*
 * Casts shadows and carries them through the application's life cycle: a suspension erases them,
 * and a resume casts them again after a delay. Creation and rebuilding share one path, which takes
 * the object's old entry out of the registry and adds it again after casting. The registry holds
 * only weak references, so entries expire with their shadows.
 */
#include "kit/spare/ShadowCreator.h"

#include "base/ProtectedCall.h"
#include "engine/display/DisplayObject.h"
#include "platform/Clock.h"
#include "platform/EventLoop.h"
#include "platform/Preferences.h"

#include <QDebug>

#include <map>

namespace kormela::spare {
namespace {

constexpr Milliseconds REBUILD_DELAY = 200ms;

const std::map<SystemEvent, const char*> EVENT_TYPES{{SystemEvent::ApplicationSuspend, "applicationSuspend"},
                                                     {SystemEvent::ApplicationResume, "applicationResume"},
                                                     {SystemEvent::ApplicationExit, "applicationExit"}};

} // namespace

ShadowCreator::ShadowCreator(EventLoop& loop, Clock& clock, const Preferences& preferences)
    : clock_(clock), preferences_(preferences)
{
    loop.system.connect(lifetime_, [this](SystemEvent event) { onSystemEvent(event); });
}

DropShadow& ShadowCreator::create(ui::DisplayObject& object, double blurSize, double sigma)
{
    const std::shared_ptr<DropShadow> shadow = blankShadowOf(object);
    shadow->blurSize_ = blurSize;
    shadow->sigma_ = sigma;
    // With shadows off the caller still gets a usable object, but it is not registered, so a later
    // resume does not cast it.
    if (getShadows()) {
        shadow->cast();
        registry_.push_back(shadow);
    }
    return *shadow;
}

bool ShadowCreator::getShadows() const
{
    return preferences_.value(PREFERENCE_SHADOWS).toInt(1) == 1;
}

std::shared_ptr<DropShadow> ShadowCreator::blankShadowOf(ui::DisplayObject& object)
{
    std::shared_ptr<DropShadow> shadow;
    std::erase_if(registry_, [&](const auto& entry) {
        const auto registered = entry.lock();
        if (registered && &registered->object_ == &object)
            shadow = registered;
        // Drops expired entries in the same pass, and the match too, because create adds it again
        // and would otherwise leave it twice.
        return !registered || registered == shadow;
    });
    if (shadow) {
        shadow->erase();
        return shadow;
    }
    shadow = std::make_shared<DropShadow>(DropShadow(object));
    // The callback's copy of the pointer keeps the shadow alive after create returns its
    // reference.
    object.onRemoved([shadow] { shadow->erase(); });
    return shadow;
}

void ShadowCreator::onSystemEvent(SystemEvent event)
{
    qInfo() << EVENT_TYPES.at(event);
    // A suspension within the delay calls off the rebuild still waiting.
    pendingRebuild_.cancel();
    if (event == SystemEvent::ApplicationResume) {
        pendingRebuild_ = clock_.after(lifetime_, REBUILD_DELAY, [this] { rebuild(); });
    } else if (event == SystemEvent::ApplicationSuspend) {
        for (const auto& entry : registry_)
            if (const auto shadow = entry.lock())
                shadow->erase();
    }
}

void ShadowCreator::rebuild()
{
    // Walks a copy, because create removes and appends registry entries during the loop.
    for (const auto& entry : std::vector(registry_)) {
        if (const auto shadow = entry.lock()) {
            protectedCall([&] {
                create(shadow->object_, shadow->blurSize_, shadow->sigma_);
                // Casting has brought the object to the front. It goes back first and the shadow
                // second, so the shadow ends up behind it.
                shadow->object_.toBack();
                shadow->shadowToBack();
            });
        }
    }
}

} // namespace kormela::spare
