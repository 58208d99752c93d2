#include "engine/resources/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class Descriptor {
public:
    Descriptor(const std::string& path, int flags) : number_(open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() {
        if (number_ >= 0) close(number_);
    }
    operator int() const { return number_; }

private:
    int number_;
};

constexpr auto DRAFT = ".new";
/// Written before a change of several files, and removed once they are all in place.
constexpr auto RECORD = "unfinished-save";
constexpr std::string_view RECORD_END = "end\n";
/// Of one file: past them, a damaged one is no longer kept.
constexpr int MOST_DAMAGED_COPIES = 999;

/// A file that may be ours: a plain one of a sensible size. A pipe or a device is never waited for.
SavedFile readSaved(const std::string& path) {
    using enum SavedFile::State;
    const Descriptor file(path, O_RDONLY | O_NONBLOCK);
    if (file < 0 && (errno == ENOENT || errno == ENOTDIR)) return {};
    // A socket, or a loop of links.
    if (file < 0 && (errno == ENXIO || errno == ELOOP)) return {Odd, "", std::strerror(errno)};
    if (file < 0) return {Unreadable, "", std::strerror(errno)};

    struct stat status {};
    if (fstat(file, &status) != 0) return {Unreadable, "", std::strerror(errno)};
    if (!S_ISREG(status.st_mode)) return {Odd, "", "it is no plain file"};
    const SavedFile tooLarge{Odd, "",
                             "it is larger than " + std::to_string(SaveFolder::LARGEST_FILE) + " bytes"};
    if (static_cast<size_t>(status.st_size) > SaveFolder::LARGEST_FILE) return tooLarge;

    std::string bytes;
    char buffer[16384];
    while (bytes.size() <= SaveFolder::LARGEST_FILE) {
        const ssize_t count = ::read(file, buffer, sizeof buffer);
        if (count == 0) return {Read, std::move(bytes), ""};
        if (count < 0 && errno != EINTR) return {Unreadable, "", std::strerror(errno)};
        if (count > 0) bytes.append(buffer, count);
    }
    return tooLarge;
}

bool isPlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\n") == name.npos;
}

/// The files of a change, or nothing if its record is not whole.
std::optional<std::map<std::string, std::string>> parseRecord(std::string_view text) {
    std::map<std::string, std::string> changes;
    const auto nextLine = [&text]() -> std::optional<std::string> {
        const size_t end = text.find('\n');
        if (end == text.npos) return std::nullopt;
        std::string line(text.substr(0, end));
        text.remove_prefix(end + 1);
        return line;
    };
    while (!text.starts_with(RECORD_END)) {
        const auto name = nextLine(), length = nextLine();
        size_t size = 0;
        const bool isNumber =
            length && std::from_chars(length->data(), length->data() + length->size(), size).ptr ==
                          length->data() + length->size();
        if (!name || !isPlainName(*name) || !isNumber || text.size() <= size || text[size] != '\n')
            return std::nullopt;
        changes[*name] = text.substr(0, size);
        text.remove_prefix(size + 1);
    }
    return text == RECORD_END ? std::optional(changes) : std::nullopt;
}

std::string namesOf(const std::map<std::string, std::string>& changes) {
    std::string names;
    for (const auto& each : changes) names += (names.empty() ? "" : ", ") + each.first;
    return names;
}

}  // namespace

Files::Files(std::string resourceRoot, std::string writablePath)
    : root_(std::move(resourceRoot)), writablePath_(std::move(writablePath)) {}

void Files::addSearchPath(const std::string& directory) {
    searchPaths_.push_back(root_ + "/" + directory);
    found_.clear();
}

std::optional<std::string> Files::find(const std::string& name) {
    if (const auto known = found_.find(name); known != found_.end()) return known->second;
    for (size_t i = 0; i <= searchPaths_.size(); ++i) {
        const std::string path = (i < searchPaths_.size() ? searchPaths_[i] : root_) + "/" + name;
        std::error_code unreadable;
        if (fs::is_regular_file(path, unreadable)) return found_[name] = path;
    }
    return std::nullopt;
}

std::optional<std::string> Files::require(const std::string& name) {
    auto path = find(name);
    if (!path) log::error("missing resource \"%s\"", name.c_str());
    return path;
}

std::optional<std::string> Files::load(const std::string& name) {
    const auto path = require(name);
    if (!path) return std::nullopt;
    auto bytes = readFile(*path);
    if (!bytes) log::error("cannot read %s", path->c_str());
    return bytes;
}

void Files::reportBroken(const std::string& name) {
    if (broken_.insert(name).second && onBroken) onBroken(name);
}

std::string executableDirectory() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

std::optional<std::string> readFile(const std::string& path) {
    const Descriptor file(path, O_RDONLY);
    if (file < 0) return std::nullopt;
    std::string bytes;
    char buffer[16384];
    while (const ssize_t count = read(file, buffer, sizeof buffer)) {
        if (count < 0 && errno != EINTR) return std::nullopt;
        if (count > 0) bytes.append(buffer, count);
    }
    return bytes;
}

SaveFolder::SaveFolder(const std::string& directory, bool inBackground) : path_(fs::path(directory) / "") {
    std::error_code error;
    fs::create_directories(path_, error);
    folder_ = error ? -1 : open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder_ < 0) {
        // Then every save fails, and says so.
        log::warning("cannot open the save folder %s: %s", path_.c_str(),
                     (error ? error.message() : std::strerror(errno)).c_str());
        return;
    }
    if (flock(folder_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        refusal_ = "the game is already running on the save folder " + path_;
        return;
    }
    finishCutOffChange();
    checkEveryFile();
    if (inBackground && !refusal_) writer_ = std::thread([this] { writeInBackground(); });
}

SaveFolder::~SaveFolder() {
    if (writer_.joinable()) {
        {
            const std::lock_guard lock(mutex_);
            isClosing_ = true;
        }
        changed_.notify_all();
        writer_.join();
    }
    if (folder_ >= 0) close(folder_);
}

void SaveFolder::finishCutOffChange() {
    const SavedFile record = readSaved(path_ + RECORD);
    if (record.state == SavedFile::State::Read) {
        const auto changes = parseRecord(record.bytes);
        if (changes && !apply(*changes)) {
            // Until it can be finished, the change is what the files hold.
            pending_ = *changes;
            hasRecordLeft_ = true;
        }
        log::info("%s a save that was cut off: %s", changes ? "finished" : "dropped",
                  changes ? namesOf(*changes).c_str() : "its record is not whole");
        if (!hasRecordLeft_) unlink((path_ + RECORD).c_str());
    }
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(path_, error)) {
        if (entry.path().extension() == DRAFT) unlink(entry.path().c_str());
    }
}

void SaveFolder::checkEveryFile() {
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(path_, error)) {
        const std::string name = entry.path().filename();
        if (name.find(".damaged") != name.npos) continue;
        read(name);
        if (refusal_) return;
    }
}

SavedFile SaveFolder::read(const std::string& name) {
    if (const auto waiting = pending_.find(name); waiting != pending_.end())
        return {SavedFile::State::Read, waiting->second, ""};
    SavedFile file = readSaved(path_ + name);
    if (file.state == SavedFile::State::Unreadable && !refusal_)
        refusal_ = "cannot read " + path_ + name + ": " + file.problem;
    if (file.state == SavedFile::State::Read) {
        onDisk_[name] = file.bytes;
    } else {
        onDisk_.erase(name);
    }
    return file;
}

std::optional<std::string> SaveFolder::keepDamaged(const std::string& name) {
    if (refusal_) return std::nullopt;
    const std::string damaged = path_ + name;
    for (int number = 1; number <= MOST_DAMAGED_COPIES; ++number) {
        const std::string copy = name + ".damaged" + (number > 1 ? "." + std::to_string(number) : "");
        // A link keeps the old bytes with no moment at which they are nowhere. A folder cannot be linked.
        const bool isKept = link(damaged.c_str(), (path_ + copy).c_str()) == 0 ||
                            (errno == EPERM && renameat2(AT_FDCWD, damaged.c_str(), AT_FDCWD,
                                                         (path_ + copy).c_str(), RENAME_NOREPLACE) == 0);
        if (isKept) {
            syncFolder();
            return copy;
        }
        if (errno != EEXIST) break;
    }
    log::warning("cannot keep the damaged %s%s: %s", path_.c_str(), name.c_str(), std::strerror(errno));
    return std::nullopt;
}

void SaveFolder::write(const std::string& name, std::string bytes) {
    const auto known = onDisk_.find(name);
    if (pending_.contains(name) || known == onDisk_.end() || known->second != bytes)
        pending_[name] = std::move(bytes);
    if (holdingBack_) {
        hasHeldBack_ = true;
    } else {
        flush();
    }
}

void SaveFolder::together(const std::function<void()>& changes) {
    ++holdingBack_;
    changes();
    if (--holdingBack_ > 0) return;
    // Only a save tries again what failed before, not every frame.
    if (std::exchange(hasHeldBack_, false)) flush();
    // A failure in the background comes to light here, at the latest in the next frame.
    tellOfFailure();
}

void SaveFolder::settle() {
    if (!writer_.joinable()) return;
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !isDue_ && !isWriting_; });
}

void SaveFolder::flush() {
    if (refusal_) return;
    if (!writer_.joinable()) {
        if (!pending_.empty() && save(pending_)) {
            for (auto& [name, bytes] : pending_) onDisk_[name] = std::move(bytes);
            pending_.clear();
        }
        return tellOfFailure();
    }
    {
        const std::lock_guard lock(mutex_);
        for (auto& [name, bytes] : pending_) due_[name] = onDisk_[name] = std::move(bytes);
        isDue_ = true;
    }
    pending_.clear();
    changed_.notify_all();
}

bool SaveFolder::save(const Changes& due) {
    if (commit(due)) {
        isFailing_ = false;
        return true;
    }
    log::warning("cannot save %s in %s: %s", namesOf(due).c_str(), path_.c_str(), std::strerror(errno));
    isFailing_ = true;
    return false;
}

void SaveFolder::writeInBackground() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return isDue_ || isClosing_; });
        if (!isDue_) return;
        isDue_ = false;
        const Changes batch = due_;
        if (!batch.empty()) {
            isWriting_ = true;
            lock.unlock();
            const bool isSaved = save(batch);
            lock.lock();
            isWriting_ = false;
            // What came while it was written is still due; what failed waits for the next change.
            if (isSaved) {
                std::erase_if(due_, [&batch](const auto& file) {
                    const auto written = batch.find(file.first);
                    return written != batch.end() && written->second == file.second;
                });
            }
        }
        changed_.notify_all();
    }
}

void SaveFolder::tellOfFailure() {
    if (!isFailing_) {
        isFailureTold_ = false;
    } else if (!isFailureTold_ && onFailure) {
        isFailureTold_ = onFailure();
    }
}

bool SaveFolder::commit(const std::map<std::string, std::string>& changes) {
    if (changes.size() == 1 && !hasRecordLeft_) return apply(changes);

    // Once the record is in place, the next start finishes the change if this process does not.
    std::string record;
    for (const auto& [name, bytes] : changes)
        record += name + "\n" + std::to_string(bytes.size()) + "\n" + bytes + "\n";
    record += RECORD_END;
    if (!writeDraft(RECORD, record) || !putInPlace(RECORD)) return false;
    hasRecordLeft_ = true;
    if (!apply(changes)) return false;
    hasRecordLeft_ = unlink((path_ + RECORD).c_str()) != 0;
    return true;
}

bool SaveFolder::apply(const std::map<std::string, std::string>& changes) {
    for (const auto& [name, bytes] : changes) {
        if (!writeDraft(name, bytes) || !putInPlace(name)) return false;
    }
    return true;
}

bool SaveFolder::writeDraft(const std::string& name, std::string_view bytes) {
    const std::string draft = path_ + name + DRAFT;
    bool isWritten = false;
    {
        const Descriptor file(draft, O_WRONLY | O_CREAT | O_TRUNC);
        std::string_view rest = bytes;
        while (file >= 0 && !rest.empty()) {
            const ssize_t written = ::write(file, rest.data(), rest.size());
            if (written < 0 && errno != EINTR) break;
            if (written > 0) rest.remove_prefix(written);
        }
        isWritten = file >= 0 && rest.empty() && fsync(file) == 0;
    }
    if (isWritten && readFile(draft) == bytes) return true;
    const int error = errno;
    unlink(draft.c_str());
    errno = error;
    return false;
}

bool SaveFolder::putInPlace(const std::string& name) {
    if (rename((path_ + name + DRAFT).c_str(), (path_ + name).c_str()) != 0) return false;
    // The new name outlasts a power cut only once its folder is on the disk too.
    syncFolder();
    return true;
}

void SaveFolder::syncFolder() const {
    if (folder_ >= 0) fsync(folder_);
}

}  // namespace engine
