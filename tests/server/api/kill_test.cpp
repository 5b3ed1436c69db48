/*
 * Kills the real server program again and again while four customers use it, then compares what
 * their accounts own with an account that was never disturbed. Each round of `KillUnderLoad`
 * starts a `DoomedServer` on the same data folder, and a `Customer` carries his position from one
 * server to the next. The comparison works only because each account goes through the same sixteen
 * steps and a step is left behind only once it is answered.
 */
#include <atomic>
#include <csignal>
#include <random>
#include <thread>

#include <SQLiteCpp/Database.h>

#include "net/records/mission.h"
#include "net/records/post.h"
#include "net/records/shop.h"
#include "server/api/api_test.h"
#include "support/child_process.h"
#include "support/soak.h"

namespace wl::server {
namespace {

/// The real program, which is killed at a given answer and started again on the same files.
class DoomedServer {
public:
    // Port 0 lets the system choose a free port, so the real one is read from the end of the
    // greeting, after its last colon.
    explicit DoomedServer(const std::filesystem::path& data, int answersToLive)
        : m_process({ChildProcess::Built("wildlanes-server"), "--port", "0", "--data", data}),
          m_answersToLive(answersToLive) {
        const std::string greeting = m_process.ReadLine().value();
        m_port = std::stoi(greeting.substr(greeting.rfind(':') + 1));
    }

    int Port() const { return m_port; }
    void CountAnswer() {
        // Several customers count at once, but only one of them brings the number to exactly 0, so
        // the signal is sent once.
        if (--m_answersToLive == 0) m_process.Signal(SIGKILL);
    }
    // Not `== 0`, because answers that were already under way go on counting below zero.
    bool WasKilled() const { return m_answersToLive <= 0; }

private:
    ChildProcess m_process;
    std::atomic<int> m_answersToLive;
    int m_port = 0;
};

/// Takes one new account after another through the same purchases, mail and reports. Like the game, he
/// repeats a request that was not answered, and never one that was. So every account must end up alike:
/// poorer or richer than the others, it has lost a write or was paid twice.
class Customer {
public:
    explicit Customer(std::string name) : m_name(std::move(name)) {}

    void Shop(DoomedServer& server) {
        try {
            TestPlayer player(server.Port());
            // The loop has no condition and ends only by the exception of a failed request. An
            // answer is counted after its step, so the kill can hit the other customers in the
            // middle of theirs.
            for (player.SignIn(Identity());; server.CountAnswer()) {
                if (!TakeStep(player)) player.SignIn(Identity());
            }
        } catch (const std::runtime_error& failure) {
            // A failure is expected once the kill is due. Before that it is a fault of the server.
            EXPECT_TRUE(server.WasKilled()) << failure.what();
        }
    }

    /// Finishes the present account, and returns the identities of all.
    std::vector<std::string> Finish(int port) {
        TestPlayer player(port);
        player.SignIn(Identity());
        while (TakeStep(player)) continue;
        std::vector<std::string> identities;
        // The last step has moved `m_account` past the account just finished, so this covers
        // finished accounts only. A customer who stood at step 0 has played one more whole
        // account.
        for (int account = 0; account < m_account; ++account) identities.push_back(Identity(account));
        return identities;
    }

private:
    std::string Identity() const { return Identity(m_account); }
    std::string Identity(int account) const { return m_name + std::to_string(account); }

    /// False when that was the account's last.
    bool TakeStep(const TestPlayer& player) {
        // One room for each round of eight steps: `ann0/0` for steps 0 to 7 and `ann0/1` for 8 to
        // 15. A repeated step thus names the same room again.
        const std::string room = Identity() + "/" + std::to_string(m_step / 8);
        const api::InGameFinish win{.room_name = room, .win_team = static_cast<int>(ETeam::Blue)};
        const bool secondRound = m_step >= 8;
        const std::function<void()> steps[] = {
            [&] { m_mail = player.Send(api::PostGetList{}).posts.at(0).post_sid; },
            [&] {
                // The first round takes one mail by its id and the second takes all that are left.
                // The id was kept from the step before, so a retry asks for the same mail.
                secondRound ? void(player.Send(api::PostReceiveAll{}))
                            : void(player.Send(api::PostReceive{m_mail}));
            },
            [&] {
                player.Send(secondRound ? api::ShopBuy{102, 2} : api::ShopBuy{5008, 1});
            },
            [&] { player.Send(api::InGameCreate{room}); },
            [&] { player.Send(api::CreateBot{room}); },
            [&] { m_match = player.Send(win).finish_sid; },
            [&] { player.Send(api::AdsMatchReceive{m_match}); },
            [&] { player.Send(api::SetMissionComplete{secondRound ? 2 : 1}); },
        };
        steps[m_step % 8]();
        // Not reached when the request throws, so the same step is sent again to the next server.
        // From step 15 this gives 16 % 16 = 0, which moves on to the next account and returns
        // false.
        m_step = (m_step + 1) % 16;
        m_account += m_step == 0;
        return m_step != 0;
    }

    std::string m_name;
    int m_account = 0;
    int m_step = 0;
    // Kept in the customer and not in the step, since the server may be killed between the request
    // that yields the id and the one that uses it.
    int64_t m_mail = 0;
    int64_t m_match = 0;
};

// Holds only counts and amounts, because names, sessions and ids differ between accounts that
// fared alike.
std::vector<size_t> Estate(int port, const std::string& identity) {
    const ResAccountLogin account = TestPlayer(port).SignIn(identity);
    std::vector<size_t> estate{account.my_decks.size(), account.my_emoticons.size()};
    for (const int amount : {account.gold, account.gem, account.master_level, account.exp_value,
                             account.league_point, account.post_count}) {
        estate.push_back(amount);
    }
    return estate;
}

void KillUnderLoad(int kills) {
    const TempFolder data;
    // A fixed seed, so the numbers of answers are drawn alike in each run, though the threads
    // still interleave differently.
    std::mt19937 random(kills);
    std::vector customers{Customer("ann"), Customer("bob"), Customer("cat"), Customer("dan")};
    for (int kill = 0; kill < kills; ++kill) {
        DoomedServer server(data.Path(), std::uniform_int_distribution(1, 60)(random));
        // Declared after the server, so the threads are joined before the server they refer to is
        // destroyed.
        std::vector<std::jthread> shoppers;
        for (Customer& customer : customers) shoppers.emplace_back([&] { customer.Shop(server); });
    }

    // Outlives the checks despite its 1, because `Finish` and `Estate` know only the port and
    // count no answers.
    const DoomedServer server(data.Path(), 1);
    const auto undisturbed = Estate(server.Port(), Customer("calm").Finish(server.Port()).at(0));
    // If the steps left no trace in an estate, the comparisons below would prove nothing.
    EXPECT_NE(undisturbed, Estate(server.Port(), "newcomer"));
    for (Customer& customer : customers) {
        for (const std::string& identity : customer.Finish(server.Port())) {
            EXPECT_EQ(Estate(server.Port(), identity), undisturbed) << identity;
        }
    }
    SQLite::Database file(data.Path() / "wildlanes.sqlite");
    EXPECT_EQ(file.execAndGet("PRAGMA integrity_check").getString(), "ok");
    EXPECT_EQ(file.execAndGet("SELECT count(*) FROM pragma_foreign_key_check").getInt(), 0);
}

TEST(ServerProgram, AKillLosesNoAnsweredWriteAndARetryIsNotPaidTwice) { KillUnderLoad(5); }

TEST(ServerProgram, SoakOfAHundredKills) {
    WL_ONLY_WHEN_SOAKING();
    KillUnderLoad(100);
}

}  // namespace
}  // namespace wl::server
