#pragma once

#include "Manager/Manager.h"
#include "phone/PowerGauge.h"

/// A catapult for a ball with a body: drag back, watch the arrow and the gauge, and let go. Its owner feeds
/// it touches, and ends a throw with `cancelThrow` and `resumeInput`. A missing ball, gauge or arrow is
/// left out.
class PowerManager : public Manager<PowerManager> {
public:
    Weak<Node> ballNode;

    void createPowerGauge(Node* parent);
    void createArrow(Node* parent);

    void touch(Vec2 point);
    void touchMoved(Vec2 point);
    void touchEnded(Vec2 point);

    void throwBall(Vec2 velocity);
    void cancelThrow();
    /// Keeps the ball on the canvas.
    void setBallPosition(Vec2 point);

private:
    void setPower(Vec2 velocity);
    void setArrowRotation();

    static constexpr int maxVelocity = 1800;

    Vec2 dragStart;
    Vec2 dragPoint;
    int power = 0;
    int throwCount = 0;
    bool thrown = false;
    Weak<PowerGauge> gauge;
    Weak<Node> arrow;
};
