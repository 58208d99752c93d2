#pragma once

#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <string>

/// Counts how often a file in a folder is replaced, which is how the game saves.
class SaveCounter {
public:
    explicit SaveCounter(const std::string& folder) {
        // Watching both ends of a move keeps the kernel from merging two saves into one event.
        inotify_add_watch(watcher_, folder.c_str(), IN_MOVE);
    }
    SaveCounter(const SaveCounter&) = delete;
    ~SaveCounter() { close(watcher_); }

    int savesOf(const std::string& file) const {
        alignas(inotify_event) std::array<char, 8192> events;
        const ssize_t size = read(watcher_, events.data(), events.size());
        int saves = 0;
        for (ssize_t at = 0; at < size;) {
            const auto* event = reinterpret_cast<const inotify_event*>(&events[at]);
            saves += (event->mask & IN_MOVED_TO) && event->name == file;
            at += sizeof *event + event->len;
        }
        return saves;
    }

private:
    int watcher_ = inotify_init1(IN_NONBLOCK);
};
