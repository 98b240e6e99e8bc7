#include "engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cassert>

#include "engine/physics/BoxRayCast.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/ContactCallbacks.h"
#include "engine/physics/PhysicsBody.h"

namespace engine {
namespace {

// Fewer bodies than this enter one by one in the order they came, as Bullet takes them.
constexpr std::size_t manyBodies = 32;

bool IsFixed(const btCollisionObject& body) {
    return body.isStaticObject() && !body.isKinematicObject();
}

// Two bodies that never move cannot start touching, so they are never paired: a level file
// with thousands of items piled up in one place would otherwise cost a pair for each two.
struct MovingPairsOnly : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        bool layersMeet = (a->m_collisionFilterGroup & b->m_collisionFilterMask) != 0 &&
                          (b->m_collisionFilterGroup & a->m_collisionFilterMask) != 0;
        return layersMeet && !(IsFixed(*static_cast<btCollisionObject*>(a->m_clientObject)) &&
                               IsFixed(*static_cast<btCollisionObject*>(b->m_clientObject)));
    }
};

// Bullet's tree of boxes takes each new box next to the nearest one it already has, so boxes
// coming in track order make a chain as long as the level. Taken middle first, each half's
// middle next and so on, they make a tree about as deep as a balanced one.
void BalancedOrder(std::vector<PhysicsBody*>& bodies) {
    struct Placed {
        PhysicsBody* body;
        btVector3 at;
    };
    std::vector<Placed> placed;
    placed.reserve(bodies.size());
    for (PhysicsBody* body : bodies)
        placed.push_back({body, body->rigid().getWorldTransform().getOrigin()});
    bodies.clear();
    std::vector<std::pair<std::size_t, std::size_t>> ranges{{0, placed.size()}};
    for (std::size_t next = 0; next < ranges.size(); ++next) {
        auto [begin, end] = ranges[next];
        if (begin == end)
            continue;
        btVector3 low = placed[begin].at, high = low;
        for (std::size_t i = begin; i < end; ++i) {
            low.setMin(placed[i].at);
            high.setMax(placed[i].at);
        }
        int axis = (high - low).maxAxis();
        std::size_t middle = begin + (end - begin) / 2;
        std::nth_element(
            placed.begin() + begin, placed.begin() + middle, placed.begin() + end,
            [axis](const Placed& a, const Placed& b) { return a.at[axis] < b.at[axis]; });
        bodies.push_back(placed[middle].body);
        ranges.push_back({begin, middle});
        ranges.push_back({middle + 1, end});
    }
}

// Boxes that stay still move to Bullet's tree of fixed boxes a step or two after they came, in
// the reverse order of its list of them: reversed, the list puts them in that tree in the order
// they came in, which keeps that tree shallow too (rays and steps go through it).
void ReverseNewestBoxes(btDbvtBroadphase& broadphase) {
    btDbvtProxy*& head = broadphase.m_stageRoots[broadphase.m_stageCurrent];
    btDbvtProxy* reversed = nullptr;
    for (btDbvtProxy* proxy = head; proxy;) {
        btDbvtProxy* next = proxy->links[1];
        proxy->links[0] = next;  // links[0] is the one before, links[1] the one after
        proxy->links[1] = reversed;
        reversed = proxy;
        proxy = next;
    }
    head = reversed;
}

}  // namespace

struct PhysicsWorld::Bullet {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    MovingPairsOnly pairFilter;
};

PhysicsWorld::PhysicsWorld() : bullet_(std::make_unique<Bullet>()) {
    ContactCallbacks::Install();
    btDiscreteDynamicsWorld& world = bullet_->world;
    world.getPairCache()->setOverlapFilterCallback(&bullet_->pairFilter);
    world.setGravity(ToBullet(worldGravity));
    // A tall stack sinks into itself at Bullet's 0.2 and springs back slowly after a landing.
    world.getSolverInfo().m_erp2 = 0.8f;
    // Static bodies' boxes are refreshed when they are moved, not on every step.
    world.setForceUpdateAllAabbs(false);
}

PhysicsWorld::~PhysicsWorld() {
    for (auto& body : slots_)
        if (body)
            Extract(*body);
}

BodyId PhysicsWorld::Add(const BodySettings& settings) {
    BodyId id;
    if (freeSlots_.empty()) {
        id.index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
        generations_.push_back(0);
    } else {
        id.index = freeSlots_.back();
        freeSlots_.pop_back();
    }
    id.generation = generations_[id.index];
    slots_[id.index] = std::make_unique<PhysicsBody>(id, settings);
    waiting_.push_back(id);
    ++bodyCount_;
    return id;
}

void PhysicsWorld::Remove(BodyId id) {
    Extract(Get(id));
    ForgetIgnoredPairs(Get(id));
    slots_[id.index].reset();
    ++generations_[id.index];
    freeSlots_.push_back(id.index);
    --bodyCount_;
}

bool PhysicsWorld::Contains(BodyId id) const {
    return id.index < slots_.size() && slots_[id.index] && generations_[id.index] == id.generation;
}

const BodySettings& PhysicsWorld::settings(BodyId id) const {
    return Get(id).settings();
}

void* PhysicsWorld::user(BodyId id) const {
    return Contains(id) ? Get(id).settings().user : nullptr;
}

void PhysicsWorld::SetUser(BodyId id, void* user) {
    Get(id).SetUser(user);
}

void PhysicsWorld::SetKind(BodyId id, BodyKind kind) {
    Reinsert(id, [kind](PhysicsBody& body) { body.SetKind(kind); });
}

void PhysicsWorld::SetBox(BodyId id, Vector3 halfExtents, Vector3 center) {
    Reinsert(id, [&](PhysicsBody& body) { body.SetBox(halfExtents, center); });
}

void PhysicsWorld::SetLayer(BodyId id, int layer, bool collides) {
    Reinsert(id, [&](PhysicsBody& body) { body.SetLayer(layer, collides); });
}

void PhysicsWorld::SetTrigger(BodyId id, bool isTrigger) {
    Get(id).SetTrigger(isTrigger);
}

void PhysicsWorld::SetUpwardContacts(BodyId id, bool upward) {
    Get(id).SetUpwardContacts(upward);
}

void PhysicsWorld::SetMass(BodyId id, float mass) {
    Get(id).SetMass(mass);
}

void PhysicsWorld::SetGravity(BodyId id, bool useGravity) {
    Get(id).SetGravity(useGravity);
}

void PhysicsWorld::SetFriction(BodyId id, float staticFriction, float dynamicFriction) {
    Get(id).SetFriction(staticFriction, dynamicFriction);
}

// Bullet applies the factors to what the solver adds, so motion along a newly frozen axis would
// carry on: it is stopped here.
void PhysicsWorld::SetLinearFactor(BodyId id, Vector3 factor) {
    btRigidBody& rigid = Get(id).rigid();
    rigid.setLinearFactor(ToBullet(factor));
    rigid.setLinearVelocity(rigid.getLinearVelocity() * ToBullet(factor));
}

void PhysicsWorld::SetAngularFactor(BodyId id, Vector3 factor) {
    btRigidBody& rigid = Get(id).rigid();
    rigid.setAngularFactor(ToBullet(factor));
    rigid.setAngularVelocity(rigid.getAngularVelocity() * ToBullet(factor));
}

void PhysicsWorld::SetPose(BodyId id, Vector3 position, Quaternion rotation) {
    PhysicsBody& body = Get(id);
    body.Teleport(position, rotation);
    if (InWorld(body))
        bullet_->world.updateSingleAabb(&body.rigid());
}

Vector3 PhysicsWorld::position(BodyId id) const {
    return Get(id).position();
}

Quaternion PhysicsWorld::rotation(BodyId id) const {
    return Get(id).rotation();
}

Bounds PhysicsWorld::bounds(BodyId id) const {
    const btRigidBody& rigid = Get(id).rigid();
    btVector3 low, high;
    rigid.getCollisionShape()->getAabb(rigid.getWorldTransform(), low, high);
    return {FromBullet((low + high) / 2), FromBullet((high - low) / 2)};
}

Vector3 PhysicsWorld::linearVelocity(BodyId id) const {
    return FromBullet(Get(id).rigid().getLinearVelocity());
}

void PhysicsWorld::SetLinearVelocity(BodyId id, Vector3 velocity) {
    Get(id).rigid().setLinearVelocity(ToBullet(velocity));
}

Vector3 PhysicsWorld::angularVelocity(BodyId id) const {
    return FromBullet(Get(id).rigid().getAngularVelocity());
}

void PhysicsWorld::SetAngularVelocity(BodyId id, Vector3 velocity) {
    Get(id).rigid().setAngularVelocity(ToBullet(velocity));
}

void PhysicsWorld::ApplyImpulse(BodyId id, Vector3 impulse) {
    Get(id).rigid().applyCentralImpulse(ToBullet(impulse));
}

void PhysicsWorld::ApplyTorqueImpulse(BodyId id, Vector3 impulse) {
    Get(id).rigid().applyTorqueImpulse(ToBullet(impulse));
}

void PhysicsWorld::IgnorePair(BodyId a, BodyId b) {
    btRigidBody& first = Get(a).rigid();
    btRigidBody& second = Get(b).rigid();
    first.setIgnoreCollisionCheck(&second, true);
    second.setIgnoreCollisionCheck(&first, true);
    // Drops contacts the pair may have already.
    Reinsert(a, [](PhysicsBody&) {});
}

void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
    if (layers_.Collide(a, b) == collide)
        return;
    layers_.Set(a, b, collide);
    for (auto& body : slots_)
        if (body && (body->settings().layer == a || body->settings().layer == b))
            Reinsert(body->id(), [](PhysicsBody&) {});
}

void PhysicsWorld::Step(float dt) {
    assert(dt > 0 && "a physics step needs a positive duration");
    EnterWaiting();
    // One step of exactly dt: the game's fixed step is the simulation's step.
    bullet_->world.stepSimulation(dt, 0);
    // Bullet leaves moving bodies' boxes where they were before the step; rays need them here.
    bullet_->world.updateAabbs();
    triggers_.Update(bullet_->dispatcher);
}

btDiscreteDynamicsWorld& PhysicsWorld::bulletWorld() {
    return bullet_->world;
}

std::vector<RayHit> PhysicsWorld::RayCastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                             std::uint32_t layerMask) {
    EnterWaiting();
    float length = std::min(maxDistance, ReachFrom(origin));
    if (!(length > 0) || glm::length(direction) == 0)
        return {};
    btVector3 from = ToBullet(origin);
    btVector3 to = ToBullet(origin + glm::normalize(direction) * length);
    BoxRayCast found(from, to, layerMask);
    bullet_->broadphase.rayTest(from, to, found);
    std::vector<RayHit> hits;
    for (const BoxRayCast::Hit& hit : found.hits()) {
        const PhysicsBody* body = PhysicsBody::Of(hit.object);
        hits.push_back({body->id(), body->settings().user, hit.fraction * length,
                        FromBullet(hit.point), glm::normalize(FromBullet(hit.normal))});
    }
    std::sort(hits.begin(), hits.end(),
              [](const RayHit& a, const RayHit& b) { return a.distance < b.distance; });
    return hits;
}

PhysicsBody& PhysicsWorld::Get(BodyId id) const {
    assert(Contains(id) && "unknown or removed body id: forget ids of bodies you removed");
    return *slots_[id.index];
}

void PhysicsWorld::Insert(PhysicsBody& body) {
    int mask = body.settings().collides ? static_cast<int>(layers_.Mask(body.settings().layer)) : 0;
    bullet_->world.addRigidBody(&body.rigid(), body.group(), mask);
}

void PhysicsWorld::Extract(PhysicsBody& body) {
    if (InWorld(body))
        bullet_->world.removeRigidBody(&body.rigid());
}

bool PhysicsWorld::InWorld(const PhysicsBody& body) {
    return body.rigid().getBroadphaseHandle() != nullptr;
}

btDbvtProxy* PhysicsWorld::ProxyOf(PhysicsBody& body) {
    return static_cast<btDbvtProxy*>(body.rigid().getBroadphaseHandle());
}

void PhysicsWorld::EnterWaiting() {
    if (waiting_.empty())
        return;
    std::vector<PhysicsBody*> bodies;
    for (BodyId id : waiting_)
        if (Contains(id) && !InWorld(Get(id)))
            bodies.push_back(&Get(id));
    waiting_.clear();
    if (bodies.size() < manyBodies) {
        for (PhysicsBody* body : bodies) Insert(*body);
        return;
    }
    BalancedOrder(bodies);
    bullet_->broadphase.m_deferedcollide = true;  // their pairs are found below
    for (PhysicsBody* body : bodies) Insert(*body);
    bullet_->broadphase.m_deferedcollide = false;
    ReverseNewestBoxes(bullet_->broadphase);
    PairEntered(bodies);
}

// Bullet looks for a new box's pairs in both of its trees at once. Of many boxes entering
// together most never move, and those pair only with moving ones, which are few: they are looked
// through instead.
void PhysicsWorld::PairEntered(const std::vector<PhysicsBody*>& entered) {
    struct Room {
        btDbvtProxy* proxy;
        btDbvtVolume volume;
    };
    std::vector<Room> moving;
    const btAlignedObjectArray<btRigidBody*>& movingBodies =
        bullet_->world.getNonStaticRigidBodies();
    for (int i = 0; i < movingBodies.size(); ++i) {
        auto* proxy = static_cast<btDbvtProxy*>(movingBodies[i]->getBroadphaseHandle());
        moving.push_back({proxy, proxy->leaf->volume});
    }
    btOverlappingPairCache& pairs = *bullet_->broadphase.getOverlappingPairCache();
    for (PhysicsBody* body : entered) {
        btDbvtProxy* proxy = ProxyOf(*body);
        if (!IsFixed(body->rigid())) {
            PairInTrees(proxy);
            continue;
        }
        const btDbvtVolume& volume = proxy->leaf->volume;
        for (const Room& other : moving)
            if (Intersect(other.volume, volume))
                pairs.addOverlappingPair(proxy, other.proxy);
    }
}

// As Bullet pairs a new box: with every box in its trees whose room meets it.
void PhysicsWorld::PairInTrees(btDbvtProxy* proxy) {
    struct PairWith : btDbvt::ICollide {
        btDbvtProxy* proxy;
        btOverlappingPairCache* pairs;
        void Process(const btDbvtNode* leaf) override {
            auto* other = static_cast<btDbvtProxy*>(leaf->data);
            if (other != proxy)
                pairs->addOverlappingPair(proxy, other);
        }
    };
    PairWith pairing;
    pairing.proxy = proxy;
    pairing.pairs = bullet_->broadphase.getOverlappingPairCache();
    for (btDbvt& tree : bullet_->broadphase.m_sets)
        tree.collideTV(tree.m_root, proxy->leaf->volume, pairing);
}

// The others would otherwise keep a pointer to a freed body, and ignore whatever comes next
// at that address.
void PhysicsWorld::ForgetIgnoredPairs(PhysicsBody& body) {
    btRigidBody& rigid = body.rigid();
    while (rigid.getNumObjectsWithoutCollision() > 0) {
        auto* other = const_cast<btCollisionObject*>(rigid.getObjectWithoutCollision(0));
        other->setIgnoreCollisionCheck(&rigid, false);
        rigid.setIgnoreCollisionCheck(other, false);
    }
}

// Takes the body out around a change Bullet only accepts outside the world. The body keeps its
// id, so its trigger overlaps carry on without a new enter.
template <class Change>
void PhysicsWorld::Reinsert(BodyId id, Change&& change) {
    PhysicsBody& body = Get(id);
    bool inWorld = InWorld(body);
    Extract(body);
    change(body);
    if (inWorld)
        Insert(body);
}

// How far a ray from `origin` can go before it has left every body's box behind; rays of
// infinite length are cut there, so the hit fractions keep their precision.
float PhysicsWorld::ReachFrom(Vector3 origin) const {
    btVector3 low, high;
    bullet_->broadphase.getBroadphaseAabb(low, high);
    Vector3 far = glm::max(glm::abs(origin - FromBullet(low)), glm::abs(origin - FromBullet(high)));
    return glm::length(far) + 1;
}

}  // namespace engine
