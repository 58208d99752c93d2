#pragma once

#include <sys/resource.h>

#include <string>

/// Makes calls of the C library fail as a failing disk or system would, for every caller in the test program.
namespace Faults {

/// A rename onto a file of that name fails with EIO; "" lets every rename through again.
void refuseRenameTo(const std::string& name);
/// Renames wait until they are let through again, so that another thread can be caught in the middle of one.
void holdRenames(bool isHeld);
/// Waits until a rename is held.
void awaitHeldRename();
/// What a rename must do first: 0, or the error that it fails with.
int beforeRename(const std::string& to);
/// Syncing a folder to the disk fails with EIO.
void refuseFolderSync(bool isRefused);
/// Locking a file fails with that error; 0 lets locks through again.
void refuseLocks(int error);

/// While it lasts, no file of the process can grow past a few bytes, as on a full disk.
class FullDisk {
public:
    explicit FullDisk(rlim_t room = 4);
    FullDisk(const FullDisk&) = delete;
    ~FullDisk();

private:
    rlimit roomy_{};
};

/// While it lasts, the process can open no more files.
class NoMoreFiles {
public:
    NoMoreFiles();
    NoMoreFiles(const NoMoreFiles&) = delete;
    ~NoMoreFiles();

private:
    rlimit roomy_{};
};

}  // namespace Faults
