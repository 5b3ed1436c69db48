#pragma once

#include <array>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace wl::server {

struct ConnectionRollDef {
    /// Open connections beyond which the oldest idle one is closed for a new one.
    size_t connections = 10'000;
    /// Bytes that the requests on all connections may hold together, beyond which the oldest idle
    /// connection that holds some is closed.
    size_t requestBytes = size_t{64} << 20;
    /// Called (as the roll lets its lock go: it must only post) when a flood has gone: when what requests
    /// hold and the open connections are both back under a sixty-fourth of their bounds, after one of them
    /// had passed a quarter of its bound. What the flood took may then be given back to the system.
    std::function<void()> calm;
};

/// The open connections, and what their requests hold. A connection is idle from its accept until its
/// request is whole; the idle ones go in the order of their accepts when a flood needs their room, so
/// that neither many connections nor large requests can run the process out of descriptors or memory.
class ConnectionRoll {
    struct Entry;

public:
    enum class Held {
        Yes,
        /// Not until those closed to make room have let their bytes go: ask again a moment later.
        Later,
        /// There is no room: every other holder is being answered, or this one was closed, or was the oldest.
        No,
    };

    /// A connection's place in the roll, given back when it goes.
    class Slot {
    public:
        Slot(Slot&&) noexcept = default;
        Slot& operator=(Slot&&) = delete;
        ~Slot();

        /// Takes `bytes` more for the request. Past the budget, the oldest idle connections that hold some
        /// are closed until there is room. Their bytes count until their routines have let them go, so
        /// that the budget bounds what is held, not what is promised.
        Held Hold(size_t bytes);
        /// Holds `bytes` in all, when that is more than it holds. When that is `Later` and `wake` is given,
        /// the slot waits in line: as soon as the bytes come free they are set aside for it, before anyone
        /// else may take them, and `wake` is called (as the roll lets its lock go: it must only post), as it
        /// is when the slot is closed meanwhile. Then it asks again.
        Held HoldAtLeast(size_t bytes, std::function<void()> wake = nullptr);
        /// The request holds `bytes` in all now, which it has taken already, as parsing or inflating does:
        /// they count at once, past the budget too, and the oldest idle connections that hold some are
        /// closed to bring it back. `No` when this one went for that, or none other could.
        Held Has(size_t bytes);
        /// The request is whole and is being answered, or is refused: it is closed no longer to make room,
        /// nor waits in line. False when it was closed meanwhile, which would cut off the answer of a request
        /// that had been carried out.
        bool Busy();
        size_t Holding() const;
        /// Gives back what it holds, which its request no longer needs.
        void LetGo();
        /// The request has grown past what the game sends: from now on it waits in line behind every small
        /// one, and it may not take the sixteenth of the budget that is kept for small ones, so that a flood
        /// of large requests leaves the game's room. Small requests take that sixteenth at once, even while
        /// large ones closed to make room still hold more than the rest: they never wait for an upload's
        /// routine to let its bytes go.
        void Large();
        /// What closes the connection from now on, when it has moved. False when it was closed meanwhile:
        /// the close that was called went to where it was, and the moved one is to be closed at once.
        bool OnClose(std::function<void()> close);

    private:
        friend class ConnectionRoll;
        Slot(ConnectionRoll& roll, std::shared_ptr<Entry> entry) : m_roll(&roll), m_entry(std::move(entry)) {}

        ConnectionRoll* m_roll;
        std::shared_ptr<Entry> m_entry;
    };

    explicit ConnectionRoll(ConnectionRollDef def) : m_def(def) {}

    /// A new connection's slot, which calls `close` (as the roll lets its lock go, before the call that
    /// closed it returns: it must only post the close) when the connection is to go to make room. None when
    /// every open connection is being answered, or the roll is stopping: the new one is to be closed.
    std::optional<Slot> Open(std::function<void()> close);
    /// Closes the connection that has waited longest on its client, for one more descriptor.
    bool CloseOldest();

    /// Refuses new connections, closes the idle ones, and waits up to `limit` for the busy ones to go.
    void Stop(std::chrono::steady_clock::duration limit);
    /// Forgets the close of every connection still on the roll, which may hold what must go first.
    void Clear();

    size_t Open() const;
    size_t HeldBytes() const;

private:
    // Holds the roll's lock, and makes the calls that were due under it once it has let it go.
    class Locked;

    struct Entry {
        uint64_t order = 0;
        std::function<void()> close;
        bool counted = false;
        bool idle = false;
        size_t held = 0;
        // While it waits in line: what it waits for beyond what it holds, and what to call once it is set
        // aside for it.
        size_t promised = 0;
        std::function<void()> wake;
        bool large = false;
    };

    Held Take(Entry& entry, size_t bytes);
    void Uncount(Entry& entry);
    // After a connection went or let its bytes go.
    void Lessened();
    // Sets the bytes that have come free aside for those that wait in line, in their order.
    void Grant();
    // Out of the line, woken when `wake`.
    void Unwait(Entry& entry, bool wake);
    // What the requests together may hold when it asks for more: a sixteenth of the budget is for small
    // requests alone, so that a flood of large ones leaves room for the game's.
    size_t Limit(const Entry& entry) const;
    // What is promised to those that wait ahead of it, or would.
    size_t Ahead(const Entry& entry) const;
    // Whether a small request's `bytes` more fit in the share kept for small ones, whatever large ones hold.
    bool InTheSmallShare(const Entry& entry, size_t bytes) const;
    // Counts `bytes` more held by the request, or, negative, fewer.
    void Count(Entry& entry, size_t bytes);
    void Uncount(Entry& entry, size_t bytes);

    void Close(Entry& entry);
    void Release(Entry& entry);
    void Leave(Entry& entry);

    const ConnectionRollDef m_def;
    mutable std::mutex m_mutex;
    std::condition_variable m_allClosed;
    size_t m_open = 0;
    size_t m_held = 0;
    // Of those, what small requests hold.
    size_t m_heldSmall = 0;
    // Of those, what connections closed to make room hold until their routines end.
    size_t m_closing = 0;
    // Besides those, what is promised to the slots that wait in line, and of that to the small ones.
    size_t m_promised = 0;
    size_t m_promisedSmall = 0;
    // Whether what requests hold or the open connections have passed a quarter of their bounds since the
    // roll was last calm.
    bool m_flooded = false;
    uint64_t m_accepted = 0;
    bool m_stopping = false;
    // By the order of their accepts: with one request a connection, that is how long each has waited.
    std::map<uint64_t, std::shared_ptr<Entry>> m_idle;
    // Those of the idle ones whose requests hold bytes.
    std::map<uint64_t, Entry*> m_holding;
    // Those that wait for bytes to come free, the small ones and then the large ones, each in the order in
    // which they asked; some may have left already.
    std::array<std::deque<std::shared_ptr<Entry>>, 2> m_lines;
    // The closes, wake-ups and calm that are due, made once the lock is let go: each posts to a thread's
    // queue, which may take a lock of its own and a system call, and no connection waits for the roll
    // meanwhile.
    std::vector<std::function<void()>> m_calls;
};

}  // namespace wl::server
