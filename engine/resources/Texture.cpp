/*
 * Makes a picture's pixels on demand, or early on another thread, and hands them over once per
 * making. makeAhead() leaves a shared Making in making_, make() collects from it or calls the
 * source directly, size() keeps the result in ready_, and take() empties that. Once size_ is set
 * it stays, so a later take() can make the pixels again without measuring them.
 */
#include "engine/resources/Texture.h"

#include <atomic>
#include <chrono>
#include <future>
#include <utility>

namespace engine {

struct Texture::Making {
    explicit Making(std::function<Bitmap()> source) : task(std::move(source)) {}

    /// Once, on whichever thread comes first.
    void run() {
        if (!started.test_and_set()) task();
    }

    std::packaged_task<Bitmap()> task;
    std::future<Bitmap> pixels = task.get_future();
    std::atomic_flag started;
};

std::shared_ptr<Texture> Texture::missing(std::string file) {
    auto texture = std::make_shared<Texture>([] { return Bitmap{}; }, false, std::move(file));
    texture->size();
    return texture;
}

bool Texture::isBroken() {
    if (file_.empty()) return false;
    if (making_ && making_->pixels.wait_for(std::chrono::seconds(0)) == std::future_status::ready) size();
    return size_ && size_->width == 0;
}

Size Texture::size() {
    if (!size_) {
        ready_ = make();
        size_ = Size{float(ready_->width), float(ready_->height)};
    }
    return *size_;
}

Bitmap Texture::take() {
    // A picture that came out empty once is not tried, and not reported, again.
    if (size().width == 0) return {};
    return ready_ ? *std::exchange(ready_, std::nullopt) : make();
}

std::function<void()> Texture::makeAhead() {
    if (!runsAnywhere_ || making_ || ready_ || (size_ && size_->width == 0)) return {};
    making_ = std::make_shared<Making>(source_);
    return [making = making_] { making->run(); };
}

bool Texture::isBeingMade() const {
    return making_ && making_->pixels.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

// Detaches making_ first, because a future gives its result only once. If another thread has
// started the task, run() returns at once and get() waits.
Bitmap Texture::make() {
    const auto making = std::exchange(making_, nullptr);
    if (!making) return source_();
    making->run();
    return making->pixels.get();
}

}  // namespace engine
