#pragma once

#include <string>
#include <vector>

#include "engine/room/net_value.h"
#include "protocol/link.h"

namespace wl {

/// Another player, scripted by a test, who speaks the wire protocol and can say anything in it.
/// Every call returns once the relay has accepted it, so the engine's next frame delivers it.
class RoomPeer {
public:
    /// `user` is the secret by which the server knows whose connection this is.
    explicit RoomPeer(int port, std::string version = {}, std::string user = {});

    /// False when the relay refuses.
    bool CreateRoom(std::string name, int maxPlayers = 2);
    bool JoinRoom(std::string name);
    bool Enter(const wire::EnterRoom& request);
    void Leave();

    int Player() const { return m_player; }
    /// Whether the relay has closed the connection.
    bool IsDropped();

    /// Each returns the new view id.
    int CreateOwnObject(std::string path, const Vec3& position = {}, const NetValues& data = {});
    int CreateRoomObject(std::string path, const Vec3& position = {}, const NetValues& data = {});
    void Destroy(int view);
    void Call(int view, std::string name, const NetValues& arguments = {});
    /// One call for each list of arguments, with a single wait for the relay at the end: a flood.
    void CallMany(int view, const std::string& name, const std::vector<NetValues>& arguments);
    void Move(int view, const Vec3& position, const Quat& rotation = {});

    void Send(const wire::Message& message);
    void SendBytes(std::string_view bytes);

    /// What has arrived and was not yet taken, including all that a running engine has sent so far.
    std::vector<wire::Message>& Inbox();
    /// Takes the messages of one kind out of the inbox.
    template <class T>
    std::vector<T> Take() {
        std::vector<T> taken;
        std::erase_if(Inbox(), [&](const wire::Message& message) {
            if (const T* content = std::get_if<T>(&message)) taken.push_back(*content);
            return std::holds_alternative<T>(message);
        });
        return taken;
    }
    /// Takes the calls and returns their names. `FromWire` reads a call's arguments or an object's data.
    std::vector<std::string> TakeCallNames();

private:
    int Create(int owner, std::string path, const Vec3& position, const NetValues& data);

    wire::Link m_link;
    std::vector<wire::Message> m_inbox;
    int m_player = 0;
    int m_serial = 0;
};

}  // namespace wl
