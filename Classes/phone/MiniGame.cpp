/*
 * Carries what the games share around their play: title, start button, tutorial pages, black
 * curtain, bodies and the winning end. The start button calls the game's startAnimation, and
 * beginTutorial then opens the first page. Taps on black turn the pages, and after the last one
 * finishTutorial hands control to the game. A win runs through celebrateAfter to close, which
 * records the prize and removes the object layer.
 */
#include "phone/MiniGame.h"

#include "Manager/SceneManager.h"
#include "framework/GameScene.h"
#include "framework/Shows.h"

using engine::PhysicsBody;

namespace {

constexpr int BLACK_Z = 100;
constexpr float BODY_MASS = 50;

}  // namespace

MiniGame::MiniGame(const char* music, ConditionType prize) : prize(prize) {
    SoundManager::getInstance()->changeBackGroundMusic(music, SoundManager::BGM_MINI_GAME_VOLUME);
}

bool MiniGame::load(const char* sceneFile, int pageCount) {
    if (!BaseLayer::init(Color::WHITE)) return false;
    root = addSceneFile(sceneFile);
    root->setOpacity(TRANSPARENT);
    root->run(fadeIn(0.2));

    title = root->child<Widget>(ObjectName::TITLE);
    frame = root->child(ObjectName::FRAME);
    black = root->child<Widget>(ObjectName::BLACK);
    scoreDisplay = root->child(ObjectName::SCORE);
    me = root->child(ObjectName::ME);
    // Names count from 1 and the list from 0. At least one page is needed, since beginTutorial
    // takes front().
    for (int page = 1; page <= pageCount; ++page)
        tutorialPages.push_back(root->child(numbered(ObjectName::TUTORIAL_, page)));
    setupButtons();
    return true;
}

void MiniGame::setupButtons() {
    Widget* start = root->child<Widget>(ObjectName::START);
    setWidgetEvent(start, [this, start] {
        // Otherwise a second tap while the button fades would start everything again.
        start->setTouchEnabled(false);
        scoreDisplay->setVisible(false);
        ignoreInput(2);
        playSound(Sound::GAME_PUSH, 0.7);
        title->run(fadeOut(1));
        start->run(fadeOut(1));
        startAnimation();
    });
    setWidgetEvent(black, [this] { tutorial(); });
}

void MiniGame::beginTutorial() {
    // Until the last page is gone, black serves as the surface that takes the taps.
    black->setTouchEnabled(true);
    title->setVisible(false);
    tutorialPages.front()->run(fadeIn(1));
    frame->run(fadeIn(1));
}

void MiniGame::tutorial() {
    // After the last page the index equals the count, so a late tap does nothing.
    if (tutorialIndex == tutorialPages.size()) return;
    Node* page = tutorialPages[tutorialIndex];
    // A page that began to fade in this very frame is still opaque.
    if (!page->isOpaque() || page->hasActions()) return;
    page->run(sequence(fadeOut(1), call([this] { showNextPage(); })));
}

void MiniGame::showNextPage() {
    // With two pages, the first call raises the index to 1 and shows the second page; the next
    // raises it to 2 and falls through to the end.
    if (++tutorialIndex < tutorialPages.size())
        return tutorialPages[tutorialIndex]->run(sequence(delay(0.5), fadeIn(1)));

    run(fadeOut(0.5));
    frame->run(fadeOut(1));
    black->setTouchEnabled(false);
    black->setLocalZ(BLACK_Z);
    // Opaque from second 1 to 1.5. FirstGameLayer sets up its field at second 1, behind the
    // curtain.
    black->run(blackout(1));
    finishTutorial();
}

void MiniGame::celebrateAfter(float seconds) {
    // With 2 seconds of delay, close comes at second 8: 2 + 2 + 4.
    root->child(ObjectName::CLEAR)->run(sequence(delay(seconds), fadeIn(2), after(4, [this] { close(); })));
}

void MiniGame::close() {
    // A first win is followed by the phone's reward, which must not be tapped away.
    blockTouches(isComplete(prize) ? 0.2 : 1);
    // A game may have asked for a longer rest: FirstGameLayer asks for 12.5 seconds at the win,
    // and this comes after 8.
    resumeInput();
    // Must follow the isComplete test above, which tells a first win from a repeat.
    complete(prize);
    if (GameScene* scene = GameScene::current()) scene->removeObjectLayer();
}

// Lasts twice the fade plus half a second, so blackout(1) takes 2.5 seconds.
engine::Action MiniGame::blackout(float fadeSeconds) {
    return sequence(fadeIn(fadeSeconds), delay(0.5), fadeOut(fadeSeconds));
}

void MiniGame::setGravity(Vec2 gravity, float speed) {
    SceneManager::getInstance()->setGravity(gravity, speed);
}

PhysicsBody& MiniGame::attachBody(Node* node, PhysicsBody::Outline outline, PhysicsBody::Material material,
                                  Masks masks, bool moves) {
    auto* body = engine::make<PhysicsBody>(std::move(outline), material);
    body->dynamic = body->rotates = moves;
    body->mass = BODY_MASS;
    body->category = masks.category;
    body->collisionMask = masks.collision;
    body->contactMask = masks.contact;
    node->setBody(body);
    // Returned so that the caller can set more on it, as FirstGameLayer does with velocityLimit.
    return *body;
}

void MiniGame::showParticle(Vec2 point) {
    playSound(Sound::COLLISION, 0.7);
    run(after(0.1, [this, point] { addStars(*this, point, 0.5); }));
}

void MiniGame::replaceTitleAndPages(const char* titleImage, const std::vector<const char*>& pageTexts) {
    title->setImage(titleImage);
    for (size_t i = 0; i < tutorialPages.size(); ++i) {
        Text* label = tutorialPages[i]->child<Text>(ObjectName::LABEL);
        // Throws if there are fewer texts than pages; texts beyond the last page are ignored.
        label->setText(pageTexts.at(i));
        label->setScale(0.9);
    }
}
