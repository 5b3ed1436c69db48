#include "engine/room/net_view.h"

#include "engine/room/room_client.h"

namespace wl {

int NetView::ControllerId() const {
    return m_owner == wire::kRoomOwner || !Room::IsInRoom() ? Room::Master() : m_owner;
}

bool NetView::IsMine() const { return Room::IsInRoom() && ControllerId() == Room::LocalPlayer(); }

void NetView::PlaceInScene(int id) { GetSystem<RoomClient>().objects.PlaceInScene(*this, id); }

void NetView::OnDestroy() { GetSystem<RoomClient>().objects.OnViewDestroyed(*this); }

// A master who quits leaves the room's objects to the next one, so he goes before they are destroyed.
void NetView::OnQuit() { Room::Disconnect(); }

}  // namespace wl
