/*
 * Fits an image into the sprite's area, keeping its proportions, and draws it there as one shape.
 */
#include "engine/scene/Sprite.h"

#include <algorithm>

#include "engine/resources/TextureCache.h"

namespace engine {

void Sprite::setImage(const std::string& file) {
    image_ = file;
    const auto texture = textures().get(file);
    // Asking for the size makes the pixels now, if they were not measured before.
    const Size natural = texture ? texture->size() : Size{};
    if (natural.width == 0) return setTexture(nullptr, {});
    if (size() == Size{}) setSize(natural);

    // The smaller ratio wins: 200 x 100 in an area of 100 x 100 gives 0.5, so 100 x 50 placed at
    // (0, 25).
    const float fit = std::min(size().width / natural.width, size().height / natural.height);
    const Size fitted{natural.width * fit, natural.height * fit};
    setTexture(texture, {size().centre() - fitted.centre(), fitted});
}

void Sprite::setTexture(std::shared_ptr<Texture> texture, Rect place) {
    texture_ = std::move(texture);
    place_ = place;
}

void Sprite::paint(DisplayList& list, const DrawState& state) const {
    if (texture_) list.push_back({state, place_, color(), texture_});
}

}  // namespace engine
