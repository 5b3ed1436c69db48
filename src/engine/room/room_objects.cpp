#include "engine/room/room_objects.h"

#include <algorithm>

#include "engine/room/room_client.h"
#include "engine/room/wire_values.h"
#include "engine/world/engine.h"
#include "engine/world/log.h"
#include "engine/world/templates.h"

namespace wl {
namespace {

constexpr std::size_t kPosesPerMessage = 32;  // Keeps a message within one datagram.

/// For a name that another player chose. fmt's own escaping aborts at some bytes that are not UTF-8.
std::string Printable(std::string_view name) {
    std::string text(name);
    std::replace_if(
        text.begin(), text.end(), [](char byte) { return byte < ' ' || byte > '~'; }, '?');
    return text;
}

/// A fault of this client's own is a bug in the game; one of another's is only worth a warning.
void LogDropped(bool isOwnFault, std::string_view what, std::string_view name, std::string_view why) {
    Log::Write(isOwnFault ? Log::Level::Error : Log::Level::Warning,
               fmt::format("Dropped the {} \"{}\": {}", what, Printable(name), why));
}

/// Also false for what is not a number. Blending positions near the largest float would overflow.
bool IsInWorld(const Vec3& position) {
    constexpr float kFarthest = 1e6f;
    return glm::length(position) <= kFarthest;
}

bool MaySend(Sender rule, const NetView& view, int player) {
    return rule == Sender::Anyone ||
           player == (rule == Sender::Master ? Room::Master() : view.ControllerId());
}

}  // namespace

void RoomObjects::Discard(Object& object) {
    object.SetActive(false);
    object.Destroy();
}

std::vector<std::string_view> RoomObjects::CallNames(const Object& object) {
    std::vector<std::string_view> names;
    object.ForEach<NetBehaviour>([&](const NetBehaviour& behaviour) {
        for (const NetBehaviour::Handler& handler : behaviour.m_handlers) names.push_back(handler.name);
    });
    return names;
}

Ref<NetView> RoomObjects::Find(int viewId) const {
    const auto found = m_entries.find(viewId);
    return found == m_entries.end() ? nullptr : found->second.view;
}

void RoomObjects::PlaceInScene(NetView& view, int id) {
    if (!wire::IsSceneView(id) || Find(id)) {
        return Log::Error("\"{}\" cannot have the view id {}", view.Obj().Name(), id);
    }
    view.m_id = id;
    m_entries[id] = {view};
}

Ref<Object> RoomObjects::Create(std::string_view path, const Vec3& position, const Quat& rotation,
                                NetValues data, int owner) {
    if (!Room::IsInRoom()) {
        LogDropped(false, "object", path, "this client is in no room");
    } else if (owner == wire::kRoomOwner && !Room::IsMaster()) {
        LogDropped(false, "object", path, "only the master creates room objects");
    } else if (CountOwnedBy(owner) >= wire::MaxObjectsOf(owner)) {
        LogDropped(true, "object", path, "there are too many");
    } else {
        return Build({NextViewId(), owner, path, position, rotation, std::move(data), true});
    }
    return nullptr;
}

void RoomObjects::Receive(const wire::Create& create) {
    const Ref<Object> object = Build({create.view, create.owner, create.path, PositionOf(create.pose),
                                      RotationOf(create.pose), FromWire(create.data), false});
    // The next message may already be a call for it.
    if (object) object->StartNow();
}

Ref<Object> RoomObjects::Build(Order order) {
    const Template* source = Templates::Find(order.path);
    const char* fault = source ? nullptr : "there is no such template";
    if (!AreFinite(order.data)) fault = "a number is not finite";
    if (!IsInWorld(order.position)) fault = "its position is out of range";

    if (!fault) {
        // Runs ahead of the creation calls: they see the view complete, and a refused object gets none.
        const auto prepare = [&](Object& root) {
            fault = Adopt(root, order);
            if (fault) Discard(root);
        };
        Object& object = Instantiate(
            *source, {.position = order.position, .rotation = order.rotation, .prepare = prepare});
        if (!fault) return object;
    }
    LogDropped(order.announce, "object", order.path, fault);
    return nullptr;
}

const char* RoomObjects::Adopt(Object& object, Order& order) {
    const Ref<NetView> view = object.Get<NetView>();
    if (!view || view->Id() != 0) return "the template is not one to create over the network";

    bool mayOwn = order.owner == wire::kRoomOwner;
    object.ForEach<NetBehaviour>([&](const NetBehaviour& each) { mayOwn |= each.m_allowsPlayerOwner; });
    if (!mayOwn) return "a player may not own it";

    const wire::Pose pose = ToWire(order.position, order.rotation);
    if (order.announce && m_client.CanBeJoined()) {
        const wire::Create create{order.view, order.owner, std::string(order.path), pose, ToWire(order.data)};
        if (!m_client.Send(create)) return "its data is too large";
    }
    view->m_id = order.view;
    view->m_owner = order.owner;
    view->m_data = std::move(order.data);
    m_entries[order.view] = {view, pose};
    return nullptr;
}

int RoomObjects::NextViewId() {
    const int block = Room::LocalPlayer() * wire::kViewBlock;
    do {
        m_serial = m_serial % (wire::kViewBlock - 1) + 1;
    } while (Find(block + m_serial));
    return block + m_serial;
}

int RoomObjects::CountOwnedBy(int owner) const {
    const auto isOwned = [&](const auto& entry) {
        return entry.second.view && entry.second.view->OwnerId() == owner;
    };
    return static_cast<int>(std::count_if(m_entries.begin(), m_entries.end(), isOwned));
}

void RoomObjects::Call(NetView& view, std::string_view name, const NetValues& arguments, bool includeSelf) {
    if (!Room::IsInRoom() || !Holds(view)) return;
    const NetBehaviour::Handler* handler = Admit(view, name, arguments, Room::LocalPlayer());
    if (!handler) return;

    // Sent first: whatever the handler sends in turn, such as the object's destruction, comes after it.
    if (m_client.IsShared() && !m_client.Send(wire::Call{view.Id(), std::string(name), ToWire(arguments)})) {
        return LogDropped(true, "call", name, "its arguments are too large");
    }
    if (includeSelf) Guarded([&] { handler->offer(arguments, true); });
}

// A call may cross its object's destruction on the way, so a missing view is no fault.
void RoomObjects::Receive(const wire::Call& call) {
    const Ref<NetView> view = Find(call.view);
    if (!view) return;
    const NetValues arguments = FromWire(call.arguments);
    if (const auto* handler = Admit(*view, call.name, arguments, call.sender))
        handler->offer(arguments, true);
}

const NetBehaviour::Handler* RoomObjects::Admit(const NetView& view, std::string_view name,
                                                const NetValues& arguments, int sender) const {
    const NetBehaviour::Handler* match = nullptr;
    view.Obj().ForEach<NetBehaviour>([&](const NetBehaviour& behaviour) {
        for (const NetBehaviour::Handler& handler : behaviour.m_handlers) {
            if (!match && handler.name == name && handler.offer(arguments, false)) match = &handler;
        }
    });

    const bool isOwn = sender == Room::LocalPlayer();
    if (!match) {
        DropCall(isOwn, sender, name, "no handler of that name takes these arguments");
    } else if (!AreFinite(arguments)) {
        DropCall(isOwn, sender, name, "a number is not finite");
    } else if (!MaySend(match->sender, view, sender)) {
        DropCall(false, sender, name, fmt::format("player {} may not send it", sender));
    } else {
        return match;
    }
    return nullptr;
}

// A fault of this client's own is a bug, told each time. Others are told once for each sender, call and
// reason in a room, since a line for each of a flood of them would cost this client more than the flood
// itself; and only for so many, as a sender chooses the names.
void RoomObjects::DropCall(bool isOwnFault, int sender, std::string_view name, const std::string& why) const {
    constexpr std::size_t kMostTold = 256;
    if (isOwnFault) return LogDropped(true, "call", name, why);
    if (m_toldDrops.size() >= kMostTold || !m_toldDrops.emplace(sender, std::string(name), why).second)
        return;
    LogDropped(false, "call", name, why + "; any more such calls of that player go without a word");
}

void RoomObjects::Destroy(NetView& view) {
    if (Room::IsInRoom() && Holds(view) && !view.IsMine()) {
        return LogDropped(false, "destruction of", view.Obj().Name(), "this client does not control it");
    }
    Withdraw(view);
    view.Obj().Destroy();
}

void RoomObjects::Withdraw(NetView& view) {
    if (!Holds(view)) return;
    m_entries.erase(view.Id());
    if (view.IsMine() && m_client.CanBeJoined()) m_client.Send(wire::Destroy{view.Id()});
}

// Each client's scene takes its own placed objects with it.
void RoomObjects::OnViewDestroyed(NetView& view) {
    if (wire::IsSceneView(view.Id()) && Holds(view)) m_entries.erase(view.Id());
    Withdraw(view);
}

void RoomObjects::Receive(const wire::Destroy& destroy) {
    if (const Ref<NetView> view = Find(destroy.view)) view->Obj().Destroy();
    m_entries.erase(destroy.view);
}

void RoomObjects::RemoveOwnedBy(int player) {
    RemoveIf([&](const NetView& view) { return view.OwnerId() == player; });
}

void RoomObjects::RemoveCreated() {
    RemoveIf([](const NetView& view) { return !wire::IsSceneView(view.Id()); });
    ForgetSentPoses();
    m_serial = 0;
}

// Walks a copy, since deactivating an object runs game code.
void RoomObjects::RemoveIf(const std::function<bool(const NetView&)>& condition) {
    for (const auto& [id, entry] : std::map(m_entries)) {
        if (entry.view && !condition(*entry.view)) continue;
        m_entries.erase(id);
        if (entry.view) Discard(entry.view->Obj());
    }
}

bool RoomObjects::StreamsPose(const Object& object) {
    bool streams = false;
    object.ForEach<NetBehaviour>([&](const NetBehaviour& each) { streams |= each.m_streamsPose; });
    return streams;
}

void RoomObjects::SendPoses() {
    // A virtual clock outruns the receiver's socket buffer, and a run that loses poses would not repeat.
    wire::Poses moving{.reliable = Engine::Current().Def().virtualClock};
    wire::Poses resting{.reliable = true};
    const auto flush = [this](wire::Poses& batch) {
        if (!batch.byView.empty()) m_client.Send(batch);
        batch.byView.clear();
    };

    for (auto& [id, entry] : m_entries) {
        if (!entry.view || !entry.view->IsMine()) continue;
        const Object& object = entry.view->Obj();
        if (!StreamsPose(object)) continue;

        const wire::Pose pose = ToWire(object.Position(), object.Rotation());
        const bool wasMoving = std::exchange(entry.moving, pose != entry.sentPose);
        if (!entry.moving && !wasMoving) continue;

        entry.sentPose = pose;
        wire::Poses& batch = entry.moving ? moving : resting;
        batch.byView.emplace_back(id, pose);
        if (batch.byView.size() == kPosesPerMessage) flush(batch);
    }
    flush(moving);
    flush(resting);
}

void RoomObjects::ForgetSentPoses() {
    for (auto& entry : m_entries) entry.second.sentPose.reset();
}

void RoomObjects::Receive(const wire::Poses& poses) {
    for (const auto& [id, pose] : poses.byView) {
        const Ref<NetView> view = Find(id);
        if (!view) continue;
        const Vec3 position = PositionOf(pose);
        if (!IsInWorld(position)) {
            LogDropped(false, "pose of", view->Obj().Name(), "its position is out of range");
            continue;
        }
        const Quat rotation = RotationOf(pose);
        view->Obj().ForEach<NetBehaviour>([&](NetBehaviour& each) {
            if (each.m_streamsPose) Guarded([&] { each.OnPose(position, rotation); });
        });
    }
}

}  // namespace wl
