/// Everything that a host gives the game. Porting the game means filling this record.
#pragma once

namespace kormela {

class AdMediation;
class Audio;
class Clock;
class Device;
class EventLoop;
class FacebookClient;
class FileSystem;
class GameServicesClient;
class Http;
class LocalNotifications;
class MobileAnalytics;
class NativeUi;
class NetworkConnection;
class Preferences;
class PushClient;
class RemoteConfigClient;
class ShareSheet;
class Store;
class TwitterClient;
class VkClient;
class Zip;

/// The services that exist only on phones.
struct PhoneServices {
    Store& store;
    AdMediation& ads;
    GameServicesClient& gameServices;
    VkClient& vk;
    FacebookClient& facebook;
    TwitterClient& twitter;
    ShareSheet& shareSheet;
    PushClient& push;
    LocalNotifications& notifications;
    RemoteConfigClient& remoteConfig;
    MobileAnalytics& analytics;
};

struct Platform {
    EventLoop& loop;
    Clock& clock;
    Device& device;
    FileSystem& files;
    Preferences& preferences;
    Http& http;
    NetworkConnection& networkConnection;
    Zip& zip;
    Audio& audio;
    NativeUi& nativeUi;
    PhoneServices phone;
};

} // namespace kormela
