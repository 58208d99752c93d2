#pragma once

#include "Manager/Manager.h"

/// Has the images of "FileName.csv" decoded in the background while the title shows.
class TextureManager : public Manager<TextureManager> {
public:
    bool init();

    void loadResource(const std::string& fileName);
    void didLoadResource(engine::Texture& texture);

    /// Times the loading of the images "0.png" to "39.png", which `removeResourceCache` forgets again.
    void drawSprite();
    void removeResourceCache();
    double getSec() const;

private:
    int loadCount = 0;
};
