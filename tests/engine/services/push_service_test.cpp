/*
 * Checks that push tokens and messages reach each subscriber through the relay, and that the
 * connection and the token survive interruptions. All subscribers write to the same two lists, so
 * the number of entries shows how many of them heard.
 */
#include "engine/services/push_service.h"

#include <gmock/gmock.h>

#include "support/port_hold.h"
#include "support/room_test.h"

namespace wl {
namespace {

using testing::ElementsAre;

class PushDelivery : public RoomTest {
protected:
    int Subscribe() {
        return PushService::Subscribe(
            [this](const std::string& token) { m_tokens.push_back(token); },
            [this](const PushMessage& message) { m_messages.push_back(message.data.at("data")); });
    }

    std::vector<std::string> m_tokens;
    std::vector<std::string> m_messages;
};

TEST_F(PushDelivery, EachSubscriberHearsTheTokenOnceAndMessagesUntilItLeaves) {
    const int first = Subscribe();
    Step();
    // Subscribes after the token has come, and still gets that same token, once.
    Subscribe();
    Step(2);
    ASSERT_EQ(m_tokens.size(), 2u);
    EXPECT_EQ(m_tokens[0], m_tokens[1]);

    EXPECT_FALSE(m_relay->SendPush("someone else", "lost"));
    EXPECT_TRUE(m_relay->SendPush(m_tokens[0], "both"));
    Step();
    PushService::Unsubscribe(first);
    m_relay->SendPush(m_tokens[0], "one");
    Step();
    // "both" reached two subscribers and "one" the remaining one.
    EXPECT_THAT(m_messages, ElementsAre("both", "both", "one"));
}

TEST_F(PushDelivery, TheConnectionMendsItselfAndTheTokenOutlivesARestart) {
    Subscribe();
    Step();
    // Keeps the port from being taken while the relay is down, so the new relay can open where the
    // client looks for it.
    PortHold hold = PortHold::UdpOnly(m_relay->Port());
    m_relay.reset();
    hold.HoldUdp();
    RunFor(10);
    hold.ReleaseUdp();
    m_relay.emplace(server::RelayDef{
        .port = hold.Port(), .hashToken = [](std::string_view token) { return "#" + std::string(token); }});
    // This relay knows clients by the hashed token, so the plain one finds nothing.
    EXPECT_TRUE(RunUntil([&] { return m_relay->IsPushConnected("#" + m_tokens[0]); }));
    EXPECT_FALSE(m_relay->IsPushConnected(m_tokens[0]));

    Restart();
    std::optional<PushService::Status> status;
    PushService::CheckPrerequisites([&](PushService::Status answer) { status = answer; });
    Subscribe();
    Step();
    EXPECT_EQ(status, PushService::Status::NoAddress);
    EXPECT_THAT(m_tokens, ElementsAre(m_tokens[0], m_tokens[0]));
}

}  // namespace
}  // namespace wl
