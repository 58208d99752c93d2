#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>

#include "engine/resources/Texture.h"

namespace engine {

/// One texture for each image file.
class TextureCache {
public:
    using Loaded = std::function<void(Texture&)>;

    /// Null, with an error in the log, for a missing file.
    std::shared_ptr<Texture> get(const std::string& name);
    /// Decodes the image on another thread, and then calls `loaded` on the main thread.
    void preload(const std::string& name, Loaded loaded);
    void remove(const std::string& name) { textures_.erase(name); }

private:
    void work(const std::stop_token& stop);

    std::unordered_map<std::string, std::shared_ptr<Texture>> textures_;
    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<std::function<void()>> jobs_;
    std::jthread worker_;
};

TextureCache& textures();

}  // namespace engine
