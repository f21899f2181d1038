/*
 * Downloads the archive of a series to the temporary folder, unpacks it and tells the listener how
 * it went. start and retry both go through stop, so one attempt at most reports its progress and
 * outcome. Unpacking is bound to the object and not to the attempt, which is why it still finishes
 * after stop.
 */
#include "screens/catalogue/browser/SeriesDownload.h"

#include "base/Constants.h"
#include "base/Deployment.h"
#include "platform/FileSystem.h"
#include "platform/Http.h"
#include "platform/Preferences.h"
#include "platform/Zip.h"
#include "services/store/ShopManager.h"

#include <QStringList>

#include <algorithm>

namespace kormela::catalogue {
namespace {

File archiveOf(const SeriesRow& series)
{
    return {series.source, Folder::Temporary};
}

// 300 of 1200 bytes give 0.25. An unknown or zero length gives 0, which also avoids a division by
// zero, and the cap holds when more arrives than was estimated.
double fractionOf(const DownloadProgress& progress)
{
    const qint64 length = progress.bytesEstimated.value_or(0);
    return length > 0 ? std::min(1.0, static_cast<double>(progress.bytesTransferred) / length) : 0;
}

} // namespace

// The game's own names count only as the first step of the path, so "logs/1.txt" is refused, while
// a "logs" folder deeper down is no reason to refuse. Save files are refused by their last step,
// at any depth.
bool mayComeFromArchive(const QString& entry)
{
    const QStringList steps = entry.split(u'/');
    const QStringList ownNames{CONFIG_NAME,         SCANWORD_SALE_NAME,   SHOP_CACHE_NAME,
                               GPGS_AVATAR_NAME,    GPGS_RATING_FILENAME, PREFERENCE_REMOVE_AD,
                               u"first_session"_qs, u"logs"_qs,           u"questionnaire"_qs};
    const QStringList saveNames{SCANWORD_SAVE_NAME, SCANWORD_SAVE_NAME_V2};
    // Some phones do not tell capitals from small letters, and the catalogue has journals beside it.
    return !ownNames.contains(steps.first(), Qt::CaseInsensitive) &&
           !steps.first().startsWith(DATABASE_NAME, Qt::CaseInsensitive) &&
           !saveNames.contains(steps.last(), Qt::CaseInsensitive);
}

SeriesDownload::SeriesDownload(Http& http, Zip& zip, FileSystem& files, const Deployment& deployment, Listener listener)
    : http_(http), zip_(zip), files_(files), deployment_(deployment), listener_(std::move(listener))
{}

void SeriesDownload::start(const SeriesRow& series)
{
    series_ = series;
    retry();
}

// Does nothing before the first start. It repeats the series given last, even after stop.
void SeriesDownload::retry()
{
    if (!series_)
        return;
    stop();
    // The series is copied, so the archive that gets unpacked is the one requested here, whatever
    // series_ holds by then.
    const auto onEnded = [this, series = *series_](const HttpResponse& response) {
        if (!response.isOk())
            return listener_.onEnded(Outcome::NetworkError);
        listener_.onProgress(1);
        unzipArchive(series);
    };
    request_ =
        http_.download(attempt_, {.url = deployment_.SERVER_PATH + series_->source}, archiveOf(*series_), onEnded,
                       [this](const DownloadProgress& progress) { listener_.onProgress(fractionOf(progress)); });
}

void SeriesDownload::stop()
{
    request_.cancel();
    attempt_.renew();
}

void SeriesDownload::unzipArchive(const SeriesRow& series)
{
    // By the time that this ends, the player may be waiting for another series.
    const auto onUnzipped = [this, series, attempt = Owner(attempt_)](const UnzipResult& result) {
        // stop renews attempt_, so an abandoned attempt no longer reports its outcome, yet its
        // puzzles are still announced below.
        if (attempt.isAlive())
            listener_.onEnded(result.isError ? Outcome::UnzipError : Outcome::Complete);
        if (result.isError)
            return;
        listener_.onUnpacked(series.id);
        // Removed last, once unpacking has succeeded and the listener knows of the puzzles.
        files_.removeFile(archiveOf(series));
    };
    zip_.uncompress(lifetime_, {.archive = archiveOf(series), .target = {}, .isAllowed = mayComeFromArchive},
                    onUnzipped);
}

} // namespace kormela::catalogue
