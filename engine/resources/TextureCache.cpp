#include "engine/resources/TextureCache.h"

#include "engine/resources/Files.h"
#include "engine/scene/Stage.h"

namespace engine {

std::shared_ptr<Texture> TextureCache::get(const std::string& name) {
    const auto [entry, isNew] = textures_.try_emplace(name);
    if (!isNew) return entry->second;
    if (const auto path = files().require(name)) {
        entry->second = std::make_shared<Texture>([path = *path] { return Bitmap::decode(path); });
    }
    return entry->second;
}

void TextureCache::preload(const std::string& name, Loaded loaded) {
    const auto texture = get(name);
    if (!texture) return;

    const std::lock_guard lock(mutex_);
    jobs_.push_back([texture, loaded, path = *files().find(name), &mainThread = stage()] {
        mainThread.post([texture, loaded, bitmap = Bitmap::decode(path)]() mutable {
            texture->offer(std::move(bitmap));
            loaded(*texture);
        });
    });
    wake_.notify_one();
    if (!worker_.joinable()) worker_ = std::jthread([this](const std::stop_token& stop) { work(stop); });
}

void TextureCache::work(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (wake_.wait(lock, stop, [this] { return !jobs_.empty(); }) && !stop.stop_requested()) {
        const auto job = std::move(jobs_.front());
        jobs_.pop_front();
        lock.unlock();
        job();
        lock.lock();
    }
}

}  // namespace engine
