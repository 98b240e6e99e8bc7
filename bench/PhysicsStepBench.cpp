// One fixed physics step of a world like a played level: a tower of 13 cubes running forward
// over 40 floor tiles with 20 obstacles beside the lane, and the one downward scoring ray of a
// step. The same world is measured on raw Bullet, on our PhysicsWorld and through components in
// the engine's loop.
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "platform/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

namespace {

// Seconds of one step: at speed 6 the tower moves 6 * 0.02 = 0.12 units each time.
constexpr float step = 0.02f;
constexpr float speed = 6;
constexpr int towerHeight = 13;
constexpr int tileCount = 40;
constexpr float tileLength = 5;
// A layer number, not a mask: bodies and rays use it as the bit 1 << 9 = 512.
constexpr int obstacleLayer = 9;
// The tower is rebuilt at the start once it has run this far, so every step is a steady one.
constexpr float runLength = tileCount * tileLength - 10;

struct LevelBox {
    Vector3 center;
    Vector3 halfExtents;
    int layer;
};

// The boxes that never move, shared by the three levels so that each measures the same world. Tile
// centres lie at z = 0, 5 ... 195 and each tile reaches 2.5 either way, so the floor has no gaps
// from -2.5 to 197.5, with its top at y = 0. Obstacles stand every 10 units, from z = 0 to 190.
std::vector<LevelBox> StaticBoxes() {
    std::vector<LevelBox> boxes;
    for (int i = 0; i < tileCount; ++i)
        boxes.push_back({{0, -0.5f, i * tileLength}, {1.5f, 0.5f, 2.5f}, 13});
    for (int i = 0; i < tileCount / 2; ++i) {
        // Heights cycle through 1, 2, 3 and 4, and a centre at half the height puts each base at y
        // = 0. For i = 5 the height is 2, the centre (4, 1, 50). With a half width of 1.5 an
        // obstacle spans 2.5 to 5.5 from the lane's middle, so the cubes, 0.5 to each side, pass
        // without contact.
        float height = 1.0f + i % 4;
        float side = i % 2 ? 4.0f : -4.0f;
        boxes.push_back(
            {{side, height / 2, i * 2 * tileLength}, {1.5f, height / 2, 0.5f}, obstacleLayer});
    }
    return boxes;
}

// Unit cubes stacked face to face: cube 0 rests on the floor with its centre at 0.5, and cube 12,
// the top one, is centred at 12.5.
Vector3 TowerCubePosition(int i) {
    return {0, 0.5f + i, 0};
}

class RawBulletLevel {
public:
    RawBulletLevel() {
        world_.setGravity(btVector3(0, -9.81f, 0));
        world_.getSolverInfo().m_erp2 = 0.8f;
        for (const LevelBox& box : StaticBoxes()) Add(box, 0);
        for (int i = 0; i < towerHeight; ++i)
            tower_.push_back(Add({TowerCubePosition(i), {0.5f, 0.5f, 0.5f}, 0}, 1));
    }
    // Bullet holds plain pointers to the bodies. Members are destroyed in reverse order, so
    // bodies_ goes before world_, and the world's own destructor would reach freed bodies if they
    // were still registered.
    ~RawBulletLevel() {
        for (auto& body : bodies_) world_.removeRigidBody(body.get());
    }

    float Step() {
        // This replaces the whole velocity, so the fall speed starts from zero too and gravity
        // adds only one step's worth, about 0.2 downward, before the contacts are solved.
        for (btRigidBody* cube : tower_) cube->setLinearVelocity(btVector3(0, 0, speed));
        // With zero as the maximum of substeps Bullet takes the given time as one step, without
        // collecting remainders or interpolating, so a call costs exactly one step.
        world_.stepSimulation(step, 0);
        const btVector3& top = tower_.back()->getWorldTransform().getOrigin();
        // From the top cube's centre at 12.5 the ray runs 13 units down to -0.5, past the whole
        // tower and just into the floor.
        btVector3 to = top - btVector3(0, towerHeight, 0);
        btCollisionWorld::AllHitsRayResultCallback hits(top, to);
        // Selects Bullet's GJK convex cast for the ray instead of its default subsimplex cast.
        hits.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
        // Bullet tests the filter both ways. A group of all bits passes each body's own mask, so
        // the mask below alone decides: tiles (layer 13) and cubes (layer 0) are skipped.
        // Obstacles keep to the sides, so the ray's cost is that of a search that finds none.
        hits.m_collisionFilterGroup = -1;
        hits.m_collisionFilterMask = 1 << obstacleLayer;
        world_.rayTest(top, to, hits);
        benchmark::DoNotOptimize(hits.m_collisionObjects.size());
        return top.z();
    }

private:
    // A mass of zero makes a static body. Shape and body stay owned by the two vectors, while the
    // world and the returned pointer only refer to them; each is its own heap object, so growth of
    // a vector does not move it.
    btRigidBody* Add(const LevelBox& box, float mass) {
        auto& shape = shapes_.emplace_back(std::make_unique<btBoxShape>(
            btVector3(box.halfExtents.x, box.halfExtents.y, box.halfExtents.z)));
        shape->setMargin(0.001f);
        btVector3 inertia(0, 0, 0);
        if (mass > 0)
            shape->calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape.get(), inertia);
        // Bullet multiplies the friction of two touching bodies, so zero lets the tower slide
        // without losing speed.
        info.m_friction = 0;
        info.m_startWorldTransform.setOrigin(btVector3(box.center.x, box.center.y, box.center.z));
        auto& body = bodies_.emplace_back(std::make_unique<btRigidBody>(info));
        if (mass > 0) {
            // No contact can turn a cube, so the stack stays upright for the whole run.
            body->setAngularFactor(0);
            // A sleeping body would be skipped by the solver and make later steps cheaper than the
            // first ones.
            body->setActivationState(DISABLE_DEACTIVATION);
        }
        int group = 1 << box.layer;
        world_.addRigidBody(body.get(), group, -1);
        return body.get();
    }

    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    // The world keeps pointers to the four members above, so it has to be declared after them:
    // built last, destroyed first.
    btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
    std::vector<std::unique_ptr<btBoxShape>> shapes_;
    std::vector<std::unique_ptr<btRigidBody>> bodies_;
    std::vector<btRigidBody*> tower_;
};

class OurWorldLevel {
public:
    OurWorldLevel() {
        for (const LevelBox& box : StaticBoxes()) {
            engine::BodySettings settings;
            settings.position = box.center;
            settings.halfExtents = box.halfExtents;
            settings.layer = box.layer;
            world_.Add(settings);
        }
        for (int i = 0; i < towerHeight; ++i) {
            // Only kind and position are set here; size, mass and the rest come from the defaults
            // of BodySettings.
            engine::BodySettings cube;
            cube.kind = engine::BodyKind::Dynamic;
            cube.position = TowerCubePosition(i);
            tower_.push_back(world_.Add(cube));
            world_.SetAngularFactor(tower_.back(), {0, 0, 0});
        }
    }

    float Step() {
        for (engine::BodyId cube : tower_) world_.SetLinearVelocity(cube, {0, 0, speed});
        world_.Step(step);
        Vector3 top = world_.position(tower_.back());
        auto hits = world_.RayCastAll(top, Math::Down, towerHeight, 1u << obstacleLayer);
        benchmark::DoNotOptimize(hits.size());
        return top.z;
    }

private:
    engine::PhysicsWorld world_;
    std::vector<engine::BodyId> tower_;
};

// Pushes the tower forward and casts the scoring ray, from the physics-step hook as game code
// does.
class TowerDriver : public Component {
public:
    // Not owned. ComponentLevel fills it before the first frame; the hook takes back(), so it must
    // not be empty when a step runs.
    std::vector<Rigidbody*> tower;

protected:
    void OnPhysicsStep() override {
        for (Rigidbody* cube : tower) cube->SetVelocity({0, 0, speed});
        Vector3 top = tower.back()->transform().position();
        auto hits = Physics::RaycastAll(top, Math::Down, towerHeight, 1 << obstacleLayer);
        benchmark::DoNotOptimize(hits.size());
    }
};

// The whole path: one engine frame of exactly one fixed step, with nothing else to do.
class ComponentLevel {
public:
    ComponentLevel() {
        Scene& scene = engine_.scene();
        for (const LevelBox& box : StaticBoxes()) {
            GameObject& object = scene.CreateObject("Static");
            object.transform().SetPosition(box.center);
            object.layer = box.layer;
            // A collider takes full sizes, so the half extents are doubled: a tile of (1.5, 0.5,
            // 2.5) becomes 3 by 1 by 5.
            object.AddComponent<BoxCollider>().size = box.halfExtents * 2.0f;
        }
        driver_ = &scene.CreateObject("Driver").AddComponent<TowerDriver>();
        for (int i = 0; i < towerHeight; ++i) {
            GameObject& object = scene.CreateObject("Cube");
            object.transform().SetPosition(TowerCubePosition(i));
            Rigidbody& body = object.AddComponent<Rigidbody>();
            // The counterpart of the zero angular factor in the other two levels.
            body.SetConstraints(RigidbodyConstraints::FreezeRotation);
            object.AddComponent<BoxCollider>();
            driver_->tower.push_back(&body);
        }
    }

    float Step() {
        engine_.RunFrame(step);
        return driver_->tower.back()->transform().position().z;
    }

private:
    engine::Engine engine_;
    TowerDriver* driver_;
};

template <class Level>
void BM_PhysicsStep(benchmark::State& state) {
    auto level = std::make_unique<Level>();
    for (auto _ : state) {
        // Step() returns the top cube's z. At 0.12 a step it passes 190 after about 1584 steps,
        // still on the floor, which ends at 197.5; the rebuild is kept out of the timing.
        if (level->Step() > runLength) {
            state.PauseTiming();
            level.reset();  // one engine at a time
            level = std::make_unique<Level>();
            state.ResumeTiming();
        }
    }
}

BENCHMARK(BM_PhysicsStep<RawBulletLevel>)
    ->Name("PhysicsStep/RawBullet")
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_PhysicsStep<OurWorldLevel>)
    ->Name("PhysicsStep/PhysicsWorld")
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_PhysicsStep<ComponentLevel>)
    ->Name("PhysicsStep/Components")
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace
