/*
 * Runs web requests on libcurl's multi interface, without blocking and without threads of its own.
 * `HttpSystem::Poll` lets curl move bytes, which reach the transfers through a callback and
 * collect in `m_live`. `OnDeliver` polls once more and then copies progress and results into
 * `m_published`, the copy that `HttpRequest` reads. A transfer registers itself on construction
 * and leaves on destruction, so the system must outlive it.
 */
#include "engine/http/http.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

#include <curl/curl.h>
#include <fmt/core.h>

#include "engine/world/system.h"

namespace wl {
namespace {

constexpr long kMostRedirections = 5;

bool IsLoopback(std::string_view url) {
    return url.starts_with("http://127.") || url.starts_with("http://localhost:") ||
           url.starts_with("http://[::1]");
}

bool HasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

}  // namespace

/// What game code sees of a request.
struct HttpReport {
    bool done = false;
    // Means success when empty, but only once `done` is set.
    std::string error;
    std::string body;
    std::int64_t received = 0;
    std::int64_t announced = -1;
};

/// Drives every transfer; they share its connections.
class HttpSystem : public System {
public:
    HttpSystem() : m_multi(curl_multi_init()) {}
    ~HttpSystem() override { curl_multi_cleanup(m_multi); }

    void Add(HttpTransfer& transfer);
    void Remove(HttpTransfer& transfer);

    void OnDeliver() override;
    bool IsAwaitingAnswer() const override;
    void Poll() override;

private:
    CURLM* m_multi;
    std::vector<HttpTransfer*> m_transfers;
};

class HttpTransfer {
public:
    // A failure in here does not throw. It ends the transfer, which is still added, so that the
    // error reaches the game through `Publish` like any other.
    explicit HttpTransfer(HttpDef def) : m_def(std::move(def)), m_easy(curl_easy_init()) {
        SetOptions();
        SetHeaders();
        if (!m_def.saveTo.empty()) {
            m_file.open(m_def.saveTo, std::ios::binary);
            if (!m_file) End("cannot create the file");
        }
        m_system.Add(*this);
    }

    ~HttpTransfer() {
        // curl must let go of the handle before it is cleaned up, and the header list must outlive
        // the handle that refers to it. `End` does nothing if the transfer has already ended.
        m_system.Remove(*this);
        End("cancelled");
        curl_easy_cleanup(m_easy);
        curl_slist_free_all(m_headers);
    }

    CURL* Easy() const { return m_easy; }
    bool HasEnded() const { return m_live.done; }
    const HttpReport& Report() const { return m_published; }

    // The order of the tests picks the message. A stalled answer may already have status 200, so
    // the time-out comes first. An answer cut off by `Take` arrives as a mere write error, so its
    // length is tested before curl's own text is used. Without any answer the status is 0 and
    // passes on to `code`.
    void OnEnd(CURLcode code) {
        long status = 0;
        curl_easy_getinfo(m_easy, CURLINFO_RESPONSE_CODE, &status);
        if (code == CURLE_OPERATION_TIMEDOUT) return End("timed out");
        if (status >= 300) return End(fmt::format("status {}", status));
        if (m_live.received > m_def.maxBytes) return End("the answer is too long");
        End(code == CURLE_OK ? "" : curl_easy_strerror(code));
    }

    // Progress is copied while the transfer runs, the outcome once. The body is moved, not copied,
    // and a failed transfer's partial body is withheld.
    void Publish() {
        if (m_published.done) return;
        curl_off_t announced = -1;
        curl_easy_getinfo(m_easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
        m_published.announced = announced;
        m_published.received = m_live.received;
        if (!m_live.done) return;
        m_published.done = true;
        m_published.error = m_live.error;
        if (m_live.error.empty()) m_published.body = std::move(m_live.body);
    }

private:
    void SetOptions() {
        curl_easy_setopt(m_easy, CURLOPT_URL, m_def.url.c_str());
        curl_easy_setopt(m_easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(m_easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(m_easy, CURLOPT_CONNECTTIMEOUT, long{m_def.connectSeconds});
        // Gives up when less than a byte per second arrives for `stallSeconds`. No limit is set on
        // the total time, so a long download may go on while data flows.
        curl_easy_setopt(m_easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(m_easy, CURLOPT_LOW_SPEED_TIME, long{m_def.stallSeconds});
        curl_easy_setopt(m_easy, CURLOPT_WRITEFUNCTION, &HttpTransfer::OnBytes);
        // curl keeps this pointer, so a transfer must stay at its address; `HttpRequest` holds it
        // by `unique_ptr`.
        curl_easy_setopt(m_easy, CURLOPT_WRITEDATA, this);
        // A proxy from the environment could not reach a server on this machine.
        if (IsLoopback(m_def.url)) curl_easy_setopt(m_easy, CURLOPT_PROXY, "");
        if (m_def.body) {
            // curl does not copy the body, so `m_def` must keep it unchanged until the handle is
            // gone. With the size given, the body may contain zero bytes.
            curl_easy_setopt(m_easy, CURLOPT_POSTFIELDS, m_def.body->data());
            curl_easy_setopt(m_easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(m_def.body->size()));
        } else {
            curl_easy_setopt(m_easy, CURLOPT_FOLLOWLOCATION, 1L);
            curl_easy_setopt(m_easy, CURLOPT_MAXREDIRS, kMostRedirections);
        }
    }

    void SetHeaders() {
        for (const auto& [name, value] : m_def.headers) {
            const std::string line = name + ": " + value;
            // A line break would turn one header into two. Ending here keeps `Add` from starting
            // the request.
            if (HasLineBreak(line)) return End("a header holds a line break");
            m_headers = curl_slist_append(m_headers, line.c_str());
        }
        // Without a value, these turn off headers that the library would add.
        m_headers = curl_slist_append(m_headers, "Accept:");
        // Left on, this can make a larger POST wait for the server's consent before sending its
        // body.
        m_headers = curl_slist_append(m_headers, "Expect:");
        curl_easy_setopt(m_easy, CURLOPT_HTTPHEADER, m_headers);
    }

    // Returning fewer bytes than were offered makes curl abort the transfer. The unnamed size
    // argument is always 1.
    static std::size_t OnBytes(char* bytes, std::size_t, std::size_t count, void* self) {
        return static_cast<HttpTransfer*>(self)->Take({bytes, count}) ? count : 0;
    }

    bool Take(std::string_view bytes) {
        // Counts before storing, so that `OnEnd` can tell an overlong answer by the total. With a
        // limit of 10 and two pieces of 6, the first is kept and the second refused at 12.
        m_live.received += std::ssize(bytes);
        if (m_live.received > m_def.maxBytes) return false;
        if (m_file.is_open()) return m_file.write(bytes.data(), std::ssize(bytes)).good();
        m_live.body += bytes;
        return true;
    }

    /// An empty error is success. Only the first call counts.
    void End(std::string error) {
        if (m_live.done) return;
        if (m_file.is_open()) {
            // Closing flushes what is still buffered, so a full disk may show up only now.
            m_file.close();
            if (!m_file && error.empty()) error = "cannot write the file";
            if (!error.empty()) std::remove(m_def.saveTo.c_str());
        }
        m_live.done = true;
        m_live.error = std::move(error);
    }

    HttpSystem& m_system = GetSystem<HttpSystem>();
    HttpDef m_def;
    CURL* m_easy;
    curl_slist* m_headers = nullptr;
    std::ofstream m_file;
    HttpReport m_live;
    HttpReport m_published;
};

void HttpSystem::Add(HttpTransfer& transfer) {
    m_transfers.push_back(&transfer);
    // One that failed in its constructor is listed for publishing but never handed to curl.
    if (!transfer.HasEnded()) curl_multi_add_handle(m_multi, transfer.Easy());
}

void HttpSystem::Remove(HttpTransfer& transfer) {
    // Harmless for a handle that was never added. It also drops the handle's pending message, so
    // `Poll` finds a listed transfer for each message it reads.
    curl_multi_remove_handle(m_multi, transfer.Easy());
    std::erase(m_transfers, &transfer);
}

void HttpSystem::OnDeliver() {
    Poll();
    for (HttpTransfer* transfer : m_transfers) transfer->Publish();
}

bool HttpSystem::IsAwaitingAnswer() const {
    // Looks at `m_live`, so it can turn false before the game sees the result.
    return !std::ranges::all_of(m_transfers, &HttpTransfer::HasEnded);
}

void HttpSystem::Poll() {
    if (!IsAwaitingAnswer()) return;
    int count = 0;
    curl_multi_perform(m_multi, &count);
    // `count` is required by both calls, but its value is not used.
    while (const CURLMsg* message = curl_multi_info_read(m_multi, &count)) {
        const auto transfer = std::ranges::find(m_transfers, message->easy_handle, &HttpTransfer::Easy);
        if (message->msg == CURLMSG_DONE) (*transfer)->OnEnd(message->data.result);
    }
}

HttpRequest::HttpRequest(HttpDef def) : m_transfer(std::make_unique<HttpTransfer>(std::move(def))) {}

HttpRequest::HttpRequest(std::string url) : HttpRequest(HttpDef{.url = std::move(url)}) {}

HttpRequest::~HttpRequest() = default;

bool HttpRequest::IsDone() const { return m_transfer->Report().done; }

// The routine reads this request on every resumption, so the request must outlive it.
Routine HttpRequest::Finish() const {
    while (!IsDone()) co_await NextFrame();
}

const std::string& HttpRequest::Error() const { return m_transfer->Report().error; }

const std::string& HttpRequest::Body() const { return m_transfer->Report().body; }

std::string HttpRequest::Header(const char* name) const {
    constexpr int kLastRequest = -1;
    curl_header* header = nullptr;
    // Takes the first header of that name, from the last answer when redirections led through
    // several.
    const bool found = IsDone() && curl_easy_header(m_transfer->Easy(), name, 0, CURLH_HEADER, kLastRequest,
                                                    &header) == CURLHE_OK;
    return found ? header->value : "";
}

std::int64_t HttpRequest::BytesReceived() const { return m_transfer->Report().received; }

std::int64_t HttpRequest::BytesAnnounced() const { return m_transfer->Report().announced; }

float HttpRequest::Progress() const {
    // Covers both an unknown length, -1, and an announced 0, which would divide by zero. Otherwise
    // 2048 of 8192 bytes give 0.25.
    if (BytesAnnounced() <= 0) return 0;
    return static_cast<float>(BytesReceived()) / static_cast<float>(BytesAnnounced());
}

}  // namespace wl
