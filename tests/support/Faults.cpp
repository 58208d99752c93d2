// The test program's own `fsync` and `flock` stand in for those of the C library, for every caller in it.

#include "tests/support/Faults.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <csignal>
#include <filesystem>
#include <mutex>

namespace {

std::mutex mutex;
std::condition_variable renamesChanged;
std::string refusedRename;
bool areRenamesHeld = false;
int heldRenames = 0;
std::atomic<bool> isFolderSyncRefused = false;
std::atomic<int> lockError = 0;

}  // namespace

namespace Faults {

void refuseRenameTo(const std::string& name) {
    const std::lock_guard lock(mutex);
    refusedRename = name;
}

void holdRenames(bool isHeld) {
    const std::lock_guard lock(mutex);
    areRenamesHeld = isHeld;
    renamesChanged.notify_all();
}

void awaitHeldRename() {
    std::unique_lock lock(mutex);
    renamesChanged.wait(lock, [] { return heldRenames > 0; });
}

int beforeRename(const std::string& to) {
    std::unique_lock lock(mutex);
    if (areRenamesHeld) {
        ++heldRenames;
        renamesChanged.notify_all();
        renamesChanged.wait(lock, [] { return !areRenamesHeld; });
        --heldRenames;
    }
    return !refusedRename.empty() && std::filesystem::path(to).filename() == refusedRename ? EIO : 0;
}

void refuseFolderSync(bool isRefused) {
    isFolderSyncRefused = isRefused;
}

void refuseLocks(int error) {
    lockError = error;
}

FullDisk::FullDisk(rlim_t room) {
    getrlimit(RLIMIT_FSIZE, &roomy_);
    // A write past the limit fails with EFBIG, as the game itself has it.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit full{room, roomy_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
}

FullDisk::~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &roomy_);
}

NoMoreFiles::NoMoreFiles() {
    getrlimit(RLIMIT_NOFILE, &roomy_);
    // The lowest free number is the next one that an open would take.
    const int next = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    close(next);
    const rlimit none{static_cast<rlim_t>(next), roomy_.rlim_max};
    setrlimit(RLIMIT_NOFILE, &none);
}

NoMoreFiles::~NoMoreFiles() {
    setrlimit(RLIMIT_NOFILE, &roomy_);
}

}  // namespace Faults

extern "C" int fsync(int descriptor) {
    struct stat status {};
    if (isFolderSyncRefused && fstat(descriptor, &status) == 0 && S_ISDIR(status.st_mode)) {
        errno = EIO;
        return -1;
    }
    return static_cast<int>(syscall(SYS_fsync, descriptor));
}

extern "C" int flock(int descriptor, int operation) {
    if (const int error = lockError) {
        errno = error;
        return -1;
    }
    return static_cast<int>(syscall(SYS_flock, descriptor, operation));
}
