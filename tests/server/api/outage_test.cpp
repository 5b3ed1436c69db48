#include <cerrno>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "server/api/api_test.h"

namespace wl::server {
namespace {

using ServerOutage = ApiTest;

/// What a plain call on a fresh loopback socket of `type` to the port gets: 0 or its errno.
template <typename Call>
int OnLoopback(int type, int port, Call call) {
    const int socket = ::socket(AF_INET, type, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const int result =
        call(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 ? 0 : errno;
    close(socket);
    return result;
}

/// As a stranger on the machine would try to take the number.
int StrangerBinds(int type, int port) { return OnLoopback(type, port, ::bind); }

int ConnectError(int port) { return OnLoopback(SOCK_STREAM, port, ::connect); }

// A server that is down refuses its clients, and nobody else on the machine can take its number meanwhile,
// so that it always comes back where its clients look for it.
TEST_F(ServerOutage, NobodyElseTakesThePortWhileTheServerIsDown) {
    const int port = m_server.Port();
    for (int round = 0; round < 2; ++round) {
        m_server.Stop();
        EXPECT_EQ(ConnectError(port), ECONNREFUSED);
        EXPECT_EQ(StrangerBinds(SOCK_STREAM, port), EADDRINUSE);
        EXPECT_EQ(StrangerBinds(SOCK_DGRAM, port), EADDRINUSE);
        m_server.Start();
        EXPECT_EQ(m_server.Port(), port);
        EXPECT_EQ(m_ann.Send(api::Connect{}).result, eResult::Success);
    }
}

}  // namespace
}  // namespace wl::server
