/*
 * Feeds made-up swap durations to the pacer and checks how long it would sleep for the rest of a
 * frame. Nothing here waits on a real clock or display: NoteSwap supplies the evidence, and
 * RestOfFrame answers from the time spent and whether the frame was shown.
 */
#include "engine/window/frame_pacer.h"

#include <gtest/gtest.h>

namespace wl {
namespace {

constexpr double kSixtieth = 1.0 / 60;

// Thirty notes, the default, are enough to change the pacer's judgement in either direction.
void Swap(FramePacer& pacer, double seconds, int times = 30) {
    for (int i = 0; i < times; ++i) pacer.NoteSwap(seconds);
}

TEST(FramePacer, TakesItsBudgetFromTheDisplayAndNeverRunsFasterThanSixty) {
    const struct {
        int refreshRate;
        double budget;
    } cases[] = {{0, kSixtieth}, {60, kSixtieth}, {50, 1.0 / 50}, {144, kSixtieth}};
    for (const auto& [refreshRate, budget] : cases) {
        const FramePacer pacer(refreshRate, false);
        EXPECT_DOUBLE_EQ(pacer.Budget(), budget) << refreshRate;
        EXPECT_DOUBLE_EQ(pacer.RestOfFrame(0.004, true), budget - 0.004) << refreshRate;
        EXPECT_EQ(pacer.RestOfFrame(0.1, true), 0) << "a late frame is not held up further";
    }
}

TEST(FramePacer, SleepsNothingOnceTheSwapsAreSeenToWaitForTheDisplay) {
    FramePacer pacer(60, true);
    EXPECT_FALSE(pacer.AreSwapsPaced()) << "until it has seen them wait";
    // 29 waiting swaps are one too few, so it still sleeps; the thirtieth tips it.
    Swap(pacer, 0.010, 29);
    EXPECT_GT(pacer.RestOfFrame(0.002, true), 0);
    Swap(pacer, 0.010, 1);
    EXPECT_TRUE(pacer.AreSwapsPaced());
    EXPECT_EQ(pacer.RestOfFrame(0.002, true), 0);
    EXPECT_DOUBLE_EQ(pacer.RestOfFrame(0.002, false), kSixtieth - 0.002)
        << "nothing was shown, nothing waited";

    // The window went to a display that does not wait, such as a remote desktop's.
    Swap(pacer, 0.0002);
    EXPECT_FALSE(pacer.AreSwapsPaced());
    EXPECT_DOUBLE_EQ(pacer.RestOfFrame(0.002, true), kSixtieth - 0.002);
}

TEST(FramePacer, PacesItselfWhereSwapsReturnAtOnceOrCannotWait) {
    // With waiting asked for, swaps of 0.2 milliseconds show that it does not happen. Without it,
    // even slow swaps of 10 milliseconds do not count as waiting.
    for (const bool bWaitAsked : {true, false}) {
        FramePacer pacer(0, bWaitAsked);
        Swap(pacer, bWaitAsked ? 0.0002 : 0.010);
        EXPECT_FALSE(pacer.AreSwapsPaced()) << bWaitAsked;
        EXPECT_DOUBLE_EQ(pacer.RestOfFrame(0.003, true), kSixtieth - 0.003) << bWaitAsked;
    }
}

TEST(FramePacer, HoldsAFasterDisplayToSixtyEvenWhenItsSwapsWait) {
    FramePacer pacer(144, true);
    Swap(pacer, 0.005);
    EXPECT_TRUE(pacer.AreSwapsPaced());
    // A display at 144 releases a swap about every 6.9 milliseconds. Trusting that alone would
    // exceed sixty, so about 14.7 milliseconds of sleep remain.
    EXPECT_DOUBLE_EQ(pacer.RestOfFrame(0.002, true), kSixtieth - 0.002);
}

}  // namespace
}  // namespace wl
