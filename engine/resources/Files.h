#pragma once

#include <sys/types.h>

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
///
/// Every change goes one way: `write` and `together` hand it on to a queue, and one writer empties the queue
/// in order. With `inBackground` the writer is a thread of its own, so that no frame waits for the disk;
/// otherwise the thread that hands a change on writes it at once, before `write` or `together` returns.
///
/// What holds, in both ways:
/// - The folder is read once, whole, at the start. From then on `read` answers from what the folder holds or
///   will hold once the queue is written, never from the disk, so it cannot fail and never refuses.
/// - Only the start refuses: another process holds the folder, or one of its files or the folder itself
///   cannot be read. Then nothing is ever written to it.
/// - A batch is everything in the queue: the files that failed before, with what came since over them. After
///   a failure it stays in the queue whole, and is tried again with the next change that is handed on.
/// - A batch of more than one file, and every batch while the record of an unfinished one lies in the
///   folder, is written through a record: the record first, then the files, then the record goes.
/// - Before each batch the writer makes sure that the folder is still the one it holds. One made anew and
///   empty is taken over and written whole; one that another process holds, or has saved into, is left to
///   it, and nothing is saved from then on. A file that has gone from the folder is written again with the
///   next batch.
class SaveFolder {
public:
    /// Far above the largest file that the game writes.
    static constexpr size_t LARGEST_FILE = 1 << 20;

    /// Makes the folder if need be, holds it, reads it and finishes or drops a change that a crash cut off.
    explicit SaveFolder(const std::string& directory, bool inBackground = false);
    SaveFolder(const SaveFolder&) = delete;
    /// Writes what has been handed on and not tried yet.
    ~SaveFolder();

    /// Ends with a slash.
    const std::string& path() const { return path_; }
    /// Why the folder must be left as it is, as found at the start. Nothing is written to it then.
    const std::optional<std::string>& refusal() const { return refusal_; }
    /// Why another copy of the game could write into the folder too, if it could: the folder cannot be
    /// locked. The game plays on, and should say so.
    const std::optional<std::string>& unguarded() const { return unguarded_; }

    /// What the folder holds, or will hold once the changes handed on are written.
    SavedFile read(const std::string& name) const;
    /// Keeps a damaged file beside as "<name>.damaged", or "<name>.damaged.2" and so on where an earlier
    /// copy has the name. A plain file stays until it is written anew; anything else is moved. Returns the
    /// name of the copy. Waits for the queue first, so that it never meets the writer.
    std::optional<std::string> keepDamaged(const std::string& name);

    /// Replaces the file, unless it holds those bytes already, and tries again what failed before.
    void write(const std::string& name, std::string bytes);
    /// Holds back the writes of `changes`, and then hands them on as one. If `changes` throws, what it wrote
    /// is dropped, and the writes before it and after it go on as ever.
    void together(const std::function<void()>& changes);

    /// Waits until every change handed on so far is on the disk, or has failed. It never writes a change
    /// that is still held back.
    void settle();

    /// Whether a try to save has failed since the last one that worked, or is sure to fail.
    bool isFailing() const;
    /// Whether another copy of the game has taken the folder over, so that this one saves no more.
    bool isLost() const;
    /// Called when a save has failed, until it returns that the player has been told; then not again until a
    /// save has worked. Always on the thread that hands changes on, never on the background one.
    std::function<bool()> onFailure;

private:
    using Changes = std::map<std::string, std::string>;
    struct Identity {
        dev_t device = 0;
        ino_t node = 0;
        bool operator==(const Identity&) const = default;
    };

    void hold();
    void finishCutOffChange();
    void readEveryFile();
    /// Keeps the file beside as a damaged copy, by a link where that keeps it in place too.
    std::optional<std::string> keepAside(const std::string& name, bool isMoved);
    void endChange();
    void handOn();
    void tellOfFailure();

    // The writer's: on its thread, or on the one that hands on when there is none.
    void writeDue(std::unique_lock<std::mutex>& lock);
    void writeInBackground();
    /// Writes the batch as one; false, and logged, if it failed.
    bool save(const Changes& batch);
    bool isStillHeld();
    void addWhatHasGone(Changes& batch) const;
    bool commit(const Changes& changes);
    bool apply(const Changes& changes);
    bool writeDraft(const std::string& name, std::string_view bytes);
    bool putInPlace(const std::string& name);
    bool syncFolder() const;

    std::string path_;
    std::optional<std::string> refusal_;
    std::optional<std::string> unguarded_;

    // The thread's that hands changes on.
    /// What the folder holds, or will hold once the queue is written.
    std::map<std::string, SavedFile> promised_;
    /// Written inside a `together` that has not ended yet.
    Changes heldBack_;
    int holdingBack_ = 0;
    /// Some write was asked for since the outermost `together` began.
    bool isAskedToSave_ = false;
    bool isFailureTold_ = false;
    /// The number of the last change made, and whether the folder was lost, when the failure was told.
    uint64_t madeWhenTold_ = 0;
    bool wasLostWhenTold_ = false;

    // Shared with the writer, under the mutex.
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    /// The queue: every file handed on that is not on the disk yet.
    Changes due_;
    /// Changes are numbered as they are handed on.
    uint64_t handedOn_ = 0;
    /// The number of the last change that the writer has tried.
    uint64_t tried_ = 0;
    /// The numbers of the last changes that the last successful and the last failed try took in.
    uint64_t madeUpTo_ = 0;
    uint64_t failedUpTo_ = 0;
    bool isLost_ = false;
    bool isClosing_ = false;

    // The writer's own.
    int folder_ = -1;
    Identity held_;
    /// What each file holds, as far as the writer knows: those found at the start and those written since.
    Changes onDisk_;
    /// A record of a change that was not finished lies in the folder.
    bool hasRecordLeft_ = false;
    std::thread writer_;
};

SaveFolder& saves();

std::string executableDirectory();
std::optional<std::string> readFile(const std::string& path);

}  // namespace engine
