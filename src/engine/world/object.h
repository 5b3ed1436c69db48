#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/world/component.h"
#include "engine/world/layer.h"
#include "engine/world/math.h"
#include "engine/world/ref.h"

namespace wl {

struct Template;

/// Whether a search also looks at inactive objects.
enum class Search { ActiveOnly, IncludeInactive };

/// A node of the scene: a name, a pose, children and components. It is owned by its parent or the scene;
/// make one with `World::Create`, `AddChild` or `Instantiate`, and keep it in a `Ref`.
class Object final : public Referable {
public:
    ~Object() override;

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    /// The names from the top of the scene down to this object, joined by "/".
    std::string Path() const;

    const std::string& Tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }

    Layer GetLayer() const { return m_layer; }
    void SetLayer(Layer layer) { m_layer = layer; }
    void SetLayerOfTree(Layer layer);

    // Activity

    void SetActive(bool active);
    /// The object's own switch.
    bool IsActiveSelf() const { return m_activeSelf; }
    /// Its own switch and those of all its ancestors.
    bool IsActive() const { return m_active; }

    /// Destroys the object and its children at the end of the frame in which `delay` scaled seconds
    /// have passed. Until then it is as alive as ever.
    void Destroy(float delay = 0);
    /// Whether it was told to go at the end of this frame. Layouts leave such objects out.
    bool IsDoomed() const { return m_doomed; }
    void DestroyChildren();
    /// Lets a top-level object, with its children, live through scene loads.
    void KeepAcrossScenes() { m_persistent = true; }

    // Tree

    /// A new empty object at this one's origin, on its layer.
    Object& AddChild(std::string name, const Vec3& localPosition = {});
    /// Empty for a top-level object.
    Ref<Object> Parent() const;
    enum class Keep { WorldPose, LocalPose };
    /// Makes the object the last child of `parent`, or a top-level object for none.
    void SetParent(Object* parent, Keep keep = Keep::WorldPose);
    /// Puts the object at that place among its siblings; widgets are drawn in this order.
    void SetSiblingIndex(int index);
    bool IsAtOrBelow(const Object& ancestor) const;

    int ChildCount() const { return static_cast<int>(m_children.size()); }
    Object& Child(int index) const { return *m_children.at(index); }
    /// A copy of the list, safe to walk while the tree changes.
    std::vector<Ref<Object>> Children() const;
    /// The direct child of that name, or for "a/b" that child's child; active or not.
    Ref<Object> FindChild(std::string_view path) const;
    /// The first object of that name among this one and its descendants, a parent before its children.
    Ref<Object> FindInTree(std::string_view name, Search search = Search::ActiveOnly);

    /// Calls `visit(Object&)` on this object and its descendants, a parent before its children.
    template <class F>
    void VisitTree(F&& visit, Search search = Search::ActiveOnly) {
        visit(*this);
        for (std::size_t i = 0; i < m_children.size(); ++i) {
            Object& child = *m_children[i];
            if (child.m_activeSelf || search == Search::IncludeInactive) child.VisitTree(visit, search);
        }
    }

    // Pose

    const Vec3& LocalPosition() const { return m_local.position; }
    const Quat& LocalRotation() const { return m_local.rotation; }
    const Vec3& LocalScale() const { return m_local.scale; }
    void SetLocalPosition(const Vec3& position);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalScale(const Vec3& scale);

    Vec3 Position() const { return WorldPose().position; }
    Quat Rotation() const { return WorldPose().rotation; }
    /// The product of the scales down to here, axis by axis; there is no shear.
    Vec3 Scale() const { return WorldPose().scale; }
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);

    Vec3 Forward() const { return Rotation() * kForward; }
    Mat4 WorldMatrix() const;
    Vec3 ToWorld(const Vec3& localPoint) const;
    Vec3 ToLocal(const Vec3& worldPoint) const;

    // Components

    /// Outside a template the new component gets its creation call at once.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    /// The first component of that class, or of one derived from it; empty when there is none.
    template <class T>
    Ref<T> Get() const {
        for (const auto& component : m_components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    /// The same on this object or the nearest ancestor that has one.
    template <class T>
    Ref<T> GetAbove() const {
        if (Ref<T> own = Get<T>()) return own;
        return m_parent ? m_parent->GetAbove<T>() : nullptr;
    }
    /// The same on this object or below it.
    template <class T>
    Ref<T> GetInTree(Search search = Search::ActiveOnly) {
        Ref<T> found;
        VisitTree([&](Object& object) { found = found ? found : object.Get<T>(); }, search);
        return found;
    }
    template <class T>
    std::vector<Ref<T>> GetAllInTree(Search search = Search::ActiveOnly) {
        std::vector<Ref<T>> found;
        VisitTree([&](Object& object) { object.ForEach<T>([&](T& one) { found.push_back(&one); }); }, search);
        return found;
    }
    /// Calls `visit(T&)` on each of this object's components that is a `T`, which may be an interface.
    template <class T, class F>
    void ForEach(F&& visit) const {
        for (std::size_t i = 0; i < m_components.size(); ++i) {
            if (T* found = dynamic_cast<T*>(m_components[i].get())) visit(*found);
        }
    }

    /// Calls, at once, every component of this object that declared the message. Nothing when inactive.
    void Send(std::string_view message, std::string_view argument = {});

    /// Makes the first-frame calls of this tree now instead of later in the frame.
    void StartNow();

    /// The template that this object was made from, if it is the root of such a copy.
    const Template* Source() const { return m_source; }

private:
    friend class WorldState;

    struct Pose {
        Vec3 position;
        Quat rotation;
        Vec3 scale{1};
    };

    Object(std::string name, Object* parent);

    Component& Attach(std::unique_ptr<Component> component);
    std::unique_ptr<Object> Detach();
    void Remove(Component& component);
    void UpdateActivity();
    void ReleaseTree();
    const Pose& WorldPose() const;
    void MarkMoved();

    std::string m_name;
    std::string m_tag;
    Layer m_layer;
    Object* m_parent;
    const Template* m_source = nullptr;
    std::vector<std::unique_ptr<Object>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;

    Pose m_local;
    mutable Pose m_world;
    mutable bool m_moved = true;

    bool m_activeSelf = true;
    bool m_active = true;
    bool m_persistent = false;
    bool m_doomed = false;
    bool m_dying = false;
};

}  // namespace wl
