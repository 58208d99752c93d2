#include "Manager/TextureManager.h"

#include "Manager/CsvManager.h"
#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/resources/TextureCache.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr int TIMED_IMAGES = 40;
constexpr auto PICTURES = "FileName.csv";
constexpr auto FILE_NAME = "fileName";

std::string timedImage(int number) {
    return std::to_string(number) + ".png";
}

}  // namespace

bool TextureManager::init() {
    const CsvData::Row pictures = CsvManager::getInstance()->getCsvData(PICTURES)->getValues(FILE_NAME);
    if (pictures.empty()) engine::files().reportBroken(PICTURES);
    for (const std::string& fileName : pictures) loadResource(fileName);
    return true;
}

void TextureManager::loadResource(const std::string& fileName) {
    engine::textures().preload(fileName, [this](engine::Texture& texture) { didLoadResource(texture); });
}

void TextureManager::didLoadResource(engine::Texture&) {
    engine::log::debug("%d", ++loadCount);
}

void TextureManager::drawSprite() {
    engine::log::debug("START drawSprite --------");
    const double start = getSec();
    for (int i = 0; i < TIMED_IMAGES; ++i) addChild(engine::make<engine::Sprite>(timedImage(i)));
    engine::log::debug(" END  drawSprite -------- %f", getSec() - start);
}

void TextureManager::removeResourceCache() {
    for (int i = 0; i < TIMED_IMAGES; ++i) engine::textures().remove(timedImage(i));
}

double TextureManager::getSec() const {
    return engine::device().now();
}
