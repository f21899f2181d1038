/*
 * Assembles the game with its desktop services and passes outside events to it. Construction
 * settles the data folder, starts a local server unless a deployment is given, and builds the
 * parts; the app itself runs only from start. Keys and system events are emitted as the loop's
 * signals inside its dispatch. The accessors lend references that last as long as the host.
 */
#include "desktop/Host.h"

#include "app/App.h"
#include "app/selfcheck/SelfCheck.h"
#include "desktop/BackgroundWork.h"
#include "desktop/DesktopAudio.h"
#include "desktop/DesktopDeveloperTools.h"
#include "desktop/DesktopDevice.h"
#include "desktop/DesktopHttp.h"
#include "desktop/DesktopZip.h"
#include "desktop/Options.h"
#include "desktop/StageUi.h"
#include "desktop/TcpProbe.h"
#include "desktop/standins/AdsStandIn.h"
#include "desktop/standins/PortraitHttp.h"
#include "desktop/standins/StandIns.h"
#include "engine/Stage.h"
#include "platform/EventLoop.h"
#include "platform/FileSystem.h"
#include "server/LocalServer.h"

#include <QCoreApplication>

#include <malloc.h>

namespace kormela {
namespace {

QString resourceFolder()
{
    // Found from the program's own folder, so the working directory does not matter.
    return QCoreApplication::applicationDirPath() + u"/../share/resources"_qs;
}

/// Keeps the self-check mode away from the player's progress and account.
Options withOwnFolderForSelfCheck(Options options)
{
    // Asked with the folder as given, before it is changed. This file system is temporary; Parts
    // makes the lasting one with the resulting folder.
    const FileSystem files(options.dataFolder, resourceFolder());
    if (selfcheck::SelfCheck::isRequested(options.deployment.value_or(Deployment()), files))
        options.dataFolder += u"/self-check"_qs;
    return options;
}

/// Left alone, glibc raises this limit to the largest picture freed so far, and pictures then pit the heap with holes.
void returnLargeBlocksToTheSystem()
{
    // Setting the limit at all stops glibc from adjusting it.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
}

std::unique_ptr<LocalServer> startServerUnlessDeployed(const Options& options)
{
    if (options.deployment)
        return nullptr;
    return std::make_unique<LocalServer>(LocalServer::Options{.dataFolder = options.dataFolder + u"/server"_qs,
                                                              .preferredPort = LocalServer::DEFAULT_PORT});
}

Deployment deploymentOf(const Options& options, const LocalServer* server)
{
    Deployment deployment = options.deployment.value_or(Deployment());
    // There is a server only when no deployment was given, so given addresses are not overwritten.
    if (server)
        server->fillAddresses(deployment);
    return deployment;
}

} // namespace

// Members are built in the order of declaration and destroyed in reverse, so each has to stand
// below whatever it is built from: the deployment needs the server's addresses, and the stage
// needs the device's screen. At the end the app goes first, and the unpacker and the network go
// before the work and files that they refer to.
struct Host::Parts {
    Parts(const Options& options, EventLoop& loop, Clock& clock)
        : files(options.dataFolder, resourceFolder()), server(startServerUnlessDeployed(options)),
          deployment(deploymentOf(options, server.get())), preferences(files),
          device(options, deployment, files, clock), network(loop, clock, files, work), http(network, clock, files),
          probe(deployment.PROBE_ADDRESS), zip(loop, files, work), audio(files),
          stage(loop, clock, files, ScreenGeometry::of(device.info())), nativeUi(stage),
          standIns({files, clock, nativeUi}, deployment, device),
          ads({files, clock, nativeUi}, stage, device, preferences), developerTools({files, clock, nativeUi}),
          app({loop, clock, device, files, preferences, http, probe, zip, audio, nativeUi, standIns.phoneServices(ads)},
              deployment, stage)
    {}

    FileSystem files;
    std::unique_ptr<LocalServer> server;
    const Deployment deployment;
    Preferences preferences;
    DesktopDevice device;
    BackgroundWork work;
    DesktopHttp network;
    // Wraps the network; the app is given this one.
    PortraitHttp http;
    TcpProbe probe;
    DesktopZip zip;
    DesktopAudio audio;
    ui::Stage stage;
    StageUi nativeUi;
    StandIns standIns;
    AdsStandIn ads;
    DesktopDeveloperTools developerTools;
    App app;
};

// Starting from a resume means that a first report of an ordinary window state tells the game
// nothing new.
Host::Host(const Options& options, EventLoop& loop, Clock& clock)
    : parts_(std::make_unique<Parts>(withOwnFolderForSelfCheck(options), loop, clock)), loop_(loop),
      lastEvent_(SystemEvent::ApplicationResume)
{
    returnLargeBlocksToTheSystem();
}

Host::~Host() = default;

void Host::start()
{
    loop_.dispatch([this] { parts_->app.start(parts_->developerTools); });
}

void Host::pressKey(const QString& keyName)
{
    loop_.dispatch([&] {
        // Any key is used up by an open alert, or else by a full-screen ad, before the game sees
        // it. One press closes at most one of them.
        if (parts_->nativeUi.dismissAlert() || parts_->ads.closeFullScreenAd())
            return;
        for (const auto phase : {KeyEvent::Phase::Down, KeyEvent::Phase::Up}) {
            KeyEvent event{keyName, phase};
            loop_.key.emit(event);
        }
    });
}

void Host::send(SystemEvent event)
{
    // Nothing follows an exit. From the start, resume, suspend, suspend, exit, resume reaches the
    // game as suspend, exit.
    if (lastEvent_ == event || lastEvent_ == SystemEvent::ApplicationExit)
        return;
    // Stored before the signal, so a handler that sends the same event again is ignored.
    lastEvent_ = event;
    stage().touches().cancelAll();
    loop_.dispatch([&] { loop_.system.emit(event); });
}

ui::Stage& Host::stage() const
{
    return parts_->stage;
}

DesktopDevice& Host::device() const
{
    return parts_->device;
}

DesktopDeveloperTools& Host::developerTools() const
{
    return parts_->developerTools;
}

StageUi& Host::nativeUi() const
{
    return parts_->nativeUi;
}

StandIns& Host::standIns() const
{
    return parts_->standIns;
}

BackgroundWork& Host::work() const
{
    return parts_->work;
}

App& Host::app() const
{
    return parts_->app;
}

} // namespace kormela
