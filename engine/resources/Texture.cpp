#include "engine/resources/Texture.h"

#include <utility>

namespace engine {

Size Texture::size() {
    if (!size_) offer(source_());
    return *size_;
}

Bitmap Texture::take() {
    // A picture that came out empty once is not tried, and not reported, again.
    if (size().width == 0) return {};
    return ready_ ? *std::exchange(ready_, std::nullopt) : source_();
}

void Texture::offer(Bitmap bitmap) {
    if (size_) return;
    size_ = Size{float(bitmap.width), float(bitmap.height)};
    ready_ = std::move(bitmap);
}

}  // namespace engine
