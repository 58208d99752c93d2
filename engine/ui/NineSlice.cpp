#include "engine/ui/NineSlice.h"

#include <algorithm>

#include "engine/resources/TextureCache.h"

namespace engine {
namespace {

/// Which of an image's `natural` rows or columns is shown at `at`, once there are `stretched` of them.
int sourceOf(int at, int stretched, int natural) {
    const int edge = std::min(natural / 3, stretched / 2);
    if (at < edge) return at;
    if (at >= stretched - edge) return natural - (stretched - at);
    return edge + (at - edge) * (natural - 2 * edge) / (stretched - 2 * edge);
}

Bitmap stretch(const Bitmap& image, int width, int height) {
    if (image.pixels.empty()) return {};
    Bitmap result{width, height, {}, image.opaque};
    result.pixels.reserve(width * height);
    for (int y = 0; y < height; ++y) {
        const uint32_t* row = &image.pixels[sourceOf(y, height, image.height) * image.width];
        for (int x = 0; x < width; ++x) result.pixels.push_back(row[sourceOf(x, width, image.width)]);
    }
    return result;
}

}  // namespace

NineSlice::NineSlice(const std::string& file, Size size) {
    setSize(size);
    const auto image = textures().get(file);
    if (!image) return;
    const auto stretched = [image, size] { return stretch(image->take(), size.width, size.height); };
    setTexture(std::make_shared<Texture>(stretched), {{}, size});
}

}  // namespace engine
