#include "server/front/connection_roll.h"

#include <utility>

namespace wl::server {

std::optional<ConnectionRoll::Slot> ConnectionRoll::Open(std::function<void()> close) {
    const std::lock_guard lock(m_mutex);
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
    ++m_open;
    m_idle.emplace(entry->order, entry);
    return Slot(*this, std::move(entry));
}

bool ConnectionRoll::CloseOldest() {
    const std::lock_guard lock(m_mutex);
    if (m_idle.empty()) return false;
    Close(*m_idle.begin()->second);
    return true;
}

void ConnectionRoll::Stop(std::chrono::steady_clock::duration limit) {
    std::unique_lock lock(m_mutex);
    m_stopping = true;
    while (!m_idle.empty()) Close(*m_idle.begin()->second);
    m_allClosed.wait_for(lock, limit, [this] { return m_open == 0; });
}

void ConnectionRoll::Clear() {
    const std::lock_guard lock(m_mutex);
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
    if (const std::function<void()> close = std::exchange(entry.close, nullptr)) close();
}

// Its descriptor is as good as closed; its bytes are held until its slot goes.
void ConnectionRoll::Uncount(Entry& entry) {
    if (!std::exchange(entry.counted, false)) return;
    --m_open;
    m_closing += entry.held;
    if (m_open == 0) m_allClosed.notify_all();
}

void ConnectionRoll::Release(Entry& entry) {
    if (!entry.counted) m_closing -= entry.held;
    m_held -= std::exchange(entry.held, 0);
    if (std::exchange(entry.counted, false)) --m_open;
    if (m_open == 0) m_allClosed.notify_all();
}

void ConnectionRoll::Leave(Entry& entry) {
    if (!std::exchange(entry.idle, false)) return;
    m_holding.erase(entry.order);
    // Last: the roll's own reference may be the last one.
    m_idle.erase(entry.order);
}

ConnectionRoll::Slot::~Slot() {
    if (!m_entry) return;
    const std::lock_guard lock(m_roll->m_mutex);
    m_entry->close = nullptr;
    m_roll->Leave(*m_entry);
    m_roll->Release(*m_entry);
}

ConnectionRoll::Held ConnectionRoll::Slot::Hold(size_t bytes) {
    ConnectionRoll& roll = *m_roll;
    const std::lock_guard lock(roll.m_mutex);
    Entry& entry = *m_entry;
    // Those closed already will give their bytes back soon: only what the others hold calls for more.
    while (entry.counted && roll.m_held - roll.m_closing + bytes > roll.m_def.requestBytes) {
        if (roll.m_holding.empty()) return Held::No;
        Entry& oldest = *roll.m_holding.begin()->second;
        // Itself, when it is the oldest: it goes, as another would.
        if (&oldest == &entry) {
            entry.close = nullptr;
            roll.Leave(entry);
            roll.Uncount(entry);
            break;
        }
        roll.Close(oldest);
    }
    if (!entry.counted) return Held::No;
    if (roll.m_held + bytes > roll.m_def.requestBytes) return Held::Later;
    entry.held += bytes;
    roll.m_held += bytes;
    if (entry.idle) roll.m_holding.emplace(entry.order, &entry);
    return Held::Yes;
}

ConnectionRoll::Held ConnectionRoll::Slot::HoldAtLeast(size_t bytes) {
    size_t held = 0;
    {
        const std::lock_guard lock(m_roll->m_mutex);
        // Closed: whatever it holds already, it reads no more.
        if (!m_entry->counted) return Held::No;
        held = m_entry->held;
    }
    return bytes <= held ? Held::Yes : Hold(bytes - held);
}

bool ConnectionRoll::Slot::Busy() {
    const std::lock_guard lock(m_roll->m_mutex);
    m_roll->Leave(*m_entry);
    return m_entry->counted;
}

void ConnectionRoll::Slot::LetGo() {
    const std::lock_guard lock(m_roll->m_mutex);
    if (!m_entry->counted) m_roll->m_closing -= m_entry->held;
    m_roll->m_held -= std::exchange(m_entry->held, 0);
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
