#include "services/content/Loader.h"

#include "base/Constants.h"
#include "base/Deployment.h"
#include "base/Error.h"
#include "model/catalogue/SQLiteHelper.h"
#include "model/settings/ConfigManager.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/FileSystem.h"
#include "platform/Http.h"
#include "platform/NativeUi.h"
#include "services/api/ApiServer.h"
#include "services/content/CatalogFile.h"
#include "services/content/LoaderHost.h"
#include "services/crash/CrashLogs.h"
#include "services/sync/Synchronizer.h"

#include <QDebug>
#include <QRegularExpression>
#include <QScopeGuard>

#include <utility>

namespace kormela {
namespace {

constexpr Milliseconds SALE_LIST_TIMEOUT = 10s;

const File CATALOG{DATABASE_NAME};
const File PENDING_COPY{DATABASE_NAME, Folder::Temporary};
const File VERSION_FILE{VERSION_NAME, Folder::Temporary};
/// A download takes the catalogue's name only once it has proved to be one.
const QString UNCHECKED_NAME = DATABASE_NAME + u".download"_qs;
/// A catalogue that no longer opens may still hold progress, so it is set aside rather than overwritten.
const File DAMAGED_CATALOG{DATABASE_NAME + u".damaged"_qs};

const Alert NO_DATABASE{u"Ошибка загрузки"_qs,
                        u"Не удалось найти базу данных.\nПодключитесь к Wi-Fi и перезапустите приложение."_qs,
                        {u"Закрыть"_qs}};
const Alert DOWNLOAD_FAILED{u"Ошибка загрузки"_qs, u"Не удаётся загрузить базу данных."_qs, {u"ОК"_qs}};
const Alert SYNC_FAILED{u"Синхронизация"_qs,
                        u"Не можем подключиться к серверу для синхронизации прогресса игры. Повторим попытку позже"_qs,
                        {u"Ок"_qs}};

Alert updateFailed(const QString& reason)
{
    QString text = u"Не удалось добавить новые сканворды."_qs;
    if (reason.contains(u"No such file or directory"))
        text += u" Не найдена директория для хранения временных файлов."_qs;
    return {u"Ошибка обновления"_qs, text, {u"Ok"_qs}};
}

/// 0 when the text holds none.
double firstNumber(const QByteArray& text)
{
    static const QRegularExpression number(uR"(-?\d+(\.\d+)?)"_qs);
    return number.match(QString::fromUtf8(text)).captured().toDouble();
}

double localVersion(Catalog& catalog)
{
    if (!SQLiteHelper::dbColumnExists(catalog, u"version"_qs, u"code"_qs))
        return 0;
    return SQLiteHelper::selectInteger(catalog, u"SELECT code FROM version"_qs);
}

} // namespace

void Loader::start()
{
    with_.clock.after(lifetime_, SPLASH_SCREEN_DELAY, [this] {
        if (isCatalogFile(with_.files, CATALOG))
            getVersion();
        else
            getDataBase();
    });
}

void Loader::getVersion()
{
    with_.http.download(lifetime_, {.url = with_.deployment.SERVER_PATH + VERSION_NAME}, VERSION_FILE,
                        [this](const HttpResponse& response) { onVersionEnded(response); });
}

void Loader::getDataBase(Folder dir)
{
    const File download{UNCHECKED_NAME, dir};
    with_.http.download(lifetime_, {.url = with_.deployment.SERVER_PATH + DATABASE_NAME}, download,
                        [this, download](const HttpResponse& response) { onDataBaseEnded(response, download); });
}

void Loader::getSaleFile()
{
    const HttpRequest request{.url = with_.deployment.SERVER_PATH + SCANWORD_SALE_NAME, .timeout = SALE_LIST_TIMEOUT};
    with_.http.download(lifetime_, request, {SCANWORD_SALE_NAME}, [](const HttpResponse& response) {
        if (!response.isOk())
            qWarning() << "Cannot download the sale list:" << response.status << response.errorMessage;
    });
}

void Loader::onVersionEnded(const HttpResponse& response)
{
    openCatalog();
    if (!with_.catalog.isOpen() || !response.isOk()) {
        goHome();
        return;
    }
    if (with_.files.fileIsExists(VERSION_FILE))
        followVersion(firstNumber(with_.files.readFile(VERSION_FILE)));
    else
        goHome();
    checkAppVersion();
}

void Loader::followVersion(double serverVersion)
{
    updateCatalog();
    updateSolvedCount();
    if (localVersion(with_.catalog) < serverVersion)
        getDataBase(Folder::Temporary);
    else if (with_.apiServer.isSingIn())
        startFullSync();
    else
        startPlainSync();
}

void Loader::onDataBaseEnded(const HttpResponse& response, const File& download)
{
    if (response.isError) {
        openCatalog();
        goHome();
        return;
    }
    if (!response.isOk() || !acceptDownload(download)) {
        with_.nativeUi.showAlert(DOWNLOAD_FAILED);
        goHome();
        return;
    }
    openCatalog();
    updateCatalog();
    updateSolvedCount();
    if (with_.apiServer.isSingIn())
        with_.synchronizer.syncFull(lifetime_, [this](const SyncResult&) { goHome(); });
    else
        startPlainSync();
}

bool Loader::acceptDownload(const File& download)
{
    const auto discard = qScopeGuard([&] { with_.files.removeFile(download); });
    if (!isCatalogFile(with_.files, download))
        return false;
    const File target{DATABASE_NAME, download.base};
    if (target == CATALOG)
        with_.files.moveFile(CATALOG, DAMAGED_CATALOG);
    return with_.files.moveFile(download, target);
}

void Loader::openCatalog()
{
    if (with_.catalog.isOpen())
        return;
    SQLiteHelper::setTempDirectory(with_.files, {{}, Folder::Temporary});
    if (!openCatalogFile(with_.catalog, with_.files, CATALOG, Catalog::Role::Main))
        showNoDatabaseAlert();
}

void Loader::updateCatalog()
{
    try {
        if (with_.files.search(PENDING_COPY.name, PENDING_COPY.base))
            mergePendingCopy();
    } catch (const Error& error) {
        const Failure failure = Failure::of(error);
        with_.crashLogs.sendError(u"error update db: "_qs + failure.message, failure.stackTrace);
        with_.nativeUi.showAlert(updateFailed(failure.message));
    }
}

void Loader::mergePendingCopy()
{
    const auto remove = qScopeGuard([this] { with_.files.removeFile(PENDING_COPY); });
    Catalog copy;
    if (openCatalogFile(copy, with_.files, PENDING_COPY, Catalog::Role::UpdateCopy))
        SQLiteHelper::merge(with_.catalog, copy);
}

void Loader::updateSolvedCount()
{
    // A full disk may have kept the column from being added.
    if (!SQLiteHelper::dbColumnExists(with_.catalog, u"scanword"_qs, u"percent"_qs))
        return;
    const auto solved = static_cast<int>(SQLiteHelper::selectInteger(
        with_.catalog, u"SELECT COUNT(*) FROM scanword WHERE percent = ?"_qs, {PERCENT_SOLVED}));
    with_.configManager.load();
    if (with_.configManager.getSolved() < solved)
        with_.configManager.setSolved(solved);
}

void Loader::startFullSync()
{
    with_.synchronizer.initFullSync();
    with_.clock.after(lifetime_, Milliseconds(with_.synchronizer.getMaxTimeSync()) / 2, [this] {
        if (!isAwaited())
            return;
        goHome();
        with_.nativeUi.showAlert(SYNC_FAILED);
    });
    with_.synchronizer.syncFull(lifetime_, [this](const SyncResult& result) {
        if (!isAwaited())
            return;
        if (result.isError)
            with_.nativeUi.showAlert(SYNC_FAILED);
        goHome();
    });
}

void Loader::startPlainSync()
{
    with_.synchronizer.CommentsCount(lifetime_, [this](const SyncResult&) {
        with_.synchronizer.syncMarsk(lifetime_, [this](const SyncResult&) { goHome(); });
    });
}

bool Loader::isAwaited() const
{
    return !isFinished_ && with_.host.isSplashCurrent();
}

void Loader::goHome()
{
    isFinished_ = true;
    if (with_.catalog.isOpen())
        with_.host.goHome();
    else
        showNoDatabaseAlert();
    finished.emit();
}

void Loader::checkAppVersion()
{
    with_.apiServer.getVersion(lifetime_, [this](const std::optional<double>& latest) {
        if (latest && *latest > applicationVersion)
            with_.host.showNewVersion();
    });
}

void Loader::showNoDatabaseAlert()
{
    if (!std::exchange(isNoDatabaseAlertShown_, true))
        with_.nativeUi.showAlert(lifetime_, NO_DATABASE, [this](int) { with_.device.requestExit(); });
}

} // namespace kormela
