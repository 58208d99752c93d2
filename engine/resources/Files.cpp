#include "engine/resources/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cinttypes>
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
/// Holds every file of a change, each of which is a save file.
constexpr size_t LARGEST_RECORD = 64 * SaveFolder::LARGEST_FILE;
/// Of one file: past them, a damaged one is no longer kept.
constexpr int MOST_DAMAGED_COPIES = 999;

using Changes = std::map<std::string, std::string>;

/// A file that may be ours: a plain one of a sensible size. A pipe or a device is never waited for.
SavedFile readSaved(const std::string& path, size_t largest = SaveFolder::LARGEST_FILE) {
    using enum SavedFile::State;
    const Descriptor file(path, O_RDONLY | O_NONBLOCK);
    if (file < 0 && (errno == ENOENT || errno == ENOTDIR)) {
        // A link to a disk that is not there holds a save that cannot be told.
        struct stat link {};
        const bool isLink = lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode);
        return isLink ? SavedFile{Odd, "", "it is a link to nothing"} : SavedFile{};
    }
    // A socket, or a loop of links.
    if (file < 0 && (errno == ENXIO || errno == ELOOP)) return {Odd, "", std::strerror(errno)};
    if (file < 0) return {Unreadable, "", std::strerror(errno)};

    struct stat status {};
    if (fstat(file, &status) != 0) return {Unreadable, "", std::strerror(errno)};
    if (!S_ISREG(status.st_mode)) return {Odd, "", "it is no plain file"};
    const SavedFile tooLarge{Odd, "", "it is larger than " + std::to_string(largest) + " bytes"};
    if (static_cast<size_t>(status.st_size) > largest) return tooLarge;

    std::string bytes;
    char buffer[16384];
    while (bytes.size() <= largest) {
        const ssize_t count = ::read(file, buffer, sizeof buffer);
        if (count == 0) return {Read, std::move(bytes), ""};
        if (count < 0 && errno != EINTR) return {Unreadable, "", std::strerror(errno)};
        if (count > 0) bytes.append(buffer, count);
    }
    return tooLarge;
}

bool isPlainName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\n") == name.npos;
}

/// FNV-1a: enough to tell a record cut short or overwritten from a whole one.
uint64_t checksumOf(std::string_view bytes) {
    uint64_t hash = 14695981039346656037u;
    for (const unsigned char byte : bytes) hash = (hash ^ byte) * 1099511628211u;
    return hash;
}

/// The length of the list of files and its checksum, on a line of their own; then the name and the size of
/// each file on a line each, its bytes and a line feed.
std::string recordOf(const Changes& changes) {
    std::string files;
    for (const auto& [name, bytes] : changes)
        files += name + "\n" + std::to_string(bytes.size()) + "\n" + bytes + "\n";
    char header[48];
    std::snprintf(header, sizeof header, "%zu %016" PRIx64 "\n", files.size(), checksumOf(files));
    return header + files;
}

std::optional<std::string_view> takeLine(std::string_view& text) {
    const size_t end = text.find('\n');
    if (end == text.npos) return std::nullopt;
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end + 1);
    return line;
}

/// The whole of a line, as a number in that base.
template <typename Number>
std::optional<Number> numberIn(std::string_view text, int base = 10) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

/// The files of a change, or nothing if its record is not whole.
std::optional<Changes> parseRecord(std::string_view text) {
    const auto header = takeLine(text);
    const size_t space = header ? header->find(' ') : std::string_view::npos;
    if (space == std::string_view::npos) return std::nullopt;
    const auto length = numberIn<size_t>(header->substr(0, space));
    const auto checksum = numberIn<uint64_t>(header->substr(space + 1), 16);
    if (length != text.size() || checksum != checksumOf(text)) return std::nullopt;

    Changes changes;
    while (!text.empty()) {
        const auto name = takeLine(text), sizeLine = takeLine(text);
        const size_t size = sizeLine ? numberIn<size_t>(*sizeLine).value_or(text.npos) : text.npos;
        if (!name || !isPlainName(*name) || size >= text.size() || text[size] != '\n') return std::nullopt;
        changes[std::string(*name)] = text.substr(0, size);
        text.remove_prefix(size + 1);
    }
    return changes;
}

std::string namesOf(const Changes& changes) {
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
    hold();
    if (refusal_ || held_ == Identity{}) return;
    finishCutOffChange();
    if (!refusal_) readEveryFile();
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

void SaveFolder::hold() {
    std::error_code error;
    fs::create_directories(path_, error);
    struct stat status {};
    if (error || stat(path_.c_str(), &status) != 0) {
        // Then every save fails, and says so, until the folder can be made.
        log::warning("cannot open the save folder %s: %s", path_.c_str(),
                     (error ? error.message() : std::strerror(errno)).c_str());
        return;
    }
    held_ = {status.st_dev, status.st_ino};
    folder_ = open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder_ >= 0 && flock(folder_, LOCK_EX | LOCK_NB) == 0) return;
    if (folder_ >= 0 && errno == EWOULDBLOCK) {
        refusal_ = "the game is already running on the save folder " + path_;
        return;
    }
    unguarded_ = "cannot lock the save folder " + path_ + ": " + std::strerror(errno);
    log::warning("%s", unguarded_->c_str());
}

void SaveFolder::finishCutOffChange() {
    using enum SavedFile::State;
    const SavedFile record = readSaved(path_ + RECORD, LARGEST_RECORD);
    if (record.state == Unreadable) {
        refusal_ = "cannot read " + path_ + RECORD + ": " + record.problem;
        return;
    }
    const auto changes = record.state == Read ? parseRecord(record.bytes) : std::nullopt;
    if (changes) {
        log::info("finishing a save that was cut off: %s", namesOf(*changes).c_str());
        if (apply(*changes)) {
            unlink((path_ + RECORD).c_str());
        } else {
            // Until it can be finished, the change is what the files hold, and every save goes by a record.
            log::warning("cannot finish the save: %s", std::strerror(errno));
            due_ = *changes;
            handedOn_ = tried_ = failedUpTo_ = 1;
            hasRecordLeft_ = true;
        }
    } else if (record.state != Missing) {
        log::warning("dropped a save that was cut off, as its record is not whole");
        keepAside(RECORD, true);
    }
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(path_, error)) {
        // A folder in the way of a draft would fail every save of that name.
        if (entry.path().extension() == DRAFT && unlink(entry.path().c_str()) != 0 && errno == EISDIR)
            keepAside(entry.path().filename(), true);
    }
}

void SaveFolder::readEveryFile() {
    std::error_code error;
    for (fs::directory_iterator entry(path_, error); !error && entry != fs::directory_iterator();
         entry.increment(error)) {
        const std::string name = entry->path().filename();
        if (name.find(".damaged") != name.npos) continue;
        SavedFile file = readSaved(path_ + name);
        if (file.state == SavedFile::State::Unreadable) {
            refusal_ = "cannot read " + path_ + name + ": " + file.problem;
            return;
        }
        if (file.state == SavedFile::State::Read) onDisk_[name] = file.bytes;
        if (file.state != SavedFile::State::Missing) promised_[name] = std::move(file);
    }
    if (error) refusal_ = "cannot read the save folder " + path_ + ": " + error.message();
    for (const auto& [name, bytes] : due_) promised_[name] = {SavedFile::State::Read, bytes, ""};
}

SavedFile SaveFolder::read(const std::string& name) const {
    if (const auto held = heldBack_.find(name); held != heldBack_.end())
        return {SavedFile::State::Read, held->second, ""};
    const auto known = promised_.find(name);
    return known == promised_.end() ? SavedFile{} : known->second;
}

std::optional<std::string> SaveFolder::keepDamaged(const std::string& name) {
    if (refusal_) return std::nullopt;
    settle();
    return keepAside(name, false);
}

std::optional<std::string> SaveFolder::keepAside(const std::string& name, bool isMoved) {
    const std::string damaged = path_ + name;
    for (int number = 1; number <= MOST_DAMAGED_COPIES; ++number) {
        const std::string copy = name + ".damaged" + (number > 1 ? "." + std::to_string(number) : "");
        const auto move = [&] {
            return renameat2(AT_FDCWD, damaged.c_str(), AT_FDCWD, (path_ + copy).c_str(), RENAME_NOREPLACE) ==
                   0;
        };
        // A link keeps the old bytes with no moment at which they are nowhere. A folder cannot be linked.
        const bool isKept =
            isMoved ? move()
                    : link(damaged.c_str(), (path_ + copy).c_str()) == 0 || (errno == EPERM && move());
        if (isKept) {
            if (isMoved || !fs::is_regular_file(fs::symlink_status(damaged))) promised_.erase(name);
            if (!syncFolder())
                log::warning("cannot sync the save folder %s: %s", path_.c_str(), std::strerror(errno));
            return copy;
        }
        if (errno != EEXIST) break;
    }
    log::warning("cannot keep the damaged %s%s: %s", path_.c_str(), name.c_str(), std::strerror(errno));
    return std::nullopt;
}

void SaveFolder::write(const std::string& name, std::string bytes) {
    isAskedToSave_ = true;
    const auto held = heldBack_.find(name);
    const auto known = promised_.find(name);
    const bool isSame = held != heldBack_.end()
                            ? held->second == bytes
                            : known != promised_.end() && known->second.state == SavedFile::State::Read &&
                                  known->second.bytes == bytes;
    if (!isSame) heldBack_[name] = std::move(bytes);
    if (!holdingBack_) endChange();
}

void SaveFolder::together(const std::function<void()>& changes) {
    // Empty at the outermost level, where a copy costs nothing.
    Changes before = heldBack_;
    const bool wasAskedToSave = isAskedToSave_;
    ++holdingBack_;
    try {
        changes();
    } catch (...) {
        --holdingBack_;
        heldBack_ = std::move(before);
        isAskedToSave_ = wasAskedToSave;
        throw;
    }
    if (--holdingBack_ == 0) endChange();
}

void SaveFolder::endChange() {
    // Only a save tries again what failed before, not every frame.
    if (std::exchange(isAskedToSave_, false)) handOn();
    // A failure in the background comes to light here, at the latest in the next frame.
    tellOfFailure();
}

void SaveFolder::handOn() {
    if (refusal_) return heldBack_.clear();
    for (const auto& [name, bytes] : heldBack_) promised_[name] = {SavedFile::State::Read, bytes, ""};
    {
        const std::lock_guard lock(mutex_);
        if (heldBack_.empty() && due_.empty()) return;
        // What was due already is older.
        for (auto& [name, bytes] : heldBack_) due_[name] = std::move(bytes);
        ++handedOn_;
    }
    heldBack_.clear();
    writer_.joinable() ? changed_.notify_all() : settle();
}

void SaveFolder::settle() {
    // The writer itself, when a fault ends the process on its thread, has nothing left to wait for.
    if (std::this_thread::get_id() == writer_.get_id()) return;
    std::unique_lock lock(mutex_);
    if (!writer_.joinable()) return writeDue(lock);
    changed_.wait(lock, [this] { return tried_ == handedOn_; });
}

bool SaveFolder::isFailing() const {
    const std::lock_guard lock(mutex_);
    return failedUpTo_ > madeUpTo_ || isLost_;
}

bool SaveFolder::isLost() const {
    const std::lock_guard lock(mutex_);
    return isLost_;
}

void SaveFolder::tellOfFailure() {
    uint64_t madeUpTo = 0;
    bool isLost = false;
    {
        const std::lock_guard lock(mutex_);
        if (failedUpTo_ <= madeUpTo_ && !isLost_) return;
        madeUpTo = madeUpTo_;
        isLost = isLost_;
    }
    // Once for each run of failures, which a save that works ends, whether or not this thread saw it work;
    // and once more when the folder is lost, which no save will end.
    if (isFailureTold_ && madeWhenTold_ == madeUpTo && wasLostWhenTold_ == isLost) return;
    isFailureTold_ = onFailure && onFailure();
    madeWhenTold_ = madeUpTo;
    wasLostWhenTold_ = isLost;
}

void SaveFolder::writeInBackground() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return tried_ < handedOn_ || isClosing_; });
        if (tried_ == handedOn_) return;
        writeDue(lock);
    }
}

void SaveFolder::writeDue(std::unique_lock<std::mutex>& lock) {
    while (tried_ < handedOn_) {
        const uint64_t upTo = handedOn_;
        const Changes batch = due_;
        lock.unlock();
        bool isSaved = false;
        try {
            isSaved = save(batch);
        } catch (...) {
            // Such as memory that ran out: a failed save like any other.
            log::warning("cannot save %s in %s: it came to an error", namesOf(batch).c_str(), path_.c_str());
        }
        lock.lock();
        tried_ = upTo;
        (isSaved ? madeUpTo_ : failedUpTo_) = upTo;
        // What came while it was written is still due; what failed stays for the next try.
        if (isSaved) {
            std::erase_if(due_, [&batch](const auto& file) {
                const auto written = batch.find(file.first);
                return written != batch.end() && written->second == file.second;
            });
        }
        changed_.notify_all();
    }
}

bool SaveFolder::save(const Changes& due) {
    Changes batch = due;
    const bool isSaved = isStillHeld() && (addWhatHasGone(batch), commit(batch));
    if (isSaved) {
        for (auto& [name, bytes] : batch) onDisk_[name] = std::move(bytes);
        return true;
    }
    const int error = errno;
    const char* why = isLost() ? "another copy of the game holds the folder now" : std::strerror(error);
    log::warning("cannot save %s in %s: %s", namesOf(batch).c_str(), path_.c_str(), why);
    return false;
}

bool SaveFolder::isStillHeld() {
    if (isLost()) return false;
    struct stat status {};
    if (stat(path_.c_str(), &status) != 0) {
        if (errno != ENOENT) return false;
        std::error_code error;
        fs::create_directories(path_, error);
        if (error) errno = error.value();
        if (error || stat(path_.c_str(), &status) != 0) return false;
    }
    const Identity found{status.st_dev, status.st_ino};
    if (found == held_) return true;

    // Another folder stands where the held one was. It is this one's while it is empty and no other copy of
    // the game holds it: what another copy saved there is its own, and must not be mixed with this one's.
    const int folder = open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool isHeldElsewhere = folder >= 0 && flock(folder, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    std::error_code unreadable;
    if (isHeldElsewhere || !fs::is_empty(path_, unreadable)) {
        if (folder >= 0) close(folder);
        log::warning("another copy of the game %s the save folder %s now; this one saves no more",
                     isHeldElsewhere ? "plays on" : "has saved into", path_.c_str());
        const std::lock_guard lock(mutex_);
        isLost_ = true;
        return false;
    }
    log::warning("the save folder %s is new; the whole save is written to it again", path_.c_str());
    if (folder_ >= 0) close(folder_);
    folder_ = folder;
    held_ = found;
    hasRecordLeft_ = false;
    return true;
}

void SaveFolder::addWhatHasGone(Changes& batch) const {
    for (const auto& [name, bytes] : onDisk_) {
        struct stat status {};
        if (batch.contains(name) || lstat((path_ + name).c_str(), &status) == 0 || errno != ENOENT) continue;
        log::info("%s has gone from the save folder, and is written again", name.c_str());
        batch[name] = bytes;
    }
}

bool SaveFolder::commit(const Changes& changes) {
    if (changes.size() == 1 && !hasRecordLeft_) return apply(changes);

    // Once the record is in place, the next start finishes the change if this process does not.
    if (!writeDraft(RECORD, recordOf(changes)) || !putInPlace(RECORD)) return false;
    hasRecordLeft_ = true;
    if (!apply(changes)) return false;
    hasRecordLeft_ = unlink((path_ + RECORD).c_str()) != 0;
    return true;
}

bool SaveFolder::apply(const Changes& changes) {
    for (const auto& [name, bytes] : changes) {
        if (!writeDraft(name, bytes) || !putInPlace(name)) return false;
    }
    return true;
}

bool SaveFolder::writeDraft(const std::string& name, std::string_view bytes) {
    const std::string draft = path_ + name + DRAFT;
    bool isWritten = false;
    {
        const Descriptor file(draft, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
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
    // The new name outlasts a power cut only once its folder is on the disk too.
    return rename((path_ + name + DRAFT).c_str(), (path_ + name).c_str()) == 0 && syncFolder();
}

bool SaveFolder::syncFolder() const {
    // A folder that could not be opened cannot be synced either; its saves go on unsynced.
    return folder_ < 0 || fsync(folder_) == 0;
}

}  // namespace engine
