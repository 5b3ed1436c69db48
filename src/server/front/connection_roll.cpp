#include "server/front/connection_roll.h"

#include <utility>

namespace wl::server {

class ConnectionRoll::Locked {
public:
    explicit Locked(ConnectionRoll& roll) : m_roll(roll), m_lock(roll.m_mutex) {}
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;
    ~Locked() {
        std::vector<std::function<void()>> calls;
        calls.swap(m_roll.m_calls);
        m_lock.unlock();
        for (const std::function<void()>& call : calls) {
            // A post that fails, for memory, leaves that connection to its own deadline, which ends it or its
            // wait as surely, a little later; the others are still told.
            try {
                call();
            } catch (...) {
            }
        }
        // The room is handed back, so that the calls of the next lock, which may be a slot's going in a
        // destructor, need no allocation.
        calls.clear();
        m_lock.lock();
        if (m_roll.m_calls.empty() && m_roll.m_calls.capacity() < calls.capacity())
            m_roll.m_calls.swap(calls);
    }

private:
    ConnectionRoll& m_roll;
    std::unique_lock<std::mutex> m_lock;
};

std::optional<ConnectionRoll::Slot> ConnectionRoll::Open(std::function<void()> close) {
    const Locked lock(*this);
    if (m_stopping) return std::nullopt;
    if (m_open >= m_def.connections) {
        if (m_idle.empty()) return std::nullopt;
        Close(*m_idle.begin()->second);
    }
    auto entry = std::make_shared<Entry>();
    entry->order = m_accepted++;
    entry->close = std::move(close);
    entry->counted = true;
    entry->idle = true;
    // Counted once it is in the roll: an allocation that fails leaves nothing counted.
    m_idle.emplace(entry->order, entry);
    ++m_open;
    m_flooded = m_flooded || m_open > m_def.connections / 4;
    return Slot(*this, std::move(entry));
}

bool ConnectionRoll::CloseOldest() {
    const Locked lock(*this);
    if (m_idle.empty()) return false;
    Close(*m_idle.begin()->second);
    return true;
}

void ConnectionRoll::Stop(std::chrono::steady_clock::duration limit) {
    {
        const Locked lock(*this);
        m_stopping = true;
        while (!m_idle.empty()) Close(*m_idle.begin()->second);
    }
    std::unique_lock lock(m_mutex);
    m_allClosed.wait_for(lock, limit, [this] { return m_open == 0; });
}

void ConnectionRoll::Clear() {
    const std::lock_guard lock(m_mutex);
    for (std::deque<std::shared_ptr<Entry>>& line : m_lines) {
        for (const std::shared_ptr<Entry>& waiting : line) Unwait(*waiting, false);
        line.clear();
    }
    for (auto& [order, entry] : m_idle) entry->close = nullptr;
    m_idle.clear();
    m_holding.clear();
}

size_t ConnectionRoll::Open() const {
    const std::lock_guard lock(m_mutex);
    return m_open;
}

size_t ConnectionRoll::HeldBytes() const {
    const std::lock_guard lock(m_mutex);
    return m_held;
}

void ConnectionRoll::Close(Entry& entry) {
    Leave(entry);
    Uncount(entry);
    // A routine that waits in line waits for no socket: it is told itself.
    Unwait(entry, true);
    if (std::function<void()> close = std::exchange(entry.close, nullptr))
        m_calls.push_back(std::move(close));
}

void ConnectionRoll::Unwait(Entry& entry, bool wake) {
    if (!entry.large) m_promisedSmall -= entry.promised;
    m_promised -= std::exchange(entry.promised, 0);
    if (std::function<void()> woken = std::exchange(entry.wake, nullptr); woken && wake)
        m_calls.push_back(std::move(woken));
}

size_t ConnectionRoll::Limit(const Entry& entry) const {
    return entry.large ? m_def.requestBytes - m_def.requestBytes / 16 : m_def.requestBytes;
}

size_t ConnectionRoll::Ahead(const Entry& entry) const { return entry.large ? m_promised : m_promisedSmall; }

bool ConnectionRoll::InTheSmallShare(const Entry& entry, size_t bytes) const {
    return !entry.large && m_heldSmall + m_promisedSmall + bytes <= m_def.requestBytes / 16;
}

void ConnectionRoll::Count(Entry& entry, size_t bytes) {
    entry.held += bytes;
    m_held += bytes;
    if (!entry.large) m_heldSmall += bytes;
}

void ConnectionRoll::Uncount(Entry& entry, size_t bytes) {
    entry.held -= bytes;
    m_held -= bytes;
    if (!entry.large) m_heldSmall -= bytes;
}

void ConnectionRoll::Grant() {
    for (std::deque<std::shared_ptr<Entry>>& line : m_lines) {
        while (!line.empty()) {
            Entry& next = *line.front();
            if (next.wake) {
                // The next may not be passed: a small one is never held up by a large one behind it. What it
                // is promised counts in the small share already.
                const bool inTheShare =
                    !next.large && m_heldSmall + m_promisedSmall <= m_def.requestBytes / 16;
                if (!inTheShare && m_held + next.promised > Limit(next)) return;
                // First what may fail, for memory: it then leaves the roll as it was.
                if (next.idle) m_holding.emplace(next.order, &next);
                Count(next, next.promised);
                Unwait(next, true);
            }
            line.pop_front();
        }
    }
}

// Its descriptor is as good as closed; its bytes are held until its slot goes.
void ConnectionRoll::Uncount(Entry& entry) {
    if (!std::exchange(entry.counted, false)) return;
    --m_open;
    m_closing += entry.held;
    if (m_open == 0) m_allClosed.notify_all();
}

void ConnectionRoll::Release(Entry& entry) {
    Unwait(entry, false);
    if (!entry.counted) m_closing -= entry.held;
    Uncount(entry, entry.held);
    if (std::exchange(entry.counted, false)) --m_open;
    if (m_open == 0) m_allClosed.notify_all();
    Grant();
    Lessened();
}

void ConnectionRoll::Lessened() {
    if (!m_flooded || m_held > m_def.requestBytes / 64 || m_open > m_def.connections / 64) return;
    // A call of a pointer's size, which needs no allocation of its own; the flood is over once it is pushed.
    if (m_def.calm) m_calls.emplace_back([this] { m_def.calm(); });
    m_flooded = false;
}

void ConnectionRoll::Leave(Entry& entry) {
    if (!std::exchange(entry.idle, false)) return;
    m_holding.erase(entry.order);
    // Last: the roll's own reference may be the last one.
    m_idle.erase(entry.order);
}

ConnectionRoll::Slot::~Slot() {
    if (!m_entry) return;
    const Locked lock(*m_roll);
    m_entry->close = nullptr;
    m_roll->Leave(*m_entry);
    // Its calls are pushed into room that the last lock left, and so need no allocation but in a roll that
    // has never had so many. Should one fail there, the connection that it would have woken waits until its
    // own deadline: a destructor does not throw.
    try {
        m_roll->Release(*m_entry);
    } catch (...) {
    }
}

ConnectionRoll::Held ConnectionRoll::Slot::Hold(size_t bytes) {
    const Locked lock(*m_roll);
    return m_roll->Take(*m_entry, bytes);
}

ConnectionRoll::Held ConnectionRoll::Take(Entry& entry, size_t bytes) {
    if (entry.counted && InTheSmallShare(entry, bytes)) {
        Count(entry, bytes);
        if (entry.idle) m_holding.emplace(entry.order, &entry);
        return Held::Yes;
    }
    // Those closed already will give their bytes back soon, and are set aside for those in line: only what
    // the others hold calls for more.
    while (entry.counted && m_held - m_closing + Ahead(entry) + bytes > Limit(entry)) {
        if (m_holding.empty()) return Held::No;
        Entry& oldest = *m_holding.begin()->second;
        // Itself, when it is the oldest: it goes, as another would.
        if (&oldest == &entry) {
            entry.close = nullptr;
            Leave(entry);
            Uncount(entry);
            break;
        }
        Close(oldest);
    }
    if (!entry.counted) return Held::No;
    // Those in line ahead of it come first.
    if (m_held + Ahead(entry) + bytes > Limit(entry)) return Held::Later;
    Count(entry, bytes);
    m_flooded = m_flooded || m_held > m_def.requestBytes / 4;
    if (entry.idle) m_holding.emplace(entry.order, &entry);
    return Held::Yes;
}

ConnectionRoll::Held ConnectionRoll::Slot::Has(size_t bytes) {
    ConnectionRoll& roll = *m_roll;
    const Locked lock(roll);
    Entry& entry = *m_entry;
    if (!entry.counted) return Held::No;
    if (bytes > entry.held) {
        roll.Count(entry, bytes - entry.held);
        roll.m_flooded = roll.m_flooded || roll.m_held > roll.m_def.requestBytes / 4;
        if (entry.idle) roll.m_holding.emplace(entry.order, &entry);
    }
    while (!roll.InTheSmallShare(entry, 0) && roll.m_held - roll.m_closing > roll.Limit(entry)) {
        if (roll.m_holding.empty()) return Held::No;
        Entry& oldest = *roll.m_holding.begin()->second;
        if (&oldest == &entry) {
            entry.close = nullptr;
            roll.Leave(entry);
            roll.Uncount(entry);
            return Held::No;
        }
        roll.Close(oldest);
    }
    return Held::Yes;
}

ConnectionRoll::Held ConnectionRoll::Slot::HoldAtLeast(size_t bytes, std::function<void()> wake) {
    ConnectionRoll& roll = *m_roll;
    const Locked lock(roll);
    Entry& entry = *m_entry;
    // Closed: whatever it holds already, it reads no more.
    if (!entry.counted) return Held::No;
    if (bytes <= entry.held) return Held::Yes;
    roll.Unwait(entry, false);
    const Held held = roll.Take(entry, bytes - entry.held);
    if (held == Held::Later && wake) {
        entry.promised = bytes - entry.held;
        entry.wake = std::move(wake);
        roll.m_promised += entry.promised;
        if (!entry.large) roll.m_promisedSmall += entry.promised;
        roll.m_lines[entry.large ? 1 : 0].push_back(m_entry);
    }
    return held;
}

bool ConnectionRoll::Slot::Busy() {
    const std::lock_guard lock(m_roll->m_mutex);
    m_roll->Unwait(*m_entry, false);
    m_roll->Leave(*m_entry);
    return m_entry->counted;
}

void ConnectionRoll::Slot::LetGo() {
    const Locked lock(*m_roll);
    if (!m_entry->counted) m_roll->m_closing -= m_entry->held;
    m_roll->Uncount(*m_entry, m_entry->held);
    m_roll->Grant();
    m_roll->Lessened();
}

void ConnectionRoll::Slot::Large() {
    const std::lock_guard lock(m_roll->m_mutex);
    m_roll->Unwait(*m_entry, false);
    if (!std::exchange(m_entry->large, true)) m_roll->m_heldSmall -= m_entry->held;
}

bool ConnectionRoll::Slot::OnClose(std::function<void()> close) {
    const std::lock_guard lock(m_roll->m_mutex);
    if (!m_entry->counted) return false;
    m_entry->close = std::move(close);
    return true;
}

size_t ConnectionRoll::Slot::Holding() const {
    const std::lock_guard lock(m_roll->m_mutex);
    return m_entry->held;
}

}  // namespace wl::server
