/*
 * Presents a loaded page as a view; if loading fails, nothing is opened.
 */
#include "phone/CoinInsertLayer.h"

bool CoinInsertLayer::init() {
    if (!loadPage(LAYER_NAME)) return false;
    open({200, 450});
    return present();
}
