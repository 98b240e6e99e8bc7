/*
 * Owns the game objects and runs their components' hooks from lists of raw pointers kept in attach
 * order. New components wait in a start queue, and the loop hooks reach only those that are live
 * and started. Destroying an object only marks and queues it; FreeDestroyed later runs its last
 * hooks, takes its pointers out of the lists and frees it. Instantiated templates are activated
 * together, once the outermost build is done.
 */
#include "platform/Scene.h"

#include <algorithm>
#include <cassert>
#include <functional>
#include <typeinfo>
#include <unordered_set>

#include "engine/scene/ComponentHooks.h"
#include "engine/scene/PointerMap.h"

struct Scene::Impl {
    std::vector<std::unique_ptr<GameObject>> objects;  // roots and children, creation order
    std::vector<Component*> components;                // attach order
    // Per loop hook, the components that may do something in it, in attach order.
    struct HookList {
        unsigned char hookBit;
        std::vector<Component*> components;
    };
    HookList physicsStepHooked{ComponentHooks::physicsStepHook, {}};
    HookList frameHooked{ComponentHooks::frameHook, {}};
    HookList afterFrameHooked{ComponentHooks::afterFrameHook, {}};
    // May hold repeated entries or disabled components; ComponentHooks::Start skips both.
    std::vector<Component*> pendingStarts;
    std::vector<GameObject*> destroyQueue;
    std::vector<GameObject*> builtRoots;
    // Above 1 when a build function instantiates another template; above 0, attaching or switching
    // activates nothing.
    int buildDepth = 0;

    // The live components of this moment; hooks may add or destroy while we walk the copy, and
    // nothing is freed before the end of the frame.
    template <class F>
    void ForEachLive(F&& hook) const {
        std::vector<Component*> snapshot = components;
        for (Component* c : snapshot)
            if (ComponentHooks::IsLive(*c) && ComponentHooks::IsStarted(*c))
                hook(*c);
    }

    // ForEachLive over one hook's list. A class found to leave the hook as it is leaves the
    // list, its later components too: most components (screens, labels) do nothing there.
    template <class F>
    static void RunHook(HookList& list, F&& hook) {
        auto& left = HooksLeftByType();
        std::vector<Component*> snapshot = list.components;
        bool dropped = false;
        for (Component* c : snapshot)
            if (ComponentHooks::IsLive(*c) && ComponentHooks::IsStarted(*c)) {
                hook(*c);
                // Read after the hook has run. What one component shows is kept for its whole
                // class.
                if (ComponentHooks::LeftAsIs(*c, list.hookBit)) {
                    unsigned char& hooks = left[&typeid(*c)];
                    // True only for the first component to show it. With ten labels of one new
                    // class, the first sets the bit, the other nine find it set, and one sweep
                    // after the loop drops all ten.
                    dropped = dropped || !(hooks & list.hookBit);
                    hooks |= list.hookBit;
                }
            }
        if (dropped)
            std::erase_if(list.components,
                          [&list](Component* c) { return HooksLeft(*c) & list.hookBit; });
    }

    void Hook(Component& c) {
        unsigned char left = HooksLeft(c);
        for (HookList* list : {&physicsStepHooked, &frameHooked, &afterFrameHooked})
            if (!(left & list->hookBit))
                list->components.push_back(&c);
    }

    // The same for every scene: the hooks a class leaves as they are are the class's. Kept by
    // the address of the class's type record, which is quick to look up; should a class have
    // two records, it is merely learned twice.
    static engine::PointerMap<std::type_info, unsigned char>& HooksLeftByType() {
        static engine::PointerMap<std::type_info, unsigned char> left;
        return left;
    }
    // An unknown class gives 0, so its components start out in all three hook lists.
    static unsigned char HooksLeft(const Component& c) {
        return HooksLeftByType().Find(&typeid(c));
    }

    // A component about to be freed must leave every list here; a new list of component pointers
    // has to be added to this loop.
    void EraseComponents(const std::function<bool(Component*)>& doomed) {
        for (auto* list : {&components, &pendingStarts, &physicsStepHooked.components,
                           &frameHooked.components, &afterFrameHooked.components})
            std::erase_if(*list, doomed);
    }
};

namespace {
// The first scene made while there is none; later scenes do not replace it.
Scene* activeScene = nullptr;

// The subtree of `object`, parents before children.
void CollectSubtree(GameObject& object, std::vector<GameObject*>& subtree) {
    subtree.push_back(&object);
    for (Transform* child : object.transform().children())
        CollectSubtree(child->gameObject(), subtree);
}
}  // namespace

Scene::Scene() : impl_(std::make_unique<Impl>()) {
    if (!activeScene)
        activeScene = this;
}

Scene::~Scene() {
    // Hooks run in here and may ask for the active scene, so the pointer is reset only afterwards.
    Clear(true);
    if (activeScene == this)
        activeScene = nullptr;
}

Scene& Scene::Active() {
    assert(activeScene && "no scene: create the engine (or a Scene) before using game objects");
    return *activeScene;
}

GameObject& Scene::CreateObject(std::string name, Transform* parent) {
    impl_->objects.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& object = *impl_->objects.back();
    if (parent)
        object.transform().SetParent(parent, false);
    return object;
}

GameObject& Scene::Instantiate(const Template& t, Vector3 position, Quaternion rotation,
                               Transform* parent) {
    assert(t.build && "template without a factory: give the Template a build function");
    // Raised before the object exists, so neither joining an active parent nor attaching
    // components runs hooks on a half-built object.
    ++impl_->buildDepth;
    GameObject& root = CreateObject(t.name, parent);
    t.build(root);
    // Placed before activation, so OnCreate sees the final position. This overrides what the build
    // function gave its root.
    root.transform().SetPositionAndRotation(position, rotation);
    impl_->builtRoots.push_back(&root);
    // If A's build instantiates B, B ends at depth 1 and waits. A then reaches 0 and both are
    // activated, B first; walking B again as part of A does nothing, since its components are
    // already live.
    if (--impl_->buildDepth == 0)
        ActivateBuiltRoots();
    return root;
}

void Scene::ActivateBuiltRoots() {
    std::vector<GameObject*> roots;
    // Swapped out first, because hooks run below may instantiate templates that fill the list
    // again.
    std::swap(roots, impl_->builtRoots);
    for (GameObject* root : roots)
        if (!root->IsDestroyed() && root->activeInHierarchy())
            ComponentHooks::PropagateActivation(*root, true);
}

void Scene::RegisterComponent(Component& c) {
    impl_->components.push_back(&c);
    impl_->Hook(c);
}

bool ComponentHooks::IsBuilding(const GameObject& object) {
    return object.scene().impl_->buildDepth > 0;
}

void ComponentHooks::QueueStart(Component& c) {
    c.owner_->scene().impl_->pendingStarts.push_back(&c);
}

void Scene::Destroy(GameObject& object) {
    if (object.destroyed_)
        return;
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree);
    // The whole subtree is marked at once, so Find skips it from now on. Its live components stay
    // live until FreeDestroyed disables them.
    for (GameObject* o : subtree) o->destroyed_ = true;
    impl_->destroyQueue.push_back(&object);
}

// Inactive objects are found too; among equal names the earliest created wins.
GameObject* Scene::Find(std::string_view name) const {
    for (auto& o : impl_->objects)
        if (!o->destroyed_ && o->name == name)
            return o.get();
    return nullptr;
}

// Unlike Find, this includes destroyed objects that are not yet freed.
std::vector<GameObject*> Scene::AllObjects() const {
    std::vector<GameObject*> all;
    for (auto& o : impl_->objects) all.push_back(o.get());
    return all;
}

// Walks the list itself, not a copy, so `visit` must not attach components or free objects.
void Scene::ForEachComponent(const std::function<void(Component&)>& visit) const {
    for (Component* c : impl_->components) visit(*c);
}

void Scene::RunPendingStarts() {
    // OnStart may create components; they are queued anew and started within the same call.
    while (!impl_->pendingStarts.empty()) {
        std::vector<Component*> due;
        std::swap(due, impl_->pendingStarts);
        for (Component* c : due) ComponentHooks::Start(*c);
    }
}

void Scene::RunPhysicsStepHooks() {
    Impl::RunHook(impl_->physicsStepHooked, ComponentHooks::PhysicsStep);
}
void Scene::RunFrameHooks() {
    Impl::RunHook(impl_->frameHooked, ComponentHooks::Frame);
}
void Scene::RunAfterFrameHooks() {
    Impl::RunHook(impl_->afterFrameHooked, ComponentHooks::AfterFrame);
}

void Scene::SendAppPause(bool paused) {
    impl_->ForEachLive([paused](Component& c) { ComponentHooks::AppPause(c, paused); });
}

void Scene::SendAppFocus(bool focused) {
    impl_->ForEachLive([focused](Component& c) { ComponentHooks::AppFocus(c, focused); });
}

// Not to be called from inside a hook walk, whose snapshot holds raw pointers to components freed
// here.
void Scene::FreeDestroyed() {
    // OnDisable / OnDestroy may destroy more objects: sweep until nothing is queued.
    while (!impl_->destroyQueue.empty()) {
        std::vector<GameObject*> roots;
        std::swap(roots, impl_->destroyQueue);
        std::vector<GameObject*> ordered;
        for (GameObject* root : roots) {
            CollectSubtree(*root, ordered);
            if (root->activeInHierarchy())
                ComponentHooks::PropagateActivation(*root, false);
        }
        // Runs after the disable walks of all queued roots, so no OnDestroy comes between them.
        for (GameObject* o : ordered)
            for (auto& c : o->components_) ComponentHooks::Destroyed(*c);
        std::unordered_set<GameObject*> doomed(ordered.begin(), ordered.end());
        // Takes each root out of its parent's child list, which would otherwise keep a pointer to
        // a freed transform. Being marked destroyed, the root runs no activation hooks here.
        for (GameObject* root : roots) root->transform().SetParent(nullptr, true);

        auto isDoomedComponent = [&](Component* c) { return doomed.count(&c->gameObject()) > 0; };
        // Must come before the objects are erased: the test asks each component for its owner, and
        // the owner holds the component.
        impl_->EraseComponents(isDoomedComponent);
        std::erase_if(impl_->builtRoots, [&](GameObject* o) { return doomed.count(o) > 0; });
        std::erase_if(impl_->objects, [&](auto& o) { return doomed.count(o.get()) > 0; });
    }
}

void Scene::Clear(bool includeKept) {
    // Only roots are asked, and each takes its subtree along, so the keepAcrossLoads of a child
    // has no effect.
    for (auto& o : impl_->objects)
        if (!o->transform().parent() && (includeKept || !o->keepAcrossLoads))
            Destroy(*o);
    FreeDestroyed();
}
