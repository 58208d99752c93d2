#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/resources/Texture.h"

namespace engine {

/// One texture for each image file, and the threads that decode them ahead of time.
class TextureCache {
public:
    using Loaded = std::function<void(Texture&)>;

    /// A file that is missing, or found damaged when its pixels are made, is logged and reported broken
    /// once; its texture shows nothing.
    std::shared_ptr<Texture> get(const std::string& name);
    /// Decodes the image on another thread, and then calls `loaded` on the main thread.
    void preload(const std::string& name, Loaded loaded);
    /// Has the texture's pixels made on another thread, if they can be and are not made yet. Textures
    /// prepared together are made side by side.
    void prepare(Texture& texture);
    void remove(const std::string& name) { textures_.erase(name); }

private:
    void load(std::function<void()> job);
    void work(const std::stop_token& stop);

    std::unordered_map<std::string, std::shared_ptr<Texture>> textures_;
    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::jthread> loaders_;
};

TextureCache& textures();

}  // namespace engine
