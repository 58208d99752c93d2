#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

namespace engine {

/// Where resources are found.
class Files {
public:
    Files(std::string resourceRoot, std::string writablePath);

    /// A name is looked for in each search path in turn, and last in the resource root itself.
    void addSearchPath(const std::string& directory);
    std::optional<std::string> find(const std::string& name);
    /// Like `find`, and logs an error for a name that is not there.
    std::optional<std::string> require(const std::string& name);
    /// The bytes of a required resource.
    std::optional<std::string> load(const std::string& name);

    /// The save folder's. Ends with a slash.
    const std::string& writablePath() const { return writablePath_; }

    /// For a resource that the game cannot do without and that is missing or damaged; once a name.
    void reportBroken(const std::string& name);
    const std::set<std::string>& broken() const { return broken_; }
    std::function<void(const std::string& name)> onBroken;

private:
    std::string root_;
    std::string writablePath_;
    std::vector<std::string> searchPaths_;
    std::unordered_map<std::string, std::string> found_;
    std::set<std::string> broken_;
};

Files& files();

/// What reading a file of the save folder found.
struct SavedFile {
    enum class State {
        Missing,
        Read,
        /// No plain file, or one far too large to be ours: damaged, though its bytes are never read.
        Odd,
        /// Whatever it holds, it cannot be told.
        Unreadable,
    };

    State state = State::Missing;
    std::string bytes;
    /// Why it is odd or unreadable.
    std::string problem;
};

/// The player's folder. One process at a time holds it, and a change of several files reaches the disk as
/// one: after a crash at any moment, the next start finds all of the change or none of it.
class SaveFolder {
public:
    /// Far above the largest file that the game writes.
    static constexpr size_t LARGEST_FILE = 1 << 20;

    /// Makes the folder if need be, holds it, and finishes or drops a change that a crash cut off. With
    /// `inBackground`, the changes are written in order by a thread of their own, so that no frame waits for
    /// the disk; otherwise each is on the disk before `write` or `together` returns.
    explicit SaveFolder(const std::string& directory, bool inBackground = false);
    SaveFolder(const SaveFolder&) = delete;
    ~SaveFolder();

    /// Ends with a slash.
    const std::string& path() const { return path_; }
    /// Why the folder must be left as it is: another process holds it, or one of its files cannot be read.
    /// Nothing is written to it then.
    const std::optional<std::string>& refusal() const { return refusal_; }

    /// Reads only plain files, and never waits for one.
    SavedFile read(const std::string& name);
    /// Keeps a damaged file beside as "<name>.damaged", or "<name>.damaged.2" and so on where an earlier
    /// copy has the name. The file stays until it is written anew. Returns the name of the copy.
    std::optional<std::string> keepDamaged(const std::string& name);

    /// Replaces the file, unless it holds those bytes already, and tries again what failed before.
    void write(const std::string& name, std::string bytes);
    /// Holds back the writes of `changes`, and then makes them as one.
    void together(const std::function<void()>& changes);

    /// Waits until every change handed on so far is on the disk, or has failed.
    void settle();

    /// Whether the last try to save failed.
    bool isFailing() const { return isFailing_; }
    /// Called when a save fails, until it returns that the player has been told; then not again until a
    /// save has worked. It is called on the thread that writes and saves, never on the background one.
    std::function<bool()> onFailure;

private:
    using Changes = std::map<std::string, std::string>;

    void finishCutOffChange();
    void checkEveryFile();
    void flush();
    /// Writes the change as one; false, and logged, if it failed.
    bool save(const Changes& due);
    void writeInBackground();
    void tellOfFailure();
    bool commit(const std::map<std::string, std::string>& changes);
    bool apply(const std::map<std::string, std::string>& changes);
    bool writeDraft(const std::string& name, std::string_view bytes);
    bool putInPlace(const std::string& name);
    void syncFolder() const;

    std::string path_;
    int folder_ = -1;
    std::optional<std::string> refusal_;
    /// What each file holds, or will hold once the changes handed on are written.
    Changes onDisk_;
    /// What has yet to be handed on.
    Changes pending_;
    int holdingBack_ = 0;
    /// Some write was held back since the outermost `together` began.
    bool hasHeldBack_ = false;
    bool isFailureTold_ = false;
    std::atomic<bool> isFailing_ = false;

    // Shared with the background thread, under the mutex.
    std::mutex mutex_;
    std::condition_variable changed_;
    /// Handed on, or failed and waiting for the next change to be tried again.
    Changes due_;
    bool isDue_ = false;
    bool isWriting_ = false;
    bool isClosing_ = false;

    // The writing thread's own.
    /// A record of a change that was not finished lies in the folder.
    bool hasRecordLeft_ = false;
    std::thread writer_;
};

SaveFolder& saves();

std::string executableDirectory();
std::optional<std::string> readFile(const std::string& path);

}  // namespace engine
