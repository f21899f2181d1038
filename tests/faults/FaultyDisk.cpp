/*
 * Puts functions of this program in front of the C library's calls that change files. Each asks
 * `fails` whether to report an error, and otherwise passes its arguments on to the real function.
 * A `FaultyDisk` sets the watched folder, the kind of fault and the number of the faulty write,
 * then raises the flag that turns the counting on; its destructor only lowers the flag.
 */
#include "faults/FaultyDisk.h"

#include <QFileInfo>

#include <dlfcn.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <string_view>

namespace kormela {
namespace {

// Global, because the C library's calls carry no context. The atomic flag publishes the rest to other threads.
constinit std::atomic<bool> isArmed = false;
constinit std::atomic<int> writeCount = 0;
constinit int faultyNumber = 0;
constinit FaultyDisk::Fault armedFault = FaultyDisk::Fault::Fail;
constinit std::array<char, 1024> watchedFolder{};

bool fails(std::string_view path)
{
    // The stand-ins' logs are not the player's data.
    if (!isArmed || !path.starts_with(watchedFolder.data()) || path.ends_with(".log"))
        return false;
    // Counting and reading in one step gives each thread's write a number of its own.
    const int number = ++writeCount;
    // With 3 as the faulty number, `Fail` stops write 3 alone, while `Kill` stops 3, 4 and all
    // later ones. Numbers start at 1, so 0 matches none.
    const bool isDead = armedFault == FaultyDisk::Fault::Kill && faultyNumber != 0 && number > faultyNumber;
    if (number != faultyNumber && !isDead)
        return false;
    errno = ENOSPC;
    return true;
}

// Finds the path behind an open descriptor. Pipes, sockets and descriptors that cannot be resolved
// do not match the folder, so their writes go through uncounted.
bool fails(int descriptor)
{
    if (!isArmed)
        return false;
    std::array<char, 1024> path{};
    const std::string link = "/proc/self/fd/" + std::to_string(descriptor);
    // `readlink` adds no final zero; leaving out the last byte of the zeroed array keeps the path
    // terminated.
    return readlink(link.c_str(), path.data(), path.size() - 1) > 0 && fails(path.data());
}

// The first parameter only supplies the type. `RTLD_NEXT` skips this program's own definition,
// without which the replacement would call itself for ever.
template <class Function>
Function* real(Function*, const char* name)
{
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

} // namespace

FaultyDisk::FaultyDisk(const QString& folder, Fault fault, int faultyWrite)
{
    // The links under /proc hold resolved paths, so the folder must be resolved too. It has to
    // exist: the path would otherwise be empty, and every path begins with that.
    qstrncpy(watchedFolder.data(), QFile::encodeName(QFileInfo(folder).canonicalFilePath()), watchedFolder.size());
    armedFault = fault;
    faultyNumber = faultyWrite;
    writeCount = 0;
    // Comes last, so that a thread that sees the flag also sees the values above.
    isArmed = true;
}

FaultyDisk::~FaultyDisk()
{
    isArmed = false;
}

int FaultyDisk::writes()
{
    return writeCount;
}

} // namespace kormela

using kormela::fails;
using kormela::real;

extern "C" {

ssize_t write(int descriptor, const void* bytes, size_t count)
{
    return fails(descriptor) ? -1 : real(write, "write")(descriptor, bytes, count);
}

ssize_t pwrite64(int descriptor, const void* bytes, size_t count, off64_t offset)
{
    return fails(descriptor) ? -1 : real(pwrite64, "pwrite64")(descriptor, bytes, count, offset);
}

int ftruncate64(int descriptor, off64_t length) noexcept
{
    return fails(descriptor) ? -1 : real(ftruncate64, "ftruncate64")(descriptor, length);
}

int rename(const char* from, const char* to) noexcept
{
    // The target decides, not the source: moving a finished temporary file into the watched folder
    // counts as a write there.
    return fails(to) ? -1 : real(rename, "rename")(from, to);
}

int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags) noexcept
{
    // The folder descriptors are not looked at, so only an absolute target path can match.
    return fails(to) ? -1 : real(renameat2, "renameat2")(fromFolder, from, toFolder, to, flags);
}

int linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags) noexcept
{
    return fails(to) ? -1 : real(linkat, "linkat")(fromFolder, from, toFolder, to, flags);
}

int unlink(const char* path) noexcept
{
    return fails(path) ? -1 : real(unlink, "unlink")(path);
}

} // extern "C"
