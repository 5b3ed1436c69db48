/*
 * Kills the game with SIGKILL while a download or a preferences write is under way, then starts it
 * again on the same profile and server and looks for Ann's lobby. The fixture's constructor signs
 * her in once, which fills the profile that the later starts share. A download kill needs a
 * complete bundle cache to begin from, and its closing start puts one back for the next call.
 */
#include <csignal>
#include <future>
#include <thread>

#include <nlohmann/json.hpp>

#include "base/files.h"
#include "support/meddling_proxy.h"
#include "support/player.h"
#include "support/sign_in.h"
#include "support/soak.h"
#include "support/test_server.h"

namespace wl {
namespace {

namespace fs = std::filesystem;

/// Ann's game, in a process of its own that is killed at the worst moments.
class KilledClient : public testing::Test {
protected:
    KilledClient() {
        EXPECT_TRUE(WriteFileAtomically(Preferences(), R"({"TERMS": 1})"));
        RemotePlayer ann(m_server.Address(), m_profile.Path(), kSkipIntro);
        SignIn(ann, "Ann");
    }

    fs::path Preferences() const { return m_profile.Path() / "preferences.json"; }

    static void ExpectAnnsLobby(Player& ann) {
        EnterLobby(ann);
        EXPECT_EQ(ann.Text("TopBar/m_Nickname"), "Ann");
    }

    /// The kill leaves half a bundle on the disk, in a profile that had none or an older one.
    void KillDuringADownload(bool bUpdate) {
        const fs::path cache = m_profile.Path() / "AssetBundles" / "Android";
        // local.bundle holds the bundle's name, a caret and a further mark. The name alone is the
        // file's name in the cache; with another mark behind it, the record stands for an older
        // download.
        std::string bundle = ReadFile(cache / "local.bundle").value();
        bundle.erase(bundle.find('^'));
        fs::remove_all(cache);
        if (bUpdate) {
            ASSERT_TRUE(WriteFileAtomically(cache / "local.bundle", bundle + "^older"));
        }

        std::promise<void> killed;
        MeddlingProxy proxy(m_server.Port());
        RemotePlayer ann(proxy.Address(), m_profile.Path(), kSkipIntro);
        proxy.BreakOff(bundle, [&] {
            // On a missing file file_size sets the error and returns the largest value, not zero,
            // so the loop tests both and the kill waits for the first bytes.
            std::error_code missing;
            while (fs::file_size(cache / bundle, missing) == 0 || missing) std::this_thread::yield();
            ann.Signal(SIGKILL);
            killed.set_value();
        });
        EXPECT_THROW(ann.Wait(5), std::runtime_error);
        // Had the proxy met no such request, nothing would set the promise and the wait would
        // hang.
        if (proxy.Meddled() > 0) killed.get_future().wait();
        ann.Kill();

        RemotePlayer again(m_server.Address(), m_profile.Path(), kSkipIntro);
        ExpectAnnsLobby(again);
    }

    /// Flips a switch until a watcher has seen that many writes begin. Each start tests the kill before it.
    void KillWhileWritingPreferences(int nWrites) {
        RemotePlayer ann(m_server.Address(), m_profile.Path(), kSkipIntro);
        ExpectAnnsLobby(ann);
        ann.Tap("OnclickSystem");
        ann.Wait(0.5);
        const Vec2 toggle = ann.Find("OnClickBgmSound").center;

        const fs::path draft = Preferences().string() + ".tmp";
        // A draft left by an earlier kill would count as the first write.
        fs::remove(draft);
        std::jthread watcher([&](const std::stop_token& stop) {
            for (bool bWasWriting = false; nWrites > 0 && !stop.stop_requested();) {
                const bool bWriting = fs::exists(draft);
                // Counts the moments when the draft appears, not the polls that see it: with two
                // writes asked for, absent, present, present, absent, present ends the loop.
                nWrites -= bWriting && !bWasWriting;
                bWasWriting = bWriting;
            }
            ann.Signal(SIGKILL);
        });
        EXPECT_THROW(for (int tap = 0; tap < 5000; ++tap) ann.TapAt(toggle), std::runtime_error);
        // Assigning an empty jthread asks the old one to stop and joins it, so the watcher is done
        // with ann from here on.
        watcher = {};
        ann.Kill();
        EXPECT_EQ(nlohmann::json::parse(ReadFile(Preferences()).value()).at("TERMS"), 1);
    }

    void ExpectTheNextStartToWork() {
        RemotePlayer ann(m_server.Address(), m_profile.Path(), kSkipIntro);
        ExpectAnnsLobby(ann);
        ann.Tap("OnclickSystem");
        ann.Wait(0.5);
        const auto before = ReadFile(Preferences());
        ann.Tap("OnClickBgmSound");
        EXPECT_NE(ReadFile(Preferences()), before);
    }

    const std::vector<std::string> kSkipIntro{"--scene", "Loding"};
    TestServer m_server;
    TempFolder m_profile;
};

TEST_F(KilledClient, StartsAgainAfterHalfADownload) {
    KillDuringADownload(false);
    KillDuringADownload(true);
}

TEST_F(KilledClient, StartsAgainAfterHalfWrittenPreferences) {
    KillWhileWritingPreferences(2);
    ExpectTheNextStartToWork();
}

TEST_F(KilledClient, SoakOfFiftyKills) {
    WL_ONLY_WHEN_SOAKING();
    // Round 7, for one, kills at the third write and then during a first download.
    for (int round = 0; round < 25; ++round) {
        KillWhileWritingPreferences(1 + round % 5);
        KillDuringADownload(round % 2 == 0);
    }
    ExpectTheNextStartToWork();
}

}  // namespace
}  // namespace wl
