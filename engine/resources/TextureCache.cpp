/*
 * Keeps one texture per file name and feeds a queue of decoding jobs to a few threads. get() only
 * sets up a source that decodes later; preload() and prepare() queue the early making through
 * load(), and work() runs it on a loader. mutex_ guards the queue, while reports and results go
 * back through the stage's post().
 */
#include "engine/resources/TextureCache.h"

#include <SDL.h>

#include <algorithm>

#include "engine/resources/Files.h"
#include "engine/scene/Stage.h"

namespace engine {
namespace {

/// Besides the main thread, which makes whatever it needs at once and no loader has started on yet.
constexpr unsigned MOST_LOADERS = 3;

}  // namespace

std::shared_ptr<Texture> TextureCache::get(const std::string& name) {
    const auto [entry, isNew] = textures_.try_emplace(name);
    if (!isNew) return entry->second;
    const auto path = files().require(name);
    if (!path) {
        stage().post([name] { files().reportBroken(name); });
        return entry->second = Texture::missing(name);
    }
    // The stage is fetched here, since the source itself may run on a loader.
    const auto decode = [path = *path, name, &mainThread = stage()] {
        Bitmap bitmap = Bitmap::decode(path);
        if (bitmap.pixels.empty()) mainThread.post([name] { files().reportBroken(name); });
        return bitmap;
    };
    entry->second = std::make_shared<Texture>(decode, true, name);
    return entry->second;
}

void TextureCache::preload(const std::string& name, Loaded loaded) {
    const auto texture = get(name);
    load([texture, loaded, make = texture->makeAhead(), &mainThread = stage()] {
        // Empty when there is nothing to make ahead; loaded is posted all the same.
        if (make) make();
        mainThread.post([texture, loaded] { loaded(*texture); });
    });
}

void TextureCache::prepare(Texture& texture) {
    if (auto make = texture.makeAhead()) load(std::move(make));
}

void TextureCache::load(std::function<void()> job) {
    const std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
    wake_.notify_one();
    const unsigned cores = std::thread::hardware_concurrency();
    // Each job may add one thread up to the limit: 8 cores give 4 - 1 = 3, and 1 core, or 0 for
    // unknown, gives 2 - 1 = 1.
    if (loaders_.size() < std::clamp(cores, 2U, MOST_LOADERS + 1) - 1) {
        loaders_.emplace_back([this](const std::stop_token& stop) {
            work(stop);
            SDL_TLSCleanup();  // the text of a picture's error, which SDL frees only for threads of its own
        });
    }
}

void TextureCache::work(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (wake_.wait(lock, stop, [this] { return !jobs_.empty(); }) && !stop.stop_requested()) {
        const auto job = std::move(jobs_.front());
        jobs_.pop_front();
        // Unlocked so that other loaders can take jobs, and load() can add them, during a decode.
        lock.unlock();
        job();
        lock.lock();
    }
}

}  // namespace engine
