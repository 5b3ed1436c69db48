#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/room/net_behaviour.h"
#include "protocol/messages.h"

namespace wl {

class RoomClient;

/// The networked objects on this client, by view id: their creation, calls, poses and destruction.
/// The relay has already checked who may create, move and destroy; who may call is checked here.
class RoomObjects {
public:
    explicit RoomObjects(RoomClient& client) : m_client(client) {}

    Ref<NetView> Find(int viewId) const;
    void PlaceInScene(NetView& view, int id);
    /// Takes an object out of play at once; it is destroyed with the frame.
    static void Discard(Object& object);
    /// The names of the remote calls that the object takes.
    static std::vector<std::string_view> CallNames(const Object& object);

    // From the game

    Ref<Object> Create(std::string_view path, const Vec3& position, const Quat& rotation, NetValues data,
                       int owner);
    void Call(NetView& view, std::string_view name, const NetValues& arguments, bool includeSelf);
    void Destroy(NetView& view);
    /// Strikes the view off here, and everywhere if this client controls it. The object is left alone.
    void Withdraw(NetView& view);
    void OnViewDestroyed(NetView& view);

    // From the relay

    void Receive(const wire::Create& create);
    void Receive(const wire::Destroy& destroy);
    void Receive(const wire::Call& call);
    void Receive(const wire::Poses& poses);

    void RemoveOwnedBy(int player);
    /// All but the objects placed in the scene.
    void RemoveCreated();
    /// For a room entered or left: its players' numbers are given again in the next one, so the dropped
    /// calls told so far say nothing of them.
    void ForgetToldDrops() { m_toldDrops.clear(); }

    /// Sends the poses that have changed, and once more, reliably, those that have come to rest.
    void SendPoses();
    /// Makes the next `SendPoses` send them all.
    void ForgetSentPoses();

private:
    struct Entry {
        Ref<NetView> view;
        std::optional<wire::Pose> sentPose;
        bool moving = false;
    };
    /// What a new object is to be; `announce` is set for one that starts here.
    struct Order {
        int view;
        int owner;
        std::string_view path;
        Vec3 position;
        Quat rotation;
        NetValues data;
        bool announce;
    };

    Ref<Object> Build(Order order);
    /// Makes the freshly wired object a networked one. Returns the fault, or null.
    const char* Adopt(Object& object, Order& order);
    /// Null, with a line in the log, when the call is to be dropped.
    const NetBehaviour::Handler* Admit(const NetView& view, std::string_view name, const NetValues& arguments,
                                       int sender) const;
    void DropCall(bool isOwnFault, int sender, std::string_view name, const std::string& why) const;
    bool Holds(const NetView& view) const { return Find(view.Id()) == &view; }
    int NextViewId();
    int CountOwnedBy(int owner) const;
    void RemoveIf(const std::function<bool(const NetView&)>& condition);
    static bool StreamsPose(const Object& object);

    RoomClient& m_client;
    std::map<int, Entry> m_entries;
    /// The players, call names and reasons for which a dropped call has been told in this room.
    mutable std::set<std::tuple<int, std::string, std::string>> m_toldDrops;
    int m_serial = 0;
};

}  // namespace wl
