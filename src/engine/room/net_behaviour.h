#pragma once

#include <functional>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/room/net_view.h"
#include "engine/room/room.h"

namespace wl {

/// Picks a method by its arguments: `Overload<>::Of(&Unit::RpcCast)`, `Overload<Vec3>::Of(&Unit::RpcCast)`.
template <class... Args>
struct Overload {
    template <class T>
    static auto Of(void (T::*method)(Args...)) {
        return method;
    }
};

/// Base of a component that lives on every client of a room. It belongs on a template's root.
///
///     Mine::Mine() {
///         Handle("RpcBlast", Sender::Master, &Mine::RpcBlast);  // void RpcBlast(ETeam, const Vec3&)
///         StreamPose();
///     }
///     void Mine::OnStart() {
///         if (!ReadData(m_nKey, m_eTeam, m_nLevel)) return;
///         if (m_nLevel < 0) return Refuse("negative level");
///     }
///     void Mine::Explode() { CallAll("RpcBlast", m_eTeam, Obj().Position()); }
class NetBehaviour : public Component {
public:
    NetView& View() const { return *m_view; }
    bool IsMine() const { return m_view->IsMine(); }

    /// Runs the handler here at once, and on the others in the order sent. Outside a room, and on an
    /// object that has left it, calls do nothing. A call that the others would drop is dropped here.
    template <class... Args>
    void CallAll(std::string_view name, const Args&... arguments) {
        Call(name, NetValues{NetValue(arguments)...}, true);
    }
    template <class... Args>
    void CallOthers(std::string_view name, const Args&... arguments) {
        Call(name, NetValues{NetValue(arguments)...}, false);
    }

protected:
    // For the constructor

    /// Registers a remote call under a literal name. A call from another sender, with other argument
    /// types, an enumeration's unnamed value or a number that is not finite is logged and dropped.
    /// Handlers may share a name; pick among overloaded methods with `Overload`.
    template <class T, class... Args>
    void Handle(std::string_view name, Sender sender, void (T::*method)(Args...)) {
        const auto offer = [self = static_cast<T*>(this), method](const NetValues& values, bool run) {
            std::tuple<std::decay_t<Args>...> arguments;
            NetReader reader(values);
            const bool read = std::apply([&](auto&... each) { return reader.Read(each...); }, arguments);
            if (!read || !reader.IsAtEnd()) return false;
            if (run) std::apply([&](auto&... each) { (self->*method)(each...); }, arguments);
            return true;
        };
        m_handlers.push_back({name, sender, offer});
    }

    /// The controlling client sends the object's pose ten times a second while it changes.
    void StreamPose() { m_streamsPose = true; }
    /// Lets any player create this as his own object. Otherwise only the master can, as a room object.
    void AllowPlayerOwner() { m_allowsPlayerOwner = true; }

    // For the set-up

    /// Reads the whole instantiation data into the fields, the last of which may be `RestOf(list)`.
    /// On a wrong count or type, or an enumeration's unnamed value, it refuses the object and is false.
    template <class... Fields>
    [[nodiscard]] bool ReadData(Fields&&... fields) {
        NetReader reader(View().Data());
        return Require(reader.Read(fields...) && reader.IsAtEnd());
    }
    /// Logs the reason and takes the object out of play: inactive at once, destroyed with the frame,
    /// and on every client if this one controls it.
    void Refuse(std::string_view reason);

    /// A streamed pose has arrived. By default the object jumps there.
    virtual void OnPose(const Vec3& position, const Quat& rotation);

private:
    friend class RoomObjects;

    struct Handler {
        std::string_view name;
        Sender sender;
        /// Whether the arguments fit; runs the method too when asked to.
        std::function<bool(const NetValues&, bool run)> offer;
    };

    void OnAttach() final;
    void Call(std::string_view name, const NetValues& arguments, bool includeSelf);
    bool Require(bool dataFits);

    Ref<NetView> m_view;
    std::vector<Handler> m_handlers;
    bool m_streamsPose = false;
    bool m_allowsPlayerOwner = false;
};

}  // namespace wl
