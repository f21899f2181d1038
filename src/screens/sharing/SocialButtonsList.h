/// The buttons of the share channels.
#pragma once

#include "services/social/ShareChannel.h"

#include <QString>

#include <array>

namespace kormela::sharing {

// The entries of the list below are filled by position, so the order of these fields matters. The
// last three share one type: swapping two of them would still compile, but would use a file name
// as an id or exchange the two pictures.
struct SocialButton {
    ShareChannel channel;
    // The victory window replaces this with an id of its own.
    QString id;
    QString defaultFile;
    QString overFile;
};

/// From left to right.
inline const std::array<SocialButton, 5> BUTTONS_LIST{{
    {ShareChannel::WhatsApp, u"btn_Whatsapp"_qs, u"Images/button_whatsapp-default.png"_qs,
     u"Images/button_whatsapp-over.png"_qs},
    {ShareChannel::Vk, u"btn_VK"_qs, u"Images/button_vk-default.png"_qs, u"Images/button_vk-over.png"_qs},
    {ShareChannel::Facebook, u"btn_Facebook"_qs, u"Images/button_facebook-default.png"_qs,
     u"Images/button_facebook-over.png"_qs},
    {ShareChannel::Twitter, u"btn_Twiter"_qs, u"Images/button_twiter-default.png"_qs,
     u"Images/button_twiter-over.png"_qs},
    {ShareChannel::More, u"btn_More"_qs, u"Images/button_more-default.png"_qs, u"Images/button_more-over.png"_qs},
}};

} // namespace kormela::sharing
