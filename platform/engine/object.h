#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/engine/math.h"
#include "platform/engine/weak_ref.h"

namespace Engine {

class GameObject;
class Runtime;

// Position, rotation and scale of an object relative to its parent. The camera looks along z,
// so rotations are about z and world space composes in the x-y plane.
class Transform {
public:
    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale = Vector3::One();

    explicit Transform(GameObject& owner) : owner_(&owner) {}

    GameObject& gameObject() const { return *owner_; }
    Transform* parent() const { return parent_; }
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int i) const { return children_.at(i); }
    // Breadth-first search of the descendants for the first with this name.
    Transform* Find(const std::string& name) const;

    // Re-parents this transform; with worldPositionStays it keeps its world pose.
    void SetParent(Transform* newParent, bool worldPositionStays = true);

    Vector3 GetPosition() const;
    void SetPosition(Vector3 world);
    float GetAngleZ() const;  // world rotation in degrees
    void SetAngleZ(float worldDegrees);
    Vector3 GetLossyScale() const;

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

private:
    friend class Runtime;
    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

// A piece of behaviour on an object. The steps mirror the object's life: creation (Awake),
// became-active (OnEnable), first frame (Start), every frame (Update, LateUpdate),
// became-inactive (OnDisable), destruction (OnDestroy) and the application notifications.
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    const LifeTokenPtr& LifeToken() const { return life_; }
    template <class T>
    WeakRef<T> WeakSelf(T* self) const {
        return WeakRef<T>(self, life_);
    }

    template <class T>
    T* GetComponent() const;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // A component without its own per-frame step lands here once and is not called again.
    virtual void Update() { hasUpdate_ = false; }
    virtual void LateUpdate() { hasLateUpdate_ = false; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Runtime;
    friend class GameObject;
    GameObject* owner_ = nullptr;
    LifeTokenPtr life_ = std::make_shared<int>(0);
    bool enabled_ = true;
    bool awoken_ = false;
    bool onEnableCalled_ = false;  // OnEnable ran without a matching OnDisable yet
    bool started_ = false;
    bool hasUpdate_ = true;
    bool hasLateUpdate_ = true;
    bool pendingDestroy_ = false;
    bool destroyed_ = false;
};

// A named object of a scene with a transform and components.
class GameObject {
public:
    GameObject(Runtime& runtime, std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Runtime& runtime() const { return *runtime_; }
    int sceneHandle() const { return scene_; }
    // Sorting and lookups use the creation order.
    uint64_t creationOrder() const { return order_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);
    bool IsPendingDestroy() const { return pendingDestroy_; }

    const LifeTokenPtr& LifeToken() const { return life_; }
    WeakRef<GameObject> Weak() { return WeakRef<GameObject>(this, life_); }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        Attach(std::move(owned));
        return ref;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (!c->destroyed_)
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Runtime;
    friend class Transform;
    void Attach(std::unique_ptr<Component> component);

    Runtime* runtime_;
    std::string name_;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    LifeTokenPtr life_ = std::make_shared<int>(0);
    bool activeSelf_ = true;
    // False once every component has shown it has no Update (or LateUpdate) of its own: the
    // frame then passes the object by without looking at its components. Attaching resets them.
    bool mayUpdate_ = true;
    bool mayLateUpdate_ = true;
    bool pendingDestroy_ = false;
    bool destroyed_ = false;
    int scene_ = 0;
    uint64_t order_ = 0;
};

template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (Transform* child : transform_.children())
        if (auto* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy()) return out;
    for (const auto& c : components_)
        if (!c->destroyed_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (Transform* child : transform_.children()) {
        auto sub = child->gameObject().GetComponentsInChildren<T>(includeInactive);
        out.insert(out.end(), sub.begin(), sub.end());
    }
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent())
        if (auto* c = t->gameObject().GetComponent<T>()) return c;
    return nullptr;
}

}  // namespace Engine
