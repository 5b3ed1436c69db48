/*
 * Runs the game as a player steered by text commands and checks what comes back: the scene, the
 * stats, the log and the pictures. Time passes by explicit waits, so frame counts and pictures can
 * be compared exactly.
 */
#include <nlohmann/json.hpp>

#include "engine/audio/audio.h"
#include "engine/ui/sprite.h"
#include "support/game_test.h"

namespace wl {
namespace {

using DriverTest = GameTest;

TEST_F(DriverTest, ABadCommandIsRefusedAndChangesNothing) {
    // One second at 50 frames a second gives the 50 frames expected at the end. A refused command
    // that still let time pass would raise that count.
    RemotePlayer& player = AddPlayer({"--scene", "Gallery", "--fps", "50"});
    player.Wait(1);
    for (const char* command : {"", "jump", "wait", "wait -1", "wait nan", "wait 1 2", "tap 5", "tap 5 x",
                                "type", "scene Nowhere", "shot /dev/null/picture.png"}) {
        EXPECT_THROW(player.Do(command), std::runtime_error) << command;
    }
    player.TakeErrors();
    EXPECT_EQ(player.Scene(), "Gallery");
    EXPECT_EQ(player.Ask("stats")["frames"], 50);
}

TEST_F(DriverTest, WhatIsMissingIsLoggedOnceAndListedInTheStats) {
    Load("Gallery");
    // The second round asks for the same missing sprite and clip, so a count of 1 shows that
    // repeats stay out of the log.
    for (int time = 0; time < 2; ++time) {
        World::Create("Stray").Add<Sprite>(SpriteDef{.name = "NoSuchSprite", .size = {10, 10}});
        Audio::LoadClip("sound/no_such_clip");
        Wait(0.1);
    }
    EXPECT_EQ(Missing(), (std::vector<std::string>{"clip sound/no_such_clip", "sprite NoSuchSprite"}));
    EXPECT_EQ(CountLogged("NoSuchSprite"), 1);
    EXPECT_EQ(CountLogged("no_such_clip"), 1);
}

TEST_F(DriverTest, AFirstScenePastTheDownloadHasItsTables) {
    RemotePlayer& player = AddPlayer({"--scene", "Game_forest"});
    player.Wait(0.1);
    // Only errors that mention a table fail the test; others are let through.
    for (const std::string& error : player.TakeErrors()) EXPECT_EQ(error.find("Table"), error.npos) << error;
}

TEST_F(DriverTest, AScreenshotRepeatsExactly) {
    std::vector<std::string> pictures;
    for (const char* name : {"first.png", "second.png"}) {
        RemotePlayer& player = AddPlayer({"--scene", "Gallery", "--size", "320x180"});
        player.Wait(0.5);
        player.Do("shot " + (m_profile.Path() / name).string());
        // An unreadable picture becomes an empty string. The size check below then fails, where
        // two empty pictures would have passed as equal.
        pictures.push_back(ReadFile(m_profile.Path() / name).value_or(""));
    }
    EXPECT_GT(pictures[0].size(), 10'000u);
    EXPECT_TRUE(pictures[0] == pictures[1]);
}

}  // namespace
}  // namespace wl
