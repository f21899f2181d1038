/// The one download dialog, and the promotion that it shows meanwhile. It lives for the whole run.
#pragma once

#include "base/Handle.h"
#include "base/Lifetime.h"
#include "screens/catalogue/banner/BannerDialog.h"
#include "screens/catalogue/banner/BannerLoader.h"

namespace kormela::catalogue {

/// While no dialog is open, only `show` does anything.
class Banner {
public:
    enum class Status { ErrorNetwork };

    struct Options {
        /// Shown when the banner service cannot be reached.
        File defaultImage;
        /// The address of the folder that holds the service and its pictures.
        QString bannersDir;
    };

    Banner(Http& http, Device& device, const Deployment& deployment);

    /// The close icon removes the dialog before it is reported; "Далее" leaves that to the listener.
    void show(ui::Group& parent, BannerDialog::Listener listener, const Options& options);
    void destroy();

    void setProgress(double fraction);
    void setMessage(const QString& text);
    void setLoadComplite();
    void setStatus(Status status);

private:
    void onPromotion(const HttpResponse& response, const Options& options, const Ref<BannerDialog>& dialog);
    void showPicture(const Ref<BannerDialog>& dialog, const File& picture);

    Http& http_;
    Device& device_;
    BannerLoader loader_;
    Ref<BannerDialog> dialog_;
    /// Of the last promotion of the run.
    QString link_;
    Handle pictureDownload_;
    Lifetime lifetime_;
};

} // namespace kormela::catalogue
