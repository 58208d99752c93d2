/*
 * Moves scene nodes with Box2D, which works in metres while the nodes use canvas units.
 * PhysicsWorld splits the elapsed time into short steps for Simulation. Each step drops members
 * that have left, copies the nodes in, runs Box2D, copies the outcome back and then delivers the
 * contacts. These wait in events_ because Box2D lets no body be created or destroyed while it
 * steps.
 */
#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace engine {
namespace {

constexpr float UNITS_PER_METRE = 100;
constexpr float LONGEST_STEP = 1.f / 59;
constexpr int VELOCITY_ITERATIONS = 8;
constexpr int POSITION_ITERATIONS = 3;

b2Vec2 toMetres(Vec2 units) {
    return {units.x / UNITS_PER_METRE, units.y / UNITS_PER_METRE};
}

Vec2 toUnits(b2Vec2 metres) {
    return Vec2{metres.x, metres.y} * UNITS_PER_METRE;
}

PhysicsBody& bodyOf(b2Fixture* fixture) {
    return *reinterpret_cast<PhysicsBody*>(fixture->GetBody()->GetUserData().pointer);
}

// Both sides must agree: categories 2 and 4 match only if the first body's mask includes 4 and the
// second's includes 2.
bool match(b2Fixture* first, b2Fixture* second, uint32_t PhysicsBody::*mask) {
    const PhysicsBody &a = bodyOf(first), &b = bodyOf(second);
    return (a.category & b.*mask) && (b.category & a.*mask);
}

bool isInWorld(const PhysicsBody& body) {
    return body.node() && body.node()->isOnStage() && body.node()->body() == &body;
}

void addFixtures(const PhysicsBody& body, b2Body& solid) {
    const auto add = [&](const b2Shape& shape) {
        b2FixtureDef fixture;
        fixture.shape = &shape;
        fixture.density = body.material.density;
        fixture.friction = body.material.friction;
        fixture.restitution = body.material.restitution;
        // By default Box2D gives slow impacts no bounce; zero lets restitution count for them too.
        fixture.restitutionThreshold = 0;
        solid.CreateFixture(&fixture);
    };
    // A node that is missing from its scene file has no size, and Box2D insists on one.
    const auto extent = [](float units) { return std::max(units, 1.f) / UNITS_PER_METRE; };

    if (const auto* box = std::get_if<PhysicsBody::Box>(&body.outline)) {
        b2PolygonShape shape;
        shape.SetAsBox(extent(box->size.width / 2), extent(box->size.height / 2));
        add(shape);
    } else if (const auto* circle = std::get_if<PhysicsBody::Circle>(&body.outline)) {
        b2CircleShape shape;
        shape.m_radius = extent(circle->radius);
        add(shape);
    } else {
        std::vector<b2Vec2> points;
        for (const Vec2 point : std::get<PhysicsBody::Chain>(body.outline).points)
            points.push_back(toMetres(point));
        // A ring that ends on its first point becomes one solid polygon, without the repeated
        // point. Set takes the convex hull, so dents are filled in. Other chains become separate
        // edges, which have no area and so no mass.
        if (points.size() > 3 && points.front() == points.back()) {
            b2PolygonShape shape;
            shape.Set(points.data(), points.size() - 1);
            add(shape);
        } else {
            for (size_t i = 1; i < points.size(); ++i) {
                b2EdgeShape shape;
                shape.SetTwoSided(points[i - 1], points[i]);
                add(shape);
            }
        }
    }

    b2MassData data;
    solid.GetMassData(&data);
    if (body.mass <= 0 || data.mass <= 0) return;
    data.I *= body.mass / data.mass;
    data.mass = body.mass;
    solid.SetMassData(&data);
}

}  // namespace

/// The nodes are the truth between steps: each step copies them into Box2D and the outcome back.
class PhysicsWorld::Simulation final : b2ContactListener {
public:
    explicit Simulation(PhysicsWorld& owner) : owner_(owner) {
        world_.SetAllowSleeping(false);
        world_.SetContactListener(this);
    }

    // Only lists the body; readNode makes its solid in the next step. A body listed twice would
    // get two solids for its one node.
    void add(PhysicsBody* body) {
        if (std::ranges::count(members_, body, [](const Member& member) { return member.body.get(); }))
            return;
        members_.push_back({body});
    }

    int bodyCount() const {
        return std::ranges::count_if(members_, [](const Member& member) { return isInWorld(*member.body); });
    }

    void step(float seconds) {
        // Comes first, even for a step of no time, since readNode and writeNode need every member
        // to have its node.
        std::erase_if(members_, [this](const Member& member) {
            if (isInWorld(*member.body)) return false;
            if (member.solid) world_.DestroyBody(member.solid);
            return true;
        });
        if (seconds <= 0) return;

        for (Member& member : members_) readNode(member);
        world_.SetGravity(toMetres(owner_.gravity));
        world_.Step(seconds, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
        for (const Member& member : members_) writeNode(member);

        // The queue is emptied before any callback runs. If an earlier callback took a body off
        // the stage, its contacts are skipped; members_ keeps the body itself until the next step.
        for (const Event& event : std::exchange(events_, {})) {
            if (!isInWorld(event.contact.a) || !isInWorld(event.contact.b) || !*event.callback) continue;
            const Lineage heldA(event.contact.a.node()), heldB(event.contact.b.node());
            (*event.callback)(event.contact);
        }
    }

private:
    struct Member {
        Ref<PhysicsBody> body;
        b2Body* solid = nullptr;
        b2Vec2 startPosition{0, 0};
        float startAngle = 0;
    };
    struct Event {
        const std::function<void(const Contact&)>* callback;
        Contact contact;
    };

    void readNode(Member& member) {
        PhysicsBody& body = *member.body;
        const Affine toCanvas = body.node()->toCanvas();
        member.startPosition = toMetres(toCanvas(body.node()->size().centre()));
        member.startAngle = std::atan2(toCanvas.b, toCanvas.a);

        // Type, rotation lock, outline, material and mass are read only here, once; pose and
        // velocity are copied in every step.
        if (!member.solid) {
            b2BodyDef definition;
            definition.type = body.dynamic ? b2_dynamicBody : b2_staticBody;
            definition.fixedRotation = !body.rotates;
            definition.userData.pointer = reinterpret_cast<uintptr_t>(&body);
            member.solid = world_.CreateBody(&definition);
            addFixtures(body, *member.solid);
        }
        member.solid->SetTransform(member.startPosition, member.startAngle);

        // Slows the body without turning it: a speed of 500 under a limit of 200 is multiplied by
        // 0.4. A limit of 0 or less means none.
        const float speed = body.velocity.length();
        const bool isTooFast = body.velocityLimit > 0 && speed > body.velocityLimit;
        member.solid->SetLinearVelocity(
            toMetres(body.velocity * (isTooFast ? body.velocityLimit / speed : 1)));
        member.solid->SetAngularVelocity(-body.spin * RADIANS_PER_DEGREE);
    }

    /// Passes on only the change, so a body at rest leaves its node exactly where it was put.
    static void writeNode(const Member& member) {
        if (!member.body->dynamic) return;
        Node& node = *member.body->node();
        // A move is a direction, not a point, so the offset is dropped: 10 canvas units under a
        // parent scaled by 2 move the node by 5.
        Affine fromCanvas = node.parent()->toCanvas().inverse();
        fromCanvas.offset = {};
        node.setPosition(node.position() +
                         fromCanvas(toUnits(member.solid->GetPosition() - member.startPosition)));
        node.setRotation(node.rotation() -
                         (member.solid->GetAngle() - member.startAngle) / RADIANS_PER_DEGREE);
        // readNode overwrites the solid's velocity in every step, so what gravity and impacts
        // added would be lost without this.
        member.body->velocity = toUnits(member.solid->GetLinearVelocity());
        member.body->spin = -member.solid->GetAngularVelocity() / RADIANS_PER_DEGREE;
    }

    void note(b2Contact* contact, const std::function<void(const Contact&)>& callback) {
        b2Fixture *a = contact->GetFixtureA(), *b = contact->GetFixtureB();
        if (match(a, b, &PhysicsBody::contactMask)) events_.push_back({&callback, {bodyOf(a), bodyOf(b)}});
    }

    void BeginContact(b2Contact* contact) override { note(contact, owner_.onContactBegin); }
    void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override {
        // Bodies that have just bounced may go on touching for a step or two as they part.
        const bool hasPushed = std::any_of(impulse->normalImpulses, impulse->normalImpulses + impulse->count,
                                           [](float push) { return push > 0; });
        if (hasPushed) note(contact, owner_.onContactSolved);
    }
    // Box2D enables each contact afresh in every step, so this must answer every time. A disabled
    // contact still touches, so onContactBegin can report bodies that pass through each other, but
    // it is not solved and does not reach PostSolve.
    void PreSolve(b2Contact* contact, const b2Manifold*) override {
        contact->SetEnabled(
            match(contact->GetFixtureA(), contact->GetFixtureB(), &PhysicsBody::collisionMask));
    }

    PhysicsWorld& owner_;
    b2World world_{{0, 0}};
    std::vector<Member> members_;
    std::vector<Event> events_;
};

// Defined here, where Simulation is complete, as unique_ptr needs for deleting it.
PhysicsWorld::PhysicsWorld() = default;
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::add(PhysicsBody* body) {
    if (!simulation_) simulation_ = std::make_unique<Simulation>(*this);
    simulation_->add(body);
}

int PhysicsWorld::bodyCount() const {
    return simulation_ ? simulation_->bodyCount() : 0;
}

void PhysicsWorld::step(float seconds) {
    if (!simulation_) return;
    const float simulated = seconds * speed;
    // At least one step runs, so a frame of no time still drops the members that have left.
    const int steps = std::max(1.f, std::ceil(simulated / LONGEST_STEP));
    for (int i = 0; i < steps; ++i) simulation_->step(simulated / steps);
}

}  // namespace engine
