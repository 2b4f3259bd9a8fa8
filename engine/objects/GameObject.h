// A scene object: name, active flag, layer, transform, parent and children, and its components.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Component.h"
#include "engine/objects/Object.h"

namespace engine {

class Scene;

// Builds the content of a template object (components, children); Instantiate runs it again.
using TemplateBuilder = std::function<void(GameObject&)>;

// Owned by its parent, or by its scene when it is a root. Made with Create; freed by Destroy at the
// end of the frame. Keep a Handle<GameObject>, not a raw pointer, across frames.
class GameObject final : public Object {
public:
    // A root of the scene being built (during a scene build) or of the active scene, or a child of
    // parent. Active, at the origin, no components.
    static GameObject* Create(std::string name = "GameObject", GameObject* parent = nullptr);
    // The first object active in the hierarchy with this name, in the loaded scenes; null if none.
    static GameObject* Find(std::string_view name);

    ~GameObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const;
    // Activation runs Awake and OnEnable through the newly active subtree, parents first;
    // deactivation stops the routines there and runs OnDisable.
    void SetActive(bool active);

    // Destroys this object, its children and components at the end of the frame.
    void Destroy();

    // --- hierarchy
    GameObject* Parent() const { return parent_; }
    // Null parent makes it a root of its scene. worldPositionStays keeps the world transform.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    std::size_t ChildCount() const { return children_.size(); }
    GameObject* Child(std::size_t index) const { return children_.at(index).get(); }
    std::vector<GameObject*> Children() const;
    // Position among its siblings (roots: among the scene's roots).
    std::size_t SiblingIndex() const;
    GameObject* Root();
    Scene* GetScene() const;
    // Keeps this root object (and its subtree) when another scene is loaded.
    void SurviveSceneLoads();
    bool IsAncestorOf(const GameObject& other) const;

    // --- transform: local values relative to the parent; world values composed through the chain
    Vector3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p) { localPosition_ = p; }
    Quaternion LocalRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion r) { localRotation_ = r; }
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) { localScale_ = s; }
    Vector3 Position() const;
    void SetPosition(Vector3 world);
    Quaternion Rotation() const;
    void SetRotation(Quaternion world);
    Vector3 LossyScale() const;  // the product of the scales up the chain
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    // --- components
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
        ConstructionGuard guard(this);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        Attach(std::move(owned));
        return raw;
    }
    template <typename T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
        return found;
    }
    // This object first, then its descendants depth first; inactive ones only when asked.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        Walk(includeInactive, [&](const GameObject& o) {
            found = o.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        Walk(includeInactive, [&](const GameObject& o) {
            for (T* t : o.GetComponents<T>()) found.push_back(t);
            return true;
        });
        return found;
    }
    // This object first, then up the parents.
    template <typename T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    std::vector<Component*> Components() const;

    // --- templates
    // Set by Objects::CreateTemplate; Objects::Instantiate copies an object by running it again.
    const TemplateBuilder* Builder() const { return builder_.get(); }

    // Calls visit on this object and its descendants, depth first, until it returns false.
    // Inactive subtrees are skipped unless includeInactive. Returns false when stopped early.
    bool Walk(bool includeInactive, const std::function<bool(const GameObject&)>& visit) const;

private:
    friend class Engine;
    friend class Scene;
    friend class Objects;
    friend class Component;
    friend class SceneManager;

    class ConstructionGuard final {
    public:
        explicit ConstructionGuard(GameObject* o);
        ~ConstructionGuard();
        ConstructionGuard(const ConstructionGuard&) = delete;
        ConstructionGuard& operator=(const ConstructionGuard&) = delete;

    private:
        GameObject* previous_;
    };

    explicit GameObject(std::string name);
    void Attach(std::unique_ptr<Component> component);
    void RemoveChild(GameObject* child, std::unique_ptr<GameObject>& out);
    bool ParentChainActive() const;
    void Activated();
    void Deactivated();
    void CollectSubtree(std::vector<GameObject*>& out);

    std::string name_;
    int layer_ = 0;
    bool activeSelf_ = true;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;  // roots only
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::One();
    std::shared_ptr<const TemplateBuilder> builder_;
};

template <typename T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <typename T>
T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}

}  // namespace engine
