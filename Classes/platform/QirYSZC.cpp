/*
 * Covers the screen with a page of text that the finger scrolls, and a button that removes it. The
 * page has to be built first, because the button and the label are added to it as children. The
 * label hangs from its top edge, so scrolling comes down to moving its y between two limits.
 */
#include "platform/QirYSZC.h"

#include <algorithm>

namespace {

constexpr auto CLOSE_IMAGE = "res/QirClose.png";
constexpr float CLOSE_INSET = 60;
// TEXT_Z and CLOSE_Z order the page's children: the button lies above the text, which scrolls
// beneath it.
constexpr int PAGE_Z = 1, TEXT_Z = 1, CLOSE_Z = 3;
constexpr int TEXT_TAG = 99;
/// How far above the bottom of the screen the last line stops.
constexpr float END_MARGIN = 300;

// Broken by hand: the label does not wrap.
constexpr auto POLICY = R"(
《放学铃》隐私政策
Last Bell: Privacy Policy

本游戏不收集你的个人信息，
也不会把任何数据发送出去。
This game collects no personal
data and sends nothing out.

一、保存在你设备上的内容
为了下次接着玩，游戏会保存：
进度（道具、谜题、已看提示）、
游玩时间、点击次数、提示次数
和音量设置。
1. What is kept on your device
So that you can carry on later,
the game saves your progress
(items, puzzles and hints seen),
your play time, how many taps
and hints you have used, and
your volume settings.

二、笔记
你画下和写下的笔记不会被上传。
2. Your memo
What you draw or type in the
memo is never uploaded.

三、网络与链接
游戏本身不联网，没有账号，
也没有统计或跟踪。
点击外部链接会打开你的浏览器，
那些网页有各自的隐私政策。
3. The network and links
The game never goes online. It
has no accounts or tracking.
A link opens in your browser,
where that site's policy applies.

四、广告与权限
电脑版不显示广告，也不使用
相机、麦克风、位置或通讯录。
4. Advertising and permissions
The desktop game shows no ads.
It does not use your camera,
microphone, location or contacts.

五、删除数据
菜单里的“新游戏”会清除进度。
删除游戏的存档文件夹，
即可清除它保存的全部内容。
5. Deleting your data
New game, in the menu, erases
your progress. Delete the game's
save folder to remove the rest.

《放学铃》制作组
The makers of Last Bell)";

}  // namespace

bool QirYSZC::init() {
    initQirYSZC();
    return true;
}

void QirYSZC::initQirYSZC() {
    initLayer();
    initTouch();
    initBack();
    initbtn();
    initLable();
}

void QirYSZC::initLayer() {
    page = engine::make<engine::ColorLayer>(Color::BLACK);
    page->setSize(size());
    page->setPosition({0, 0});
    addChild(page, PAGE_Z);
}

void QirYSZC::initTouch() {
    // Keeps touches from reaching the layers under the page while it is open.
    listenToTouches()->swallows = true;
}

void QirYSZC::initbtn() {
    auto* close = engine::make<Button>(CLOSE_IMAGE);
    close->setPosition({size().width - CLOSE_INSET, size().height - CLOSE_INSET});
    close->onTap([this] { removeFromParent(); });
    page->addChild(close, CLOSE_Z);
}

void QirYSZC::initLable() {
    label = engine::make<Text>(POLICY, engine::Font{.size = 28});
    label->setColor(Color::WHITE);
    label->setTag(TEXT_TAG);
    // With the anchor at the top middle, y is the height of the text's upper edge, which
    // onTouchMoved can compare with the screen's height directly.
    label->setAnchor({0.5, 1});
    label->setPosition({size().width / 2, size().height});
    page->addChild(label, TEXT_Z);
}

void QirYSZC::onTouchMoved(const Touch& touch) {
    // On a screen 1000 high, a text of 2000 starts at y = 1000 and can rise to 2300, where its
    // lower edge is 300 above the bottom.
    const float y = label->position().y + touch.delta().y;
    // The top edge wins over the bottom margin, so a short text stays where it starts.
    label->setY(std::max(std::min(y, label->size().height + END_MARGIN), size().height));
}

Rect QirYSZC::GetSpriteRect(const engine::Sprite* sprite, float scaleX, float scaleY) {
    // Storing to int drops the fraction, and the halves are whole-number divisions too: a width of
    // 25.8 becomes 25 and its half 12. The sprite's position is taken as its centre.
    const int width = sprite->size().width * scaleX, height = sprite->size().height * scaleY;
    return {sprite->position() - Vec2(width / 2, height / 2), Size(width, height)};
}
