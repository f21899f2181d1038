/// VK on the desktop: a made-up user with made-up friends, and a wall that is a file.
#pragma once

#include "desktop/standins/StandIn.h"
#include "platform/VkClient.h"

#include <QJsonObject>

namespace kormela {

/// In "vk.json", "userId" names another user and "friends" is the number of friends. A friend who was invited is
/// not offered again. Operations that can fail: the API methods, by name.
class VkStandIn final : public VkClient {
public:
    explicit VkStandIn(const StandIn::Host& host);

    void init(const QString&, const QStringList&) override {}
    void login(Owner owner, ServiceCallback onEnded) override;
    void logout() override { standIn_.signOut(); }
    std::optional<QString> userId() const override;
    void request(Owner owner, const QString& method, const Parameters& parameters, ServiceCallback onEnded) override;
    void showShareDialog(Owner owner, const VkPost& post, ServiceCallback onEnded) override;

private:
    QJsonObject answer(const QString& method, const Parameters& parameters);
    QJsonObject describeUser(const QString& id) const;
    QJsonObject friendsToInvite(qsizetype offset, qsizetype count) const;

    StandIn standIn_;
};

} // namespace kormela
