/// The older source of jokes, which reads them from a resource file each time.
#pragma once

#include <QString>

#include <optional>

namespace kormela {
class Clock;
class FileSystem;
} // namespace kormela

namespace kormela::older {

class JokeGenerator {
public:
    JokeGenerator(const FileSystem& files, const Clock& clock) : files_(files), clock_(clock) {}

    /// Nothing when the file is missing or holds no jokes.
    std::optional<QString> getJoke() const;

private:
    const FileSystem& files_;
    const Clock& clock_;
};

} // namespace kormela::older
