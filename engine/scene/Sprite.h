#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A node with a picture, anchored at its centre.
class Sprite : public Node {
public:
    Sprite() { setAnchor({0.5f, 0.5f}); }
    explicit Sprite(const std::string& file) : Sprite() { setImage(file); }

    /// A sprite without a size takes the image's; any other fits the image into its own.
    void setImage(const std::string& file);
    /// The file last given to `setImage`.
    const std::string& image() const { return image_; }
    void setTexture(std::shared_ptr<Texture> texture, Rect place);

protected:
    void paint(DisplayList& list, const DrawState& state) const override;

private:
    std::string image_;
    std::shared_ptr<Texture> texture_;
    Rect place_;
};

}  // namespace engine
