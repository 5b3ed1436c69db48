/*
 * Runs ResourceManager's bundle loading against a test site and checks its reports, the tables it
 * fills and the files it caches. The site's manifest pairs bundle names with hashes; a run
 * compares them with the cached list in local.bundle, fetches what differs, then loads the tables.
 * Publish sets the site's side, Run makes one pass, and StartAgain makes one after a game restart.
 * The reports are (state, count) pairs, so their sequence shows whether anything was downloaded
 * and how the run ended.
 */
#include <gmock/gmock.h>

#include "core/resources/resource_manager.h"
#include "core/tables/catalogue.h"
#include "core/tables/table_account.h"
#include "core/tables/table_ai.h"
#include "core/tables/table_ai_deck.h"
#include "core/tables/table_card_deck.h"
#include "core/tables/table_emoticon.h"
#include "core/tables/table_league.h"
#include "core/tables/table_loading_tip.h"
#include "core/tables/table_master_set.h"
#include "core/tables/table_master_skill.h"
#include "core/tables/table_mission.h"
#include "core/tables/table_shop.h"
#include "core/tables/table_string.h"
#include "core/tables/table_unit.h"
#include "core/tables/table_unit_level.h"
#include "core/tables/table_unit_skill.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "support/game_test.h"
#include "support/recording_server.h"

namespace wl {
namespace {

using namespace TORVA::TBL;
using Reports = std::vector<std::pair<int, int>>;

constexpr const char* kTables = "textassets.vbnd";
// States as the listener gets them: 5 and 6 end a run, while 2 comes before a download and carries
// the number of files to fetch.
constexpr std::pair<int, int> kDone{5, 0}, kFailed{6, 0};
constexpr std::pair<int, int> Downloading(int files) { return {2, files}; }

template <class... Tables>
std::vector<std::size_t> RowCounts() {
    return {Tables::Data::_list.size()...};
}

/// The rows of each table that the game loads.
std::vector<std::size_t> LoadedRowCounts() {
    // Kept by hand: a table that the game starts to load must be added here too, or the size
    // comparison with LoadedTables() fails.
    return RowCounts<table_account, table_card_deck, table_unit, table_unit_skill, table_unit_level,
                     table_string, table_master_set, table_master_skill, table_emoticon, table_shop,
                     table_loading_tip, table_ai, table_league, table_ai_deck, table_mission>();
}

class BundleProcedureTest : public GameTest {
protected:
    /// Serves the bundles under a manifest that lists them with their true hashes.
    void Publish(const std::vector<std::pair<std::string, std::string>>& bundles) {
        Manifest manifest;
        for (const auto& [name, bytes] : bundles) {
            // The hash is taken from the very bytes that are served, so these bundles pass the
            // hash check. A test that wants a mismatch calls Serve by itself afterwards.
            manifest.push_back({name, BundleHash(bytes)});
            Serve(name, bytes);
        }
        // The manifest is itself a file of the site, named "Android" and placed beside the
        // bundles.
        Serve("Android", ManifestToBytes(manifest));
    }
    void Serve(const std::string& name, std::string_view bytes) {
        m_server.OverrideSiteFile("QEL/211/Android/" + name, bytes);
    }

    Reports Run() {
        Reports reports;
        ResourceManager::Instance().StartLoadBundles(
            {}, {}, [&](int state, int count) { reports.emplace_back(state, count); });
        // State 2 is the one report that does not end a run. The check for an empty list must come
        // first, because back() on an empty vector is undefined.
        EXPECT_TRUE(RunUntil([&] { return !reports.empty() && reports.back().first != 2; }));
        return reports;
    }
    Reports StartAgain() {
        RestartGame();
        // Table rows are static and outlive the restart. With the missions emptied, finding row 45
        // afterwards proves that this run loaded it.
        table_mission::Data::Clear();
        return Run();
    }
    std::filesystem::path Cached(const char* name) {
        return m_profile.Path() / "AssetBundles/Android" / name;
    }

    const std::string m_tables = *ReadFile(AssetFolder() / "site/QEL/211/Android" / kTables);
    const std::string m_extra = Bundle{{{"note.txt", "one"}}}.ToBytes();
};

TEST_F(BundleProcedureTest, DownloadsOnlyWhatChanged) {
    EXPECT_THAT(LoadedRowCounts(), testing::Each(0u));
    EXPECT_EQ(Run(), (Reports{Downloading(1), kDone}));
    EXPECT_EQ(LoadedRowCounts().size(), LoadedTables().size());
    EXPECT_THAT(LoadedRowCounts(), testing::Each(testing::Gt(0u)));
    EXPECT_TRUE(table_account::Data::GetItem(1) && table_mission::Data::GetItem(45));
    // Neither of the next two runs has anything to fetch, so the list must keep this time stamp.
    const auto written = std::filesystem::last_write_time(Cached("local.bundle"));
    // With nothing to fetch there is no state 2 report at all, only the final one.
    EXPECT_EQ(Run(), Reports{kDone});
    EXPECT_EQ(StartAgain(), Reports{kDone});
    EXPECT_TRUE(table_mission::Data::GetItem(45));
    EXPECT_EQ(std::filesystem::last_write_time(Cached("local.bundle")), written);

    // The tables bundle keeps its hash, so only "extra" counts as new and the report says 1, not
    // 2.
    Publish({{"extra", m_extra}, {kTables, m_tables}});
    EXPECT_EQ(StartAgain(), (Reports{Downloading(1), kDone}));
    const std::string changed = Bundle{{{"note.txt", "two"}}}.ToBytes();
    Publish({{"extra", changed}, {kTables, m_tables}});
    EXPECT_EQ(StartAgain(), (Reports{Downloading(1), kDone}));
    // The list is written as name^hash entries joined by "|", in the manifest's order.
    EXPECT_EQ(ReadFile(Cached("local.bundle")),
              "extra^" + BundleHash(changed) + "|textassets.vbnd^" + BundleHash(m_tables));
}

TEST_F(BundleProcedureTest, ACorruptedCacheFailsOnceAndIsFetchedAgain) {
    Run();
    // The file is replaced by a readable bundle with other contents, while the list still holds
    // the old hash. That run fails, but it must also drop the entry, since the next start fetches
    // the file again.
    WriteFileAtomically(Cached(kTables), m_extra);
    EXPECT_EQ(StartAgain(), Reports{kFailed});
    EXPECT_EQ(StartAgain(), (Reports{Downloading(1), kDone}));

    // A list that cannot be parsed counts as no list: the bundle is fetched again and the run does
    // not fail.
    WriteFileAtomically(Cached("local.bundle"), "no caret||^");
    EXPECT_EQ(StartAgain(), (Reports{Downloading(1), kDone}));
}

TEST_F(BundleProcedureTest, ABadServerFailsTheRunAndTheNextRecovers) {
    // One table is cut to 10 bytes before the bundle is packed. Publish hashes the damaged bundle,
    // so the hash check passes and the failure has to come from reading the table.
    Bundle damaged = *Bundle::FromBytes(m_tables);
    damaged.files["table_unit.tbl"].resize(10);
    // Returns an action that serves a manifest with a single entry and no bundle to go with it.
    // The lambda copies name and hash, because both parameters are gone by the time it runs.
    const auto listOnly = [&](std::string name, std::string hash = {}) {
        if (hash.empty()) hash = BundleHash(m_extra);
        return [=, this] { Serve("Android", ManifestToBytes({{name, hash}})); };
    };
    // The fault that serves 100 bytes leaves the manifest alone, so it still announces the whole
    // bundle's hash from the round before. The refused names would leave the cache folder, collide
    // with the list file, or contain the list's separators "|" and "^"; a hash may not contain
    // those either.
    const std::pair<std::function<void()>, const char*> faults[] = {
        {[&] { Serve("Android", "not a manifest"); }, "Download Error.."},
        {listOnly("absent"), "Bundle Download Errorabsent"},
        {[&] { Serve(kTables, m_tables.substr(0, 100)); }, "Download Error.."},
        {[&] {
             Publish({{kTables, damaged.ToBytes()}});
         },
         "tables cannot be read"},
        {listOnly("../preferences.json"), "not allowed"},
        {listOnly(".."), "not allowed"},
        {listOnly("local.bundle"), "not allowed"},
        {listOnly("a|b"), "not allowed"},
        {listOnly("a^b"), "not allowed"},
        {listOnly(""), "not allowed"},
        {listOnly("extra", BundleHash(m_extra) + "|x^0"), "hash that is not allowed"},
        {listOnly("extra", "CF4AB791C62B8D2B2109C90275287816"), "hash that is not allowed"},
    };
    for (const auto& [arrange, error] : faults) {
        SCOPED_TRACE(error);
        // Without the list nothing counts as cached, so every round begins as a first download.
        std::filesystem::remove(Cached("local.bundle"));
        arrange();
        // Only the last report is compared, because some faults strike before the state 2 report
        // and others after it.
        EXPECT_EQ(StartAgain().back(), kFailed);
        EXPECT_TRUE(TakeError(error));
        // Throws away whatever else the fault logged, so that it cannot satisfy the next round's
        // check.
        TakeErrors();
        EXPECT_FALSE(ResourceManager::Instance().LoadingComplete());

        Publish({{kTables, m_tables}});
        // Run rather than StartAgain: recovery must work within the same session, without a
        // restart.
        EXPECT_EQ(Run(), (Reports{Downloading(1), kDone}));
        EXPECT_TRUE(table_mission::Data::GetItem(45));
    }
}

TEST_F(BundleProcedureTest, ADownloadThatIsShortOrOfNoAnnouncedLengthFailsAndTheNextStartRecovers) {
    // The first answer announces the full length but stops after 100 bytes. The second sends every
    // byte but no Content-Length, and is refused just the same.
    const std::string answers[] = {
        fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\n\r\n{}", m_tables.size(),
                    m_tables.substr(0, 100)),
        "HTTP/1.1 200 OK\r\n\r\n" + m_tables,
    };
    RecordingServer site;
    ResourceManager::Instance().m_strBundleURL = site.Url("mirror/");
    for (const std::string& answer : answers) {
        // Three answers are lined up in the order in which the run asks: manifest, then the
        // bundles in manifest order.
        site.Answer(ManifestToBytes({{"extra", BundleHash(m_extra)}, {kTables, BundleHash(m_tables)}}));
        site.Answer(m_extra);
        site.AnswerRaw(answer);
        EXPECT_EQ(Run(), (Reports{Downloading(2), kFailed}));
        EXPECT_EQ(site.Requests().back().line, "GET /mirror/Android/textassets.vbnd HTTP/1.1");
        EXPECT_EQ(TakeErrors(),
                  (std::vector<std::string>{"Bundle Download Errortextassets.vbnd", "Download Error.."}));
        // "extra" arrived whole, yet no list is written when another bundle of the run fails. That
        // is why the second round again reports 2 files.
        EXPECT_FALSE(ReadFile(Cached("local.bundle")));
    }

    // After the restart the game asks its usual site again, which lists just the tables bundle, so
    // the count is 1.
    EXPECT_EQ(StartAgain(), (Reports{Downloading(1), kDone}));
    EXPECT_TRUE(table_mission::Data::GetItem(45));
}

TEST_F(BundleProcedureTest, TheListenerCanHoldTheDownloadBackAndItsProgressIsShown) {
    ResourceManager& resources = ResourceManager::Instance();
    Slider& gauge = World::Create("Gauge").Add<Slider>(SliderDef{});
    Label& label = World::Create("Label").Add<Label>();
    // The listener is called before the fetching starts, so setting READY here parks the run until
    // someone sets DOWNLOAD.
    resources.StartLoadBundles(gauge, label, [&](int state, int) {
        if (state == 2) resources.ChangeBundleState(EBundleState::READY);
    });
    RunFor(2);
    EXPECT_FALSE(ReadFile(Cached(kTables)));

    resources.ChangeBundleState(EBundleState::DOWNLOAD);
    EXPECT_TRUE(RunUntil([&] { return label.Text().ends_with("(1/1)"); }));
    EXPECT_TRUE(RunUntil([&] { return resources.LoadingComplete(); }));
    EXPECT_EQ(label.Text(), "Complete");
    EXPECT_EQ(gauge.Value(), 1);
}

TEST_F(BundleProcedureTest, ImageTargetsAreUnpackedOnlyIntoTheirFolder) {
    // Only the last part of an entry's path is used, so "../../escape.xml" lands in QCAR as
    // "escape.xml", and "a/target.bytes" becomes "target.dat" with its extension changed.
    Publish({{"imgtargetdat_1", Bundle{{{"a/target.bytes", "data"}, {"../../escape.xml", "x"}}}.ToBytes()}});
    EXPECT_EQ(Run().back(), kDone);
    EXPECT_EQ(ReadFile(m_profile.Path() / "QCAR/target.dat"), "data");
    EXPECT_EQ(ReadFile(m_profile.Path() / "QCAR/escape.xml"), "x");
}

}  // namespace
}  // namespace wl
