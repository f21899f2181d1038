/// The profile screen: one page with the synchronisation, the statistics and the sign-in rows.
#pragma once

#include "engine/scenes/Scene.h"
#include "screens/profile/IView.h"

#include <map>

namespace kormela {
class BackEvent;
class FileSystem;
class Http;
class NativeUi;
struct Deployment;
struct DeviceInfo;
struct User;
namespace ui {
class ScrollView;
class Text;
} // namespace ui
} // namespace kormela

namespace kormela::profile {

class AuthorizationBlock;
class ProfilePresenter;
class StatisticsTiles;

// IView is a private base, so other code sees just a scene, and the conversion to the view has to
// be made inside this class.
class ProfileScene final : public ui::Scene<>, private IView {
public:
    // Every member is a reference, so a caller has to supply them all, and each object must
    // outlive the scene.
    struct Collaborators {
        ProfilePresenter& presenter;
        BackEvent& backEvent;
        NativeUi& nativeUi;
        Http& http;
        const FileSystem& files;
        const DeviceInfo& device;
        const Deployment& deployment;
        const User& user;
    };

    explicit ProfileScene(const Collaborators& collaborators) : with_(collaborators) {}

private:
    void create(const ui::NoParams&) override;
    void show(ui::Phase phase) override;
    void hide(ui::Phase phase) override;

    void setLastTimeSync(Seconds elapsed) override;
    void setSyncMessage(const QString& text) override;
    void showAchievements(const std::vector<ProfileStatEntry>& entries) override;
    void setCover(const File& picture) override;
    // In StatisticsTiles::setWorldRecord an empty time stands for a network error, not for a
    // puzzle without a record.
    void setTimeWorldRecordAchivment(std::optional<Seconds> time) override;
    void showButtonsAuthorization(const std::vector<SignInRowState>& rows) override;
    void setAvatarGpgs(const File& picture) override;
    void setAvatarVk(const File& picture) override;
    void setAvatarFb(const File& picture) override;
    void showMessageSyncError() override;
    void showMessageErrorLoginEmail() override;
    void showMessageGpgsNeedForSync() override;

    // Each of these answers the height at which what it added ends.
    double addActionBar();
    double addSynchronisation(ui::Group& page, double top);
    double addStatistics(ui::Group& page, double top);
    double addSignInRows(ui::Group& page, double top);

    void loadCover(const QString& name);

    // A copy of the struct, not of the objects behind it, so the struct passed to the constructor
    // may be a temporary.
    Collaborators with_;
    // Null at first. As a raw pointer it neither deletes the text nor becomes null when the text
    // is removed.
    ui::Text* lastSync_ = nullptr;
    StatisticsTiles* tiles_ = nullptr;
    // Holds at most one block for each login kind. Look a kind up with `find`, since `operator[]`
    // would insert a null pointer for a kind without a row.
    std::map<LoginKind, AuthorizationBlock*> rows_;
};

} // namespace kormela::profile
