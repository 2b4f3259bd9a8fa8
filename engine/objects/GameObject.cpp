// Scene objects: creation, hierarchy, activation and the transform chain.
#include "engine/objects/GameObject.h"

#include <algorithm>

#include "core/Log.h"
#include "engine/loop/Engine.h"
#include "engine/objects/Scene.h"

namespace engine {

namespace {

// Keeps the tree of scene objects, in which each object is owned by its parent's child list or its
// scene's root list, never both. Active state and world transforms are not cached but worked out
// up the parent chain on each request. Changes of parent, scene or active flag therefore compare
// the state before and after, and run the wake or disable pass only when it differs. Those passes
// call into components, which may change the tree meanwhile.
float SafeDivide(float a, float b) {
    return b == 0 ? 0 : a / b;
}

Vector3 DivideScale(Vector3 a, Vector3 b) {
    return {SafeDivide(a.x, b.x), SafeDivide(a.y, b.y), SafeDivide(a.z, b.z)};
}

}  // namespace

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() {
    // Components go before children, the reverse of how the builder usually adds them.
    components_.clear();
    children_.clear();
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    std::unique_ptr<GameObject> owned(new GameObject(std::move(name)));
    GameObject* raw = owned.get();
    if (parent) {
        // The parent's list takes ownership; scene_ stays null on a child, and GetScene finds the
        // scene through the root.
        parent->children_.push_back(std::move(owned));
        raw->parent_ = parent;
        raw->destroyRequested_ = parent->destroyRequested_;  // goes with it, never waking
    } else {
        Scene& scene = Engine::Current().GetScenes().CreationScene();
        raw->scene_ = &scene;
        scene.roots_.push_back(std::move(owned));
    }
    return raw;
}

GameObject* GameObject::Find(std::string_view name) {
    for (Scene* scene : Engine::Current().GetScenes().LoadedScenes())
        for (GameObject* root : scene->RootObjects()) {
            GameObject* found = nullptr;
            root->Walk(false, [&](const GameObject& o) {
                if (o.Name() != name) return true;
                // Walk hands out const references, but the object was reached through a non-const
                // root, so the cast is valid.
                found = const_cast<GameObject*>(&o);
                return false;
            });
            if (found) return found;
        }
    return nullptr;
}

bool GameObject::ParentChainActive() const {
    if (parent_) return parent_->ActiveInHierarchy();
    // A root counts as active only once its scene is activated, so objects created during a scene
    // build stay asleep until then.
    return scene_ && scene_->IsActivated();
}

bool GameObject::ActiveInHierarchy() const {
    return activeSelf_ && ParentChainActive();
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Flipping the flag under an inactive parent leaves both readings false, so no callbacks run.
    const bool was = ActiveInHierarchy();
    activeSelf_ = active;
    const bool now = ActiveInHierarchy();
    if (!was && now) Activated();
    if (was && !now) Deactivated();
}

// Lists parents before their children. The callers walk this snapshot, so callbacks that add or
// move children do not disturb the loop.
void GameObject::CollectSubtree(std::vector<GameObject*>& out) {
    out.push_back(this);
    for (auto& child : children_) child->CollectSubtree(out);
}

void GameObject::Activated() {
    std::vector<GameObject*> subtree;
    CollectSubtree(subtree);
    Engine& engine = Engine::Current();
    for (GameObject* o : subtree) {
        if (!o->ActiveInHierarchy()) continue;  // inactive itself, or a callback deactivated it
        // Indexed, with the size read again each time, because a callback may add components and
        // reallocate the vector.
        for (std::size_t i = 0; i < o->components_.size(); ++i)
            engine.WakeAndEnable(o->components_[i].get());
    }
}

void GameObject::Deactivated() {
    std::vector<GameObject*> subtree;
    CollectSubtree(subtree);
    Engine& engine = Engine::Current();
    for (GameObject* o : subtree)
        for (std::size_t i = 0; i < o->components_.size(); ++i)
            engine.DisableAndStop(o->components_[i].get());
}

void GameObject::Destroy() {
    Engine::Current().RequestDestroy(this);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    // Stored before waking, so Awake can already find the component through GetComponent, and the
    // object still owns it if Awake throws.
    components_.push_back(std::move(component));
    Engine& engine = Engine::Current();
    engine.RegisterComponent(raw);
    // Copied before the wake call, so a component added to an object already due for destruction
    // carries the mark when the engine sees it.
    if (destroyRequested_) raw->destroyRequested_ = true;
    engine.WakeAndEnable(raw);
}

std::vector<Component*> GameObject::Components() const {
    std::vector<Component*> all;
    all.reserve(components_.size());
    for (const auto& c : components_) all.push_back(c.get());
    return all;
}

std::vector<GameObject*> GameObject::Children() const {
    std::vector<GameObject*> all;
    all.reserve(children_.size());
    for (const auto& c : children_) all.push_back(c.get());
    return all;
}

bool GameObject::Walk(bool includeInactive,
                      const std::function<bool(const GameObject&)>& visit) const {
    // A skipped subtree returns true, since false would end the whole walk and leave later
    // siblings unvisited.
    if (!includeInactive && !ActiveInHierarchy()) return true;
    if (!visit(*this)) return false;
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (!children_[i]->Walk(includeInactive, visit)) return false;
    return true;
}

std::size_t GameObject::SiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : scene_->roots_;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return i;
    return 0;
}

GameObject* GameObject::Root() {
    GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return o;
}

Scene* GameObject::GetScene() const {
    const GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return o->scene_;
}

bool GameObject::IsAncestorOf(const GameObject& other) const {
    for (const GameObject* p = other.parent_; p; p = p->parent_)
        if (p == this) return true;
    return false;
}

// Passes ownership out through the second argument, which stays untouched if the object is not a
// child here. The caller must store it again, or the object is freed.
void GameObject::RemoveChild(GameObject* child, std::unique_ptr<GameObject>& out) {
    auto it =
        std::find_if(children_.begin(), children_.end(),
                     [child](const std::unique_ptr<GameObject>& p) { return p.get() == child; });
    if (it == children_.end()) return;
    out = std::move(*it);
    children_.erase(it);
    out->parent_ = nullptr;
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == parent_ && (parent || scene_)) return;
    // A cycle would cut the subtree off from every scene and make the parent-chain walks endless.
    if (parent == this || (parent && IsAncestorOf(*parent))) {
        Log::Error("Cannot make '" + name_ + "' a child of itself or of its own descendant");
        return;
    }
    // World values, active state and scene all depend on the old parent chain, so they are read
    // before detaching.
    const Vector3 worldPos = Position();
    const Quaternion worldRot = Rotation();
    const Vector3 worldScale = LossyScale();
    const bool was = ActiveInHierarchy();

    Scene* scene = GetScene();
    // Holds the only ownership of this object between leaving the old list and joining the new
    // one.
    std::unique_ptr<GameObject> self;
    if (parent_) {
        parent_->RemoveChild(this, self);
    } else if (scene_) {
        auto it =
            std::find_if(scene_->roots_.begin(), scene_->roots_.end(),
                         [this](const std::unique_ptr<GameObject>& p) { return p.get() == this; });
        self = std::move(*it);
        scene_->roots_.erase(it);
        scene_ = nullptr;
    }
    if (parent) {
        parent_ = parent;
        parent->children_.push_back(std::move(self));
    } else {
        scene_ = scene;
        scene->roots_.push_back(std::move(self));
    }
    // Runs after relinking, because the setters convert through the new parent. Without it the
    // local values stay and the object moves in the world.
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        // Divides per axis: a world scale of 6 under a parent scale of 2 becomes 3. A parent scale
        // of 0 gives 0, as no local value could restore the old size.
        localScale_ = parent ? DivideScale(worldScale, parent->LossyScale()) : worldScale;
    }
    const bool now = ActiveInHierarchy();
    if (!was && now) Activated();
    if (was && !now) Deactivated();
}

void GameObject::SurviveSceneLoads() {
    if (parent_) {
        Log::Warning("Only root objects survive scene loads: '" + name_ + "' is not a root");
        return;
    }
    Scene& survivors = Engine::Current().GetScenes().SurvivorScene();
    if (scene_ == &survivors) return;
    const bool was = ActiveInHierarchy();
    auto it =
        std::find_if(scene_->roots_.begin(), scene_->roots_.end(),
                     [this](const std::unique_ptr<GameObject>& p) { return p.get() == this; });
    std::unique_ptr<GameObject> self = std::move(*it);
    scene_->roots_.erase(it);
    scene_ = &survivors;
    survivors.roots_.push_back(std::move(self));
    // The survivor scene may be activated while the old one was not, in which case the move itself
    // must wake the subtree.
    if (!was && ActiveInHierarchy()) Activated();
}

Vector3 GameObject::TransformPoint(Vector3 local) const {
    // Scale, then rotate, then translate. With scale 2, a 90 degree turn about y and position (5,
    // 0, 0), the point (1, 0, 0) becomes (2, 0, 0), (0, 0, -2) and finally (5, 0, -2).
    const Vector3 inParent = localPosition_ + localRotation_ * Vector3::Scale(localScale_, local);
    return parent_ ? parent_->TransformPoint(inParent) : inParent;
}

Vector3 GameObject::InverseTransformPoint(Vector3 world) const {
    // Undoes TransformPoint from the outermost parent inward, then subtracts, unrotates and
    // unscales. An axis scaled to 0 cannot be recovered and comes back as 0.
    const Vector3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
    return DivideScale(localRotation_.Inverse() * (inParent - localPosition_), localScale_);
}

Vector3 GameObject::Position() const {
    // The local position is already in the parent's space, so this object's own rotation and scale
    // play no part.
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void GameObject::SetPosition(Vector3 world) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
}

Quaternion GameObject::Rotation() const {
    return parent_ ? parent_->Rotation() * localRotation_ : localRotation_;
}

void GameObject::SetRotation(Quaternion world) {
    // World rotation is parent * local, so the parent's inverse must multiply from the left.
    localRotation_ = parent_ ? parent_->Rotation().Inverse() * world : world;
}

// Rotations are ignored: a child turned 90 degrees about y under a parent scaled (2, 1, 1) still
// reports the 2 on x.
Vector3 GameObject::LossyScale() const {
    return parent_ ? Vector3::Scale(parent_->LossyScale(), localScale_) : localScale_;
}

}  // namespace engine
