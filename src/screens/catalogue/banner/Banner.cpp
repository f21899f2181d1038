/*
 * Opens a download dialog and fills it with a promotion while the caller feeds it progress. `show`
 * replaces the former dialog and asks the loader for the promotion; the answer goes to
 * `onPromotion`, which downloads the picture and hands it to `showPicture`. Both answers carry a
 * reference to the dialog they were asked for, so a late one cannot put its picture into a newer
 * dialog. The progress setters go to the current dialog and do nothing without one.
 */
#include "screens/catalogue/banner/Banner.h"

#include "base/Json.h"
#include "platform/Device.h"

namespace kormela::catalogue {
namespace {

/// A folder of their own: the service chooses the names, and could otherwise plant an update of the catalogue.
const File PICTURES{u"banners"_qs, Folder::Temporary};

} // namespace

Banner::Banner(Http& http, Device& device, const Deployment& deployment)
    : http_(http), device_(device), loader_(http, device, deployment)
{}

void Banner::show(ui::Group& parent, BannerDialog::Listener listener, const Options& options)
{
    destroy();
    dialog_ = parent.add<BannerDialog>([this, listener = std::move(listener)](BannerStatus status) {
        if (status == BannerStatus::Close) {
            // Only closing ends the picture's download here. `Ok` and `Retry` leave the dialog
            // open and go straight to the listener.
            destroy();
            pictureDownload_.cancel();
        }
        listener(status);
    });
    loader_.getBanner(
        lifetime_,
        [this, options, dialog = dialog_](const HttpResponse& response) { onPromotion(response, options, dialog); },
        options.bannersDir + u"baner.php"_qs);
}

void Banner::destroy()
{
    if (dialog_)
        dialog_->removeSelf();
}

void Banner::setProgress(double fraction)
{
    if (dialog_)
        dialog_->setProgress(fraction);
}

void Banner::setMessage(const QString& text)
{
    if (dialog_)
        dialog_->setMessage(text);
}

void Banner::setLoadComplite()
{
    if (dialog_)
        dialog_->showComplete();
}

void Banner::setStatus(Status status)
{
    if (dialog_ && status == Status::ErrorNetwork)
        dialog_->showNetworkError();
}

void Banner::onPromotion(const HttpResponse& response, const Options& options, const Ref<BannerDialog>& dialog)
{
    // The default image stands in for a failed request only. An answer that arrives but is not a
    // JSON object leaves the picture area empty.
    if (!response.isOk())
        return showPicture(dialog, options.defaultImage);
    const QJsonValue promotion = json::decode(response.body);
    if (!promotion.isObject())
        return;
    link_ = promotion[u"link"].toString();
    const QString image = promotion[u"image"].toString();
    const File picture = PICTURES / image;
    pictureDownload_ = http_.download(lifetime_, {.url = options.bannersDir + image}, picture,
                                      [this, dialog, picture](const HttpResponse& download) {
                                          if (download.isOk())
                                              showPicture(dialog, picture);
                                          else
                                              qWarning("Network error - download failed");
                                      });
}

void Banner::showPicture(const Ref<BannerDialog>& dialog, const File& picture)
{
    if (!dialog)
        return;
    // The link is copied now, so a later promotion does not change where this picture leads. A
    // default image takes the link of the last promotion received, and a touch does nothing if
    // there was none.
    dialog->showPicture(picture, [this, link = link_] {
        if (!link.isEmpty())
            device_.openUrl(link);
    });
}

} // namespace kormela::catalogue
