/*
 * Keeps the tree of scene objects, in which a parent owns its children and an object its
 * components. Activity flows down from the parent, and UpdateActivity passes a change on to the
 * components through Refresh. Local poses are what is stored; world poses are computed from them
 * on demand and cached until MarkMoved makes them stale, and the setters of world values convert
 * to local ones first. Destroy only files a request with the world, so the object stays in the
 * tree for the time being.
 */
#include "engine/world/object.h"

#include <algorithm>

#include <glm/ext/quaternion_common.hpp>

#include "engine/world/log.h"
#include "engine/world/world_state.h"

namespace wl {
namespace {

// Tweens scale things from and to nothing; dividing by that must not spread infinities.
Vec3 Divide(const Vec3& value, const Vec3& scale) {
    Vec3 result;
    for (int axis = 0; axis < 3; ++axis) result[axis] = scale[axis] == 0 ? 0 : value[axis] / scale[axis];
    return result;
}

template <class T>
auto FindOwner(std::vector<std::unique_ptr<T>>& list, const T* element) {
    // Detach and Remove use the result without a test, so the element must be in the list.
    return std::find_if(list.begin(), list.end(), [&](const auto& owner) { return owner.get() == element; });
}

}  // namespace

Object::Object(std::string name, Object* parent) : m_name(std::move(name)), m_parent(parent) {
    if (parent) {
        // Taken over once, at creation; later only SetLayerOfTree passes a layer down.
        m_layer = parent->m_layer;
        m_active = parent->m_active;
    }
    ++WorldState::Current().objectCount;
}

Object::~Object() { --WorldState::Current().objectCount; }

// The root's name is left out: a Door below a top-level House gives "House/Door".
std::string Object::Path() const { return Parent() ? m_parent->Path() + "/" + m_name : m_name; }

void Object::SetLayerOfTree(Layer layer) {
    VisitTree([&](Object& object) { object.m_layer = layer; }, Search::IncludeInactive);
}

void Object::SetActive(bool active) {
    // Below an inactive parent this only records the wish, which takes effect when the parent
    // becomes active.
    m_activeSelf = active;
    UpdateActivity();
}

// The whole tree takes its new state before any component hears of it.
void Object::UpdateActivity() {
    const auto shouldBeActive = [](const Object& object) {
        // Each object reads its parent's new state, so the tree has to be visited from the top
        // down. The root has no parent and must not come here.
        return object.m_activeSelf && !object.m_dying && object.m_parent->m_active;
    };
    // When this object's state stays the same, nothing below it changes either.
    if (m_active == shouldBeActive(*this)) return;

    // Gathered before any call is made, because game code run by Refresh may add components or
    // move objects, which would upset the walk.
    std::vector<Component*> affected;
    VisitTree([&](Object& object) {
        object.m_active = shouldBeActive(object);
        for (const auto& component : object.m_components) affected.push_back(component.get());
    });
    for (Component* component : affected) component->Refresh();
}

// Once it goes with this frame, asking again adds nothing: a caller that clears a list of children each time
// it adds one would otherwise leave a growing queue of the same objects behind.
void Object::Destroy(float delay) {
    if (m_doomed) return;
    m_doomed = delay <= 0;
    WorldState::Current().Doom(this, nullptr, delay);
}

void Object::DestroyChildren() {
    // Destroy removes nothing yet, which is what keeps the list intact during this loop.
    for (const auto& child : m_children) child->Destroy();
}

Object& Object::AddChild(std::string name, const Vec3& localPosition) {
    Object& child = *m_children.emplace_back(new Object(std::move(name), this));
    child.m_local.position = localPosition;
    return child;
}

// Top-level objects are children of the world's nameless root, which is the one object without a parent.
Ref<Object> Object::Parent() const { return m_parent && m_parent->m_parent ? m_parent : nullptr; }

void Object::SetParent(Object* parent, Keep keep) {
    if (!parent) parent = &WorldState::Current().Root();
    // Such a move would make a loop that is cut off from the root and owns itself.
    if (parent->IsAtOrBelow(*this)) return Log::Error("\"{}\" cannot be put below itself", m_name);

    // A copy, because WorldPose returns the cached pose, which the setters below cause to be
    // computed anew.
    const Pose world = WorldPose();
    std::unique_ptr<Object> self = Detach();
    parent->m_children.push_back(std::move(self));
    m_parent = parent;
    // Needed even when the local pose is kept, as the same local values mean another place under a
    // new parent.
    MarkMoved();
    if (keep == Keep::WorldPose) {
        SetPosition(world.position);
        SetRotation(world.rotation);
        // A world scale of 6 under a parent scaled by 2 becomes a local 3; an axis on which the
        // parent's scale is 0 gets 0.
        SetLocalScale(Divide(world.scale, parent->Scale()));
    }
    UpdateActivity();
}

void Object::SetSiblingIndex(int index) {
    // Taken out first, so the index counts among the remaining siblings: of four children, one
    // given an index of 3 or more ends up last.
    std::unique_ptr<Object> self = Detach();
    auto& siblings = m_parent->m_children;
    siblings.insert(siblings.begin() + std::clamp(index, 0, m_parent->ChildCount()), std::move(self));
}

// m_parent stays as it was. The caller must put the result into a list again, or the object dies
// with the pointer.
std::unique_ptr<Object> Object::Detach() {
    const auto place = FindOwner(m_parent->m_children, this);
    std::unique_ptr<Object> self = std::move(*place);
    m_parent->m_children.erase(place);
    return self;
}

bool Object::IsAtOrBelow(const Object& ancestor) const {
    return this == &ancestor || (m_parent && m_parent->IsAtOrBelow(ancestor));
}

// Returns a list of its own, so a caller may add or move children while going through it.
std::vector<Ref<Object>> Object::Children() const {
    std::vector<Ref<Object>> children;
    children.reserve(m_children.size());
    for (const auto& child : m_children) children.emplace_back(child.get());
    return children;
}

Ref<Object> Object::FindChild(std::string_view path) const {
    const auto slash = path.find('/');
    for (const auto& child : m_children) {
        if (child->m_name != path.substr(0, slash)) continue;
        // The first child with a matching name decides: if "Body/Arm" finds a Body without an Arm,
        // a second Body is not tried.
        return slash == std::string_view::npos ? Ref(child.get()) : child->FindChild(path.substr(slash + 1));
    }
    return nullptr;
}

Ref<Object> Object::FindInTree(std::string_view name, Search search) {
    // The starting object is not tested for activity; a hidden child is passed over together with
    // everything below it.
    if (m_name == name) return this;
    for (const auto& child : m_children) {
        if (!child->m_activeSelf && search == Search::ActiveOnly) continue;
        if (Ref<Object> found = child->FindInTree(name, search)) return found;
    }
    return nullptr;
}

void Object::SetLocalPosition(const Vec3& position) {
    m_local.position = position;
    MarkMoved();
}

void Object::SetLocalRotation(const Quat& rotation) {
    m_local.rotation = rotation;
    MarkMoved();
}

void Object::SetLocalScale(const Vec3& scale) {
    m_local.scale = scale;
    MarkMoved();
}

void Object::SetPosition(const Vec3& position) {
    // For a top-level object, local and world values are the same, so there is nothing to convert.
    SetLocalPosition(Parent() ? m_parent->ToLocal(position) : position);
}

void Object::SetRotation(const Quat& rotation) {
    SetLocalRotation(Parent() ? glm::inverse(m_parent->Rotation()) * rotation : rotation);
}

Mat4 Object::WorldMatrix() const {
    const Pose& world = WorldPose();
    return PoseMatrix(world.position, world.rotation, world.scale);
}

Vec3 Object::ToWorld(const Vec3& localPoint) const {
    const Pose& world = WorldPose();
    return world.position + world.rotation * (world.scale * localPoint);
}

Vec3 Object::ToLocal(const Vec3& worldPoint) const {
    const Pose& world = WorldPose();
    // Undoes the steps of ToWorld in reverse order: the move, the rotation, then the scale.
    return Divide(glm::inverse(world.rotation) * (worldPoint - world.position), world.scale);
}

const Object::Pose& Object::WorldPose() const {
    if (!m_moved) return m_world;
    m_world = m_local;
    if (Parent()) {
        const Pose& above = m_parent->WorldPose();
        // With no rotation, a child at x = 3 under a parent at x = 10 with scale 2 comes to x =
        // 16. Asking the parent first also brings every stale pose above up to date.
        m_world = {m_parent->ToWorld(m_local.position), above.rotation * m_local.rotation,
                   above.scale * m_local.scale};
    }
    m_moved = false;
    return m_world;
}

// Below a moved object everything is already marked, since a pose is computed from the top down.
void Object::MarkMoved() {
    if (std::exchange(m_moved, true)) return;
    for (const auto& child : m_children) child->MarkMoved();
}

Component& Object::Attach(std::unique_ptr<Component> component) {
    // Refers to the component and not to its place in the list, so it holds even if OnAttach adds
    // more components.
    Component& added = *m_components.emplace_back(std::move(component));
    added.m_object = this;
    added.OnAttach();
    added.Refresh();
    return added;
}

void Object::Remove(Component& component) {
    component.ReleaseRefs();
    const auto place = FindOwner(m_components, &component);
    // Held until the function returns, so the destructor runs when the list no longer contains the
    // component.
    const std::unique_ptr<Component> removed = std::move(*place);
    m_components.erase(place);
}

void Object::ReleaseTree() {
    VisitTree(
        [](Object& object) {
            object.ReleaseRefs();
            for (const auto& component : object.m_components) component->ReleaseRefs();
        },
        Search::IncludeInactive);
}

void Object::Send(std::string_view message, std::string_view argument) {
    // Size and activity are read again each time: a handler may add a component, or hide the
    // object and so end the delivery.
    for (std::size_t i = 0; i < m_components.size() && m_active; ++i) {
        m_components[i]->Receive(message, argument);
    }
}

void Object::StartNow() {
    // Start passes over components that have started or are not running, so those still in the
    // queue are not started twice.
    for (const Ref<Component>& component : GetAllInTree<Component>()) component->Start();
}

}  // namespace wl
