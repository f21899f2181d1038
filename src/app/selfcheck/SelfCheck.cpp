#include "app/selfcheck/SelfCheck.h"

#include "app/Services.h"
#include "app/selfcheck/EmptyScene.h"
#include "app/selfcheck/checks/Modules.h"
#include "base/Constants.h"
#include "engine/scenes/SceneManager.h"
#include "platform/FileSystem.h"
#include "platform/Zip.h"
#include "services/content/CatalogFile.h"

#include <QDebug>

namespace kormela::selfcheck {
namespace {

const File SAMPLE_FOLDER = resource(u"Tests/.Sample"_qs);

void giveUp(const QString& reason)
{
    qCritical() << "Error!";
    Log::error(reason);
}

} // namespace

bool SelfCheck::isRequested(const Deployment& deployment, const FileSystem& files)
{
    return deployment.RUN_TESTS || Manager::isNeedRunTests(files);
}

SelfCheck::SelfCheck(Services& services, ui::SceneManager& scenes, DeveloperTools& tools)
    : with_(services), manager_({with_.loop, with_.clock, with_.device, with_.files, with_.http, tools})
{
    scenes.add(EmptyScene::ROUTE, [] { return std::make_unique<EmptyScene>(); });
}

void SelfCheck::start()
{
    if (manager_.isFirstTest())
        installSample();
    else
        runChecks();
}

void SelfCheck::installSample()
{
    if (with_.files.copyFile(SAMPLE_FOLDER / DATABASE_NAME, {DATABASE_NAME}, true) != FileSystem::CopyResult::Copied)
        return giveUp(u"Cannot copy the sample catalogue."_qs);

    const bool isBivoro = with_.deployment.edition() == Edition::Bivoro;
    const File archive = SAMPLE_FOLDER / (isBivoro ? u"series_bivoro.zip"_qs : u"series_scanword.zip"_qs);
    with_.zip.uncompress(lifetime_, {.archive = archive}, [this](const UnzipResult& result) {
        if (result.isError)
            giveUp(result.errorMessage);
        else
            runChecks();
    });
}

void SelfCheck::runChecks()
{
    if (!openCatalogFile(with_.catalog, with_.files, {DATABASE_NAME}, Catalog::Role::Main))
        return giveUp(u"Cannot open the copy of the sample catalogue."_qs);
    manager_.run({.indexTests = IndexCreator::create({u"Tests/"_qs, u"Libs/Tests/"_qs}, registeredModules(with_)),
                  .isShowReport = true,
                  .tags = {u"withoutComments"_qs, u"withoutRevardVideoHint"_qs, u"serverLogsOff"_qs}});
}

} // namespace kormela::selfcheck
