/*
 * Connects a component to its object's `NetView` and passes its calls and refusals on to the room
 * client's objects.
 */
#include "engine/room/net_behaviour.h"

#include "engine/room/room_client.h"
#include "engine/world/log.h"

namespace wl {

void NetBehaviour::OnAttach() {
    // An existing view is reused, so several behaviours on one object share it.
    m_view = Obj().Get<NetView>();
    if (!m_view) m_view = Obj().Add<NetView>();
}

void NetBehaviour::Call(std::string_view name, const NetValues& arguments, bool includeSelf) {
    GetSystem<RoomClient>().objects.Call(View(), name, arguments, includeSelf);
}

// Refusing does not stop the caller, which has to return when this is false.
bool NetBehaviour::Require(bool dataFits) {
    if (!dataFits) Refuse("its instantiation data does not fit");
    return dataFits;
}

void NetBehaviour::Refuse(std::string_view reason) {
    Log::Warning("Refused the object \"{}\": {}", Obj().Name(), reason);
    GetSystem<RoomClient>().objects.Withdraw(View());
    RoomObjects::Discard(Obj());
}

void NetBehaviour::OnPose(const Vec3& position, const Quat& rotation) {
    Obj().SetPosition(position);
    Obj().SetRotation(rotation);
}

}  // namespace wl
