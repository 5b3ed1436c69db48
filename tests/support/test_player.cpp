#include "support/test_player.h"

#include <httplib.h>

#include "server/http_front.h"

namespace wl {

TestPlayer::TestPlayer(int port, const std::string& nickname) : m_port(port) {
    SignIn("id-" + nickname);
    if (Send(api::CheckNickname{nickname}).duplication) throw std::runtime_error(nickname + " is not free");
    m_account.nickname = nickname;
}

const ResAccountLogin& TestPlayer::SignIn(const std::string& identity) {
    return m_account = Send(api::AccountLogin{identity});
}

std::string TestPlayer::Post(const std::string& path, const std::string& body) const {
    httplib::Client client("127.0.0.1", m_port);
    client.set_tcp_nodelay(true);
    client.set_url_encode(false);
    client.set_read_timeout(60);
    const httplib::Result answer = client.Post(std::string(server::kApiBase) + path,
                                               {{"session", m_account.session}}, body, "application/json");
    return answer ? answer->body : std::string();
}

}  // namespace wl
