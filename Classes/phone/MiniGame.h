#pragma once

#include "Common/BaseLayer.h"
#include "Manager/Verbs.h"
#include "constants/ObjectConstants.h"
#include "engine/physics/PhysicsBody.h"

/// What the phone's games share: their own music, a title with a start button, tutorial pages that are
/// turned by taps, and an ending that completes a condition and pops the host.
class MiniGame : public BaseLayer {
public:
    virtual void onContactBegin(const engine::Contact& contact) = 0;
    virtual void onContactPostSolve(const engine::Contact&) {}

protected:
    /// Who a body is, whom it bounces off, and whose touch it reports.
    struct Masks {
        uint32_t category, collision, contact;
    };

    MiniGame(const char* music, ConditionType prize);

    /// Fades the scene file in, at its title.
    bool load(const char* sceneFile, int pageCount);
    /// Whatever comes between the start button and `beginTutorial`.
    virtual void startAnimation() = 0;
    void beginTutorial();
    /// The last page has gone, and `black` is on its way to hide the change to play.
    virtual void finishTutorial() = 0;
    /// Shows the clear picture, and closes the game six seconds later.
    void celebrateAfter(float seconds);

    /// A fade to black and back, with half a second of darkness in which to change the scenery.
    static engine::Action blackout(float fadeSeconds);
    static void setGravity(Vec2 gravity, float speed);
    static engine::PhysicsBody& attachBody(Node* node, engine::PhysicsBody::Outline outline,
                                           engine::PhysicsBody::Material material, Masks masks, bool moves);
    void showParticle(Vec2 point);
    void replaceTitleAndPages(const char* titleImage, const std::vector<const char*>& pageTexts);

    Node* root = nullptr;
    Widget* black = nullptr;
    Node* scoreDisplay = nullptr;
    Node* me = nullptr;
    bool isPlaying = false;

private:
    void setupButtons();
    /// Turns the page, if it is fully shown.
    void tutorial();
    void showNextPage();
    void close();

    const ConditionType prize;
    Widget* title = nullptr;
    Node* frame = nullptr;
    std::vector<Node*> tutorialPages;
    size_t tutorialIndex = 0;
};
