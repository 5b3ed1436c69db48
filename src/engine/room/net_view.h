#pragma once

#include "engine/room/net_value.h"
#include "engine/world/component.h"

namespace wl {

/// Who may send a remote call. The owner of a room object is the master of the moment.
enum class Sender { Master, Owner, Anyone };

/// An object's identity in the room. The first `NetBehaviour` on an object adds it.
class NetView final : public Component {
public:
    /// The same on every client; 0 for an object that the room does not know.
    int Id() const { return m_id; }
    /// The number of the player who owns it; 0 for a room object.
    int OwnerId() const { return m_owner; }
    /// The player who decides for it: its owner, or the master for a room object. 0 outside a room.
    int ControllerId() const;
    bool IsMine() const;
    /// What it was created with. Every number in it is finite.
    const NetValues& Data() const { return m_data; }

    /// Makes an object that a scene builds a room object, under an id from 1 to 99999.
    void PlaceInScene(int id);

private:
    friend class RoomObjects;

    void OnDestroy() override;
    void OnQuit() override;

    int m_id = 0;
    int m_owner = 0;
    NetValues m_data;
};

}  // namespace wl
