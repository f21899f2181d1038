/// Everything that a host gives the game. Porting the game means filling this record.
#pragma once

namespace kormela {

class Audio;
class Clock;
class Device;
class EventLoop;
class FileSystem;
class Http;
class NativeUi;
class NetworkConnection;
class Preferences;
class Zip;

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
};

} // namespace kormela
