/*
 * Hands each file named in the picture table to the texture cache, which reports every loaded
 * texture back to be counted and logged. Apart from that, drawSprite makes sprites of a fixed run
 * of numbered images and logs the seconds taken, and removeResourceCache drops the same run from
 * the cache.
 */
#include "Manager/TextureManager.h"

#include <algorithm>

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
    const CsvData* pictures = CsvManager::getInstance()->getCsvData(PICTURES);
    // A table without the column is reported as broken and not read, yet init still returns true:
    // nothing is preloaded, and that does not count as a failure.
    if (const CsvData::Row keys = pictures->getKeys(); std::ranges::find(keys, FILE_NAME) == keys.end()) {
        engine::files().reportBroken(PICTURES);
        return true;
    }
    for (const std::string& fileName : pictures->getValues(FILE_NAME)) loadResource(fileName);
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
