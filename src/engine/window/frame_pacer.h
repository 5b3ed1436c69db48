#pragma once

namespace wl {

/// Holds a window's frames to the display's rate where its swaps do not wait for the display, as on a virtual
/// display, in many virtual machines and over remote desktops: there a swap returns at once, and the loop
/// would draw as fast as it can. Where the swaps do wait it adds nothing, so that no frame misses its
/// refresh. It counts real seconds, which only a window's loop has; a virtual clock never sleeps.
class FramePacer {
public:
    /// No frame is shorter than this, because some of the game's timings count frames.
    static constexpr int kMostFramesPerSecond = 60;

    /// `refreshRate` is the display's, in frames a second, 0 when it is not known (60 is assumed then).
    /// `waitAsked` is whether the window's swaps were set to wait for the display.
    FramePacer(int refreshRate, bool waitAsked);

    /// The length of a frame, in seconds.
    double Budget() const { return m_budget; }
    /// Whether the swaps have been seen to wait for the display, so that they pace the frames themselves.
    bool AreSwapsPaced() const { return m_paced; }

    /// How long the last swap took, in seconds.
    void NoteSwap(double seconds);
    /// How long to sleep after a frame that took `seconds` of work, and that showed a new picture or not.
    /// A frame that showed nothing new has waited for no display, and sleeps out its budget in any case.
    double RestOfFrame(double seconds, bool swapped) const;

private:
    double m_budget;
    bool m_waitAsked;
    /// A display faster than the game's most frames is still held to them.
    bool m_fasterDisplay;
    bool m_paced = false;
    int m_swaps = 0;
    double m_swapSeconds = 0;
};

}  // namespace wl
