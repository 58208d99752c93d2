// The test program's own `write` and `rename` stand in for those of the C library, for every caller in it;
// the rename also fails where a fault asks it to.

#include "tests/support/KillSwitch.h"

#include "tests/support/Faults.h"

#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <string_view>

namespace {

std::string armedFolder;
int stepsLeft = 0;

void countStep(std::string_view path) {
    if (!armedFolder.empty() && path.starts_with(armedFolder) && --stepsLeft == 0) raise(SIGKILL);
}

std::string pathOf(int descriptor) {
    char path[4096];
    const ssize_t length =
        readlink(("/proc/self/fd/" + std::to_string(descriptor)).c_str(), path, sizeof path);
    return length > 0 ? std::string(path, length) : "";
}

}  // namespace

void KillSwitch::arm(const std::string& folder, int step) {
    armedFolder = folder + "/";
    stepsLeft = step;
}

extern "C" ssize_t write(int descriptor, const void* bytes, size_t count) {
    if (!armedFolder.empty()) countStep(pathOf(descriptor));
    return syscall(SYS_write, descriptor, bytes, count);
}

extern "C" int rename(const char* from, const char* to) {
    countStep(to);
    if (const int error = Faults::beforeRename(to)) {
        errno = error;
        return -1;
    }
    return static_cast<int>(syscall(SYS_renameat, AT_FDCWD, from, AT_FDCWD, to));
}
