/*
 * Turns messages into MessagePack bytes and back. A record type has one Fields overload that ties
 * its members in wire order, and Writer and Reader both walk that list, so a field is named once
 * for both directions. Nested records, lists and variants are handled by recursion down to the
 * Scalar types. Encode runs a Writer over the whole variant; Decode unpacks within set limits,
 * lets Reader check the shapes and turns an exception into an empty result.
 */
#include "protocol/messages.h"

#include <concepts>
#include <tuple>

#define MSGPACK_NO_BOOST
#include <msgpack/adaptor/bool.hpp>
#include <msgpack/adaptor/float.hpp>
#include <msgpack/adaptor/int.hpp>
#include <msgpack/adaptor/string.hpp>
#include <msgpack/object.hpp>
#include <msgpack/pack.hpp>
#include <msgpack/sbuffer.hpp>
#include <msgpack/unpack.hpp>

// A record travels as the array of its fields, a variant as [index, content].
namespace wl::wire {
namespace {

// The order here is the wire format. Adding, removing or moving a field changes what both ends
// must agree on, since ReadArray wants the exact count. A Pose travels as [[x, y, z], [x, y, z,
// w]].
auto Fields(Pose& m) { return std::tie(m.position, m.rotation); }
auto Fields(Hello& m) { return std::tie(m.protocol, m.version, m.user); }
auto Fields(EnterRoom& m) { return std::tie(m.mode, m.name, m.maxPlayers); }
auto Fields(Subscribe& m) { return std::tie(m.protocol, m.token); }
auto Fields(RoomInfo& m) { return std::tie(m.name, m.playerCount, m.maxPlayers); }
auto Fields(RoomList& m) { return std::tie(m.rooms); }
auto Fields(Entered& m) { return std::tie(m.name, m.maxPlayers, m.created, m.player, m.master, m.others); }
auto Fields(Refused& m) { return std::tie(m.reason); }
auto Fields(PlayerJoined& m) { return std::tie(m.player); }
auto Fields(PlayerLeft& m) { return std::tie(m.player, m.master); }
auto Fields(Push& m) { return std::tie(m.from, m.data); }
auto Fields(Create& m) { return std::tie(m.view, m.owner, m.path, m.pose, m.data); }
auto Fields(Destroy& m) { return std::tie(m.view); }
auto Fields(Call& m) { return std::tie(m.view, m.name, m.arguments, m.sender); }
auto Fields(Poses& m) { return std::tie(m.byView, m.reliable); }
template <class A, class B>
auto Fields(std::pair<A, B>& m) {
    return std::tie(m.first, m.second);
}
template <class T, std::size_t N>
auto Fields(std::array<T, N>& m) {
    return std::apply([](auto&... items) { return std::tie(items...); }, m);
}
// Messages without fields, such as JoinLobby, travel with an empty array as their content.
template <class T>
std::enable_if_t<std::is_empty_v<T>, std::tuple<>> Fields(T&) {
    return {};
}

template <class T>
concept Scalar = std::is_arithmetic_v<T> || std::same_as<T, std::string>;

class Writer {
public:
    std::string Bytes() const { return {m_buffer.data(), m_buffer.size()}; }

    template <class T>
    void Write(const T& value) {
        if constexpr (Scalar<T>) {
            m_packer.pack(value);
        } else if constexpr (std::is_enum_v<T>) {
            m_packer.pack(static_cast<int>(value));
        } else {
            // One list of fields serves reading and writing; nothing is changed here.
            std::apply([&](const auto&... fields) { WriteArray(fields...); }, Fields(const_cast<T&>(value)));
        }
    }
    template <class T>
    void Write(const std::vector<T>& list) {
        // The length is not checked here, but Decode refuses arrays of more than 128 items, so a
        // sender must keep its lists within that.
        m_packer.pack_array(list.size());
        for (const T& item : list) Write(item);
    }
    template <class... Kinds>
    void Write(const std::variant<Kinds...>& value) {
        // Destroy is at position 12 of Message, so a Destroy of view 100001 becomes [12,
        // [100001]]; an int 5 in a Value becomes [1, 5].
        std::visit([&](const auto& content) { WriteArray(value.index(), content); }, value);
    }

private:
    template <class... Items>
    void WriteArray(const Items&... items) {
        m_packer.pack_array(sizeof...(items));
        (Write(items), ...);
    }

    // Stands before m_packer, which writes into it and so needs it built first.
    msgpack::sbuffer m_buffer{256};
    msgpack::packer<msgpack::sbuffer> m_packer{m_buffer};
};

/// Throws `msgpack::type_error` at whatever does not fit.
class Reader {
public:
    template <class T>
    static void Read(const msgpack::object& source, T& value) {
        if constexpr (Scalar<T>) {
            // Throws too when a number does not fit the target, for instance 40000 for an int16_t.
            source.convert(value);
        } else {
            std::apply([&](auto&... fields) { ReadArray(source, fields...); }, Fields(value));
        }
    }
    static void Read(const msgpack::object& source, EnterRoom::Mode& mode) {
        const auto number = source.as<unsigned>();
        // JoinAny is 3, so 4 is refused; a negative number already fails in the conversion to
        // unsigned.
        Expect(number <= static_cast<unsigned>(EnterRoom::Mode::JoinAny));
        mode = static_cast<EnterRoom::Mode>(number);
    }
    template <class T>
    static void Read(const msgpack::object& source, std::vector<T>& list) {
        Expect(source.type == msgpack::type::ARRAY);
        list.resize(source.via.array.size);
        for (std::size_t i = 0; i < list.size(); ++i) Read(source.via.array.ptr[i], list[i]);
    }
    template <class... Kinds>
    static void Read(const msgpack::object& source, std::variant<Kinds...>& value) {
        const msgpack::object* items = Items(source, 2);
        const auto index = items[0].as<std::size_t>();
        Expect(index < sizeof...(Kinds));
        // Counts through the kinds in order and reads only the one at index. For index 2 of a
        // Value, kinds 0 and 1 are passed over, the float is emplaced and read, and the rest do
        // nothing.
        std::size_t kind = 0;
        ((kind++ == index ? Read(items[1], value.template emplace<Kinds>()) : void()), ...);
    }

private:
    static void Expect(bool condition) {
        if (!condition) throw msgpack::type_error();
    }
    static const msgpack::object* Items(const msgpack::object& source, std::size_t count) {
        Expect(source.type == msgpack::type::ARRAY && source.via.array.size == count);
        return source.via.array.ptr;
    }
    template <class... Targets>
    static void ReadArray(const msgpack::object& source, Targets&... targets) {
        [[maybe_unused]] const msgpack::object* item = Items(source, sizeof...(targets));
        (Read(*item++, targets), ...);
    }
};

}  // namespace

std::string Encode(const Message& message) {
    Writer writer;
    writer.Write(message);
    return writer.Bytes();
}

std::optional<Message> Decode(std::string_view bytes) {
    // The unpacker allocates what a length field claims, so the claims are bounded.
    constexpr std::size_t kLongestArray = 128;
    // The deepest messages nest six arrays, for instance the Message, a Call, its arguments, a
    // Value, its list of points and one point.
    constexpr std::size_t kDeepestNesting = 8;
    // Maps, binary and extension data get a limit of 0, as no message uses them. A string may
    // claim no more than the length of the whole input.
    const msgpack::unpack_limit limit(kLongestArray, 0, bytes.size(), 0, 0, kDeepestNesting);
    try {
        std::size_t used = 0;
        const auto unpacked = msgpack::unpack(bytes.data(), bytes.size(), used, nullptr, nullptr, limit);
        // Bytes left over after the first object make the input invalid; too few make unpack
        // throw.
        if (used != bytes.size()) return std::nullopt;
        Message message;
        Reader::Read(unpacked.get(), message);
        return message;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace wl::wire
