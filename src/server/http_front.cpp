#include "server/http_front.h"

// Asio's coroutine support uses std::exchange without including this.
#include <utility>
// This Asio looks for clang's coroutines only where libc++ keeps them; clang-tidy reads the file with
// libstdc++, whose standard ones serve as well.
#if defined(__clang__) && !defined(BOOST_ASIO_HAS_CO_AWAIT)
#define BOOST_ASIO_HAS_STD_COROUTINE 1
#define BOOST_ASIO_HAS_CO_AWAIT 1
#endif
// So that the parsed request reads as the rest of the server's strings.
#define BOOST_BEAST_USE_STD_STRING_VIEW

#include <algorithm>
#include <array>
#include <condition_variable>
#include <ctime>
#include <fstream>
#include <iterator>
#include <list>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/string.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http.hpp>
#include <fmt/core.h>
#include <sys/resource.h>
#include <zlib.h>

#include "base/time_zone.h"
#include "server/api/web_api.h"

namespace wl::server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using namespace std::chrono_literals;

constexpr size_t kMaxBody = size_t{64} * 1024;
/// A compressed body as it travels, and `kMaxBody` again once inflated. Deflate adds 5 bytes to each block it
/// cannot shrink and gzip 18 to the whole, so an honest body is never much larger than what it inflates to;
/// a larger one would only let each connection hold more.
constexpr size_t kMaxEncodedBody = kMaxBody + 4 * 1024;
constexpr uint32_t kMaxHead = 16 * 1024;
/// For the client to take its answer.
constexpr auto kAnswerTime = 10s;
/// For the client to see an error answer before the connection goes, while what it still sends is dropped.
constexpr auto kLingerTime = 1s;
/// After a failed accept, before the next.
constexpr auto kAcceptPause = 10ms;
/// Reading and writing HTTP is quick: two threads keep up with a thousand slow connections beside busy ones.
constexpr int kNetworkThreads = 2;
/// Requests take turns at the store: one decodes, hashes and encodes while another is there, and more would
/// only wait at it.
constexpr int kApiThreads = 2;
/// Descriptors left for the store, the relay and the logs when the connections are counted.
constexpr rlim_t kSpareDescriptors = 64;
constexpr size_t kFewestConnections = 16;

using Request = http::request<http::string_body>;
using Response = http::response<http::string_body>;

// The file types that the site holds, and a few that it may come to hold.
std::string_view ContentType(const std::filesystem::path& file) {
    static constexpr std::pair<std::string_view, std::string_view> kTypes[] = {
        {".html", "text/html; charset=utf-8"},
        {".htm", "text/html; charset=utf-8"},
        {".css", "text/css"},
        {".js", "text/javascript"},
        {".json", "application/json"},
        {".txt", "text/plain"},
        {".xml", "application/xml"},
        {".jpg", "image/jpeg"},
        {".jpeg", "image/jpeg"},
        {".png", "image/png"},
        {".gif", "image/gif"},
        {".webp", "image/webp"},
        {".svg", "image/svg+xml"},
        {".ico", "image/x-icon"},
        {".woff2", "font/woff2"},
        {".ttf", "font/ttf"},
        {".mp3", "audio/mpeg"},
        {".mp4", "video/mp4"},
        {".pdf", "application/pdf"},
        {".zip", "application/zip"},
    };
    const std::string extension = file.extension().string();
    for (const auto& [known, type] : kTypes) {
        if (beast::iequals(extension, known)) return type;
    }
    return "application/octet-stream";
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The target without its query, percent-decoded; a '+' stays what it is. None when it holds a NUL, which
// would end the name of a file early.
std::optional<std::string> PathOf(std::string_view target) {
    target = target.substr(0, target.find('?'));
    std::string path;
    path.reserve(target.size());
    for (size_t i = 0; i < target.size(); ++i) {
        const int high = target[i] == '%' && i + 2 < target.size() ? HexDigit(target[i + 1]) : -1;
        const int low = high >= 0 ? HexDigit(target[i + 2]) : -1;
        if (low >= 0) {
            path += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            path += target[i];
        }
    }
    if (path.find('\0') != std::string::npos) return std::nullopt;
    return path;
}

// A path that climbs above the folder it is looked up in, once decoded, is nobody's file.
bool StaysInside(std::string_view path) {
    int depth = 0;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        if (part == "..") {
            if (--depth < 0) return false;
        } else if (!part.empty() && part != ".") {
            ++depth;
        }
        path.remove_prefix(slash == std::string_view::npos ? path.size() : slash + 1);
    }
    return true;
}

enum class Inflated { Whole, TooLarge, Broken };

// A gzip or zlib body, held to `kMaxBody` as it is inflated.
Inflated Inflate(std::string_view compressed, std::string& body) {
    z_stream stream{};
    if (inflateInit2(&stream, MAX_WBITS + 32) != Z_OK) return Inflated::Broken;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.data()));
    stream.avail_in = static_cast<uInt>(compressed.size());
    std::array<char, 16 * 1024> chunk{};
    int status = Z_OK;
    while (status == Z_OK && body.size() <= kMaxBody) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = static_cast<uInt>(chunk.size());
        status = inflate(&stream, Z_NO_FLUSH);
        body.append(chunk.data(), chunk.size() - stream.avail_out);
        if (status == Z_BUF_ERROR && stream.avail_in != 0) status = Z_OK;
    }
    inflateEnd(&stream);
    if (body.size() > kMaxBody) return Inflated::TooLarge;
    return status == Z_STREAM_END ? Inflated::Whole : Inflated::Broken;
}

bool IsEncoded(const Request& request) {
    const auto encoding = request[http::field::content_encoding];
    return !encoding.empty() && !beast::iequals(encoding, "identity");
}

// As many connections as the process can open descriptors for, less those that it needs besides.
size_t DescriptorsForConnections() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return 1 << 16;
    return std::max<size_t>(limit.rlim_cur > kSpareDescriptors ? limit.rlim_cur - kSpareDescriptors : 0,
                            kFewestConnections);
}

/// One client's connection, shared by the routine that serves it and the roll of open connections.
struct Connection {
    explicit Connection(tcp::socket socket) : stream(std::move(socket)) {}

    beast::tcp_stream stream;
    // Kept by the roll, under its lock.
    bool counted = false;
    std::optional<std::list<std::shared_ptr<Connection>>::iterator> idle;
};

/// The open connections, with those that wait on their client in the order in which they began to, so that
/// a flood closes the oldest of them first and cannot run the process out of descriptors.
class Connections {
public:
    explicit Connections(size_t most) : m_most(most) {}

    /// False when every open connection is busy being answered, or the front is stopping: the new one is to
    /// be closed.
    bool Open(const std::shared_ptr<Connection>& connection) {
        const std::lock_guard lock(m_mutex);
        if (m_stopping) return false;
        if (m_open >= m_most) {
            if (m_idle.empty()) return false;
            Evict();
        }
        connection->counted = true;
        ++m_open;
        // Now, in the order of accepting: its routine may start after those of younger ones.
        connection->idle = m_idle.insert(m_idle.end(), connection);
        return true;
    }

    /// Sheds the connection that has waited longest on its client, for one more descriptor.
    bool EvictOldest() {
        const std::lock_guard lock(m_mutex);
        if (m_idle.empty()) return false;
        Evict();
        return true;
    }

    /// False when the connection is to end instead of waiting for another request: it was closed to make
    /// room, or the front is stopping.
    bool Idle(const std::shared_ptr<Connection>& connection) {
        const std::lock_guard lock(m_mutex);
        if (!connection->counted || m_stopping) return false;
        if (!connection->idle) connection->idle = m_idle.insert(m_idle.end(), connection);
        return true;
    }

    /// False when the connection was closed to make room while its request arrived: the close is on its way,
    /// and would cut off the answer of a request that the store had carried out.
    bool Busy(Connection& connection) {
        const std::lock_guard lock(m_mutex);
        if (connection.idle) m_idle.erase(*std::exchange(connection.idle, std::nullopt));
        return connection.counted;
    }

    bool Stopping() {
        const std::lock_guard lock(m_mutex);
        return m_stopping;
    }

    void Close(Connection& connection) {
        const std::lock_guard lock(m_mutex);
        if (connection.idle) m_idle.erase(*std::exchange(connection.idle, std::nullopt));
        if (std::exchange(connection.counted, false)) --m_open;
        if (m_open == 0) m_allClosed.notify_all();
    }

    /// Refuses new connections, closes the idle ones, and waits up to `limit` for the busy ones to close
    /// after their answers.
    void Stop(std::chrono::steady_clock::duration limit) {
        std::unique_lock lock(m_mutex);
        m_stopping = true;
        while (!m_idle.empty()) Evict();
        m_allClosed.wait_for(lock, limit, [this] { return m_open == 0; });
    }

    /// At a stop: the idle connections that the roll holds must go before the context their sockets are of.
    void Clear() {
        const std::lock_guard lock(m_mutex);
        for (const std::shared_ptr<Connection>& connection : m_idle) connection->idle.reset();
        m_idle.clear();
    }

private:
    void Evict() {
        const std::shared_ptr<Connection> oldest = m_idle.front();
        m_idle.pop_front();
        oldest->idle.reset();
        oldest->counted = false;
        --m_open;
        // On its own strand: its routine may be running on another thread.
        asio::post(oldest->stream.get_executor(), [oldest] { oldest->stream.close(); });
    }

    const size_t m_most;
    std::mutex m_mutex;
    std::condition_variable m_allClosed;
    size_t m_open = 0;
    bool m_stopping = false;
    std::list<std::shared_ptr<Connection>> m_idle;
};

// Runs `work` on the pool and resumes the waiting routine on its own executor with the result.
template <class Result, class Work>
auto RunOn(asio::thread_pool& pool, Work work) {
    return asio::async_initiate<const asio::use_awaitable_t<>, void(Result)>(
        [&pool](auto handler, Work work) {
            asio::post(pool, [handler = std::move(handler), work = std::move(work)]() mutable {
                Result result = work();
                const auto executor = asio::get_associated_executor(handler);
                asio::post(executor, [handler = std::move(handler), result = std::move(result)]() mutable {
                    std::move(handler)(std::move(result));
                });
            });
        },
        asio::use_awaitable, std::move(work));
}

}  // namespace

class HttpFront::Listener {
public:
    explicit Listener(HttpFrontDef def)
        : m_def(std::move(def)),
          m_connections(m_def.maxConnections != 0 ? m_def.maxConnections : DescriptorsForConnections()),
          m_work(asio::make_work_guard(m_io)),
          m_acceptor(asio::make_strand(m_io)),
          m_pool(kApiThreads) {
        FindSiteFolders();
        Bind();
    }

    int Port() const { return m_acceptor.local_endpoint().port(); }

    void Serve(WebApi& api) {
        m_api = &api;
        asio::co_spawn(m_acceptor.get_executor(), Accept(), asio::detached);
        for (int i = 0; i < kNetworkThreads; ++i) m_threads.emplace_back([this] { m_io.run(); });
    }

    ~Listener() {
        asio::post(m_acceptor.get_executor(), [this] { m_acceptor.close(); });
        // A client that hears nothing of a purchase that was made would make it again.
        m_connections.Stop(kAnswerTime);
        m_io.stop();
        m_threads.clear();
        // Whatever is still at the store is finished, so that what it wrote is whole.
        m_pool.join();
        m_connections.Clear();
    }

private:
    void FindSiteFolders() {
        for (const std::filesystem::path& folder : m_def.siteFolders) {
            std::error_code error;
            const std::filesystem::path found = std::filesystem::canonical(folder, error);
            if (error || !std::filesystem::is_directory(found)) {
                m_def.log("no site folder at " + folder.string());
            } else {
                m_siteFolders.push_back(found);
            }
        }
    }

    void Bind() {
        try {
            tcp::resolver resolver(m_io);
            const tcp::endpoint endpoint =
                resolver.resolve(m_def.address, std::to_string(m_def.port), tcp::resolver::passive)
                    ->endpoint();
            m_acceptor.open(endpoint.protocol());
            // Only this: another server must not be able to share the port.
            m_acceptor.set_option(tcp::acceptor::reuse_address(true));
            m_acceptor.bind(endpoint);
            m_acceptor.listen(asio::socket_base::max_listen_connections);
        } catch (const boost::system::system_error& error) {
            throw std::runtime_error(
                fmt::format("cannot listen on TCP {}:{}: {}", m_def.address, m_def.port, error.what()));
        }
    }

    asio::awaitable<void> Accept() {
        asio::steady_timer pause(m_acceptor.get_executor());
        for (;;) {
            tcp::socket socket(asio::make_strand(m_io));
            beast::error_code error;
            co_await m_acceptor.async_accept(socket, asio::redirect_error(asio::use_awaitable, error));
            if (error == asio::error::operation_aborted || !m_acceptor.is_open()) co_return;
            if (error) {
                // Something besides the connections holds descriptors: shed one for the next connection.
                if (error == asio::error::no_descriptors ||
                    error == boost::system::errc::too_many_files_open_in_system) {
                    m_connections.EvictOldest();
                }
                // Such errors last a while: waiting lets a descriptor come free instead of spinning on them.
                pause.expires_after(kAcceptPause);
                co_await pause.async_wait(asio::redirect_error(asio::use_awaitable, error));
                continue;
            }
            socket.set_option(tcp::no_delay(true), error);
            auto connection = std::make_shared<Connection>(std::move(socket));
            if (!m_connections.Open(connection)) continue;
            asio::co_spawn(connection->stream.get_executor(), Serve(connection), asio::detached);
        }
    }

    // Requests one after another on one connection, each of which must arrive whole by its deadline.
    asio::awaitable<void> Serve(std::shared_ptr<Connection> connection) {
        beast::tcp_stream& stream = connection->stream;
        beast::flat_buffer buffer;
        for (bool again = true; again;) {
            if (!m_connections.Idle(connection)) break;
            stream.expires_after(kRequestTime);
            http::request_parser<http::string_body> parser;
            parser.header_limit(kMaxHead);
            parser.body_limit(kMaxEncodedBody);
            beast::error_code error;
            std::optional<Response> refusal;
            co_await http::async_read_header(stream, buffer, parser,
                                             asio::redirect_error(asio::use_awaitable, error));
            if (!error) refusal = BeforeTheBody(parser);
            if (!error && !refusal) {
                if (beast::iequals(parser.get()[http::field::expect], "100-continue")) {
                    http::response<http::empty_body> goOn{http::status::continue_, parser.get().version()};
                    co_await http::async_write(stream, goOn,
                                               asio::redirect_error(asio::use_awaitable, error));
                }
                if (!error) {
                    co_await http::async_read(stream, buffer, parser,
                                              asio::redirect_error(asio::use_awaitable, error));
                }
            }
            if (!m_connections.Busy(*connection)) break;
            if (error && !refusal) refusal = RefusalOf(error);
            if (error && !refusal) break;  // Gone, or out of time: nobody to answer.

            stream.expires_never();
            // Not a conditional around the co_await: g++ 12 would evaluate both sides.
            Response response;
            if (refusal) {
                response = std::move(*refusal);
            } else {
                response = co_await Answer(parser.get());
            }
            // One request a connection, as the game has always been served: a kept-alive connection that
            // reaches its deadline just as the game sends on it again loses that request to a time-out.
            response.keep_alive(false);
            stream.expires_after(kAnswerTime);
            co_await http::async_write(stream, response, asio::redirect_error(asio::use_awaitable, error));
            if (!error && refusal) co_await Linger(stream);
            again = !error && response.keep_alive();
        }
        beast::error_code ignored;
        stream.socket().shutdown(tcp::socket::shutdown_both, ignored);
        stream.close();
        m_connections.Close(*connection);
    }

    // What a head alone decides.
    static std::optional<Response> BeforeTheBody(http::request_parser<http::string_body>& parser) {
        const Request& request = parser.get();
        if (request.method() != http::verb::get && request.method() != http::verb::head &&
            request.method() != http::verb::post) {
            return Empty(http::status::method_not_allowed, request.version());
        }
        if (!IsEncoded(request)) {
            if (parser.content_length().value_or(0) > kMaxBody) {
                return Empty(http::status::payload_too_large, request.version());
            }
            parser.body_limit(kMaxBody);
        }
        return std::nullopt;
    }

    static std::optional<Response> RefusalOf(const beast::error_code& error) {
        if (error == http::error::body_limit) return Empty(http::status::payload_too_large, 11);
        if (error.category() == http::make_error_code(http::error::bad_method).category() &&
            error != http::error::end_of_stream && error != http::error::partial_message) {
            return Empty(http::status::bad_request, 11);
        }
        return std::nullopt;
    }

    // Lets the client read an early answer instead of a reset, for a moment.
    static asio::awaitable<void> Linger(beast::tcp_stream& stream) {
        beast::error_code error;
        stream.socket().shutdown(tcp::socket::shutdown_send, error);
        stream.expires_after(kLingerTime);
        std::array<char, 4096> dropped{};
        while (!error) {
            co_await stream.async_read_some(asio::buffer(dropped),
                                            asio::redirect_error(asio::use_awaitable, error));
        }
    }

    static Response Empty(http::status status, unsigned version) {
        Response response{status, version};
        response.prepare_payload();
        return response;
    }

    asio::awaitable<Response> Answer(const Request& request) {
        if (request.method() != http::verb::post) co_return File(request);
        std::string body;
        if (!IsEncoded(request)) {
            body = request.body();
        } else if (const auto encoding = request[http::field::content_encoding];
                   !beast::iequals(encoding, "gzip") && !beast::iequals(encoding, "x-gzip") &&
                   !beast::iequals(encoding, "deflate")) {
            co_return Empty(http::status::unsupported_media_type, request.version());
        } else if (const Inflated inflated = Inflate(request.body(), body); inflated != Inflated::Whole) {
            co_return Empty(
                inflated == Inflated::TooLarge ? http::status::payload_too_large : http::status::bad_request,
                request.version());
        }
        // A form upload is no JSON, whatever it holds.
        if (request[http::field::content_type].starts_with("multipart/form-data")) body.clear();

        const std::optional<std::string> path = PathOf(request.target());
        if (!path || !path->starts_with(kApiBase))
            co_return Empty(http::status::not_found, request.version());
        // Built before the co_await: g++ 12 frees a temporary with such captures twice inside one.
        auto atTheStore = [this, path = path->substr(kApiBase.size()),
                           session = std::string(request["session"]),
                           body = std::move(body)] { return AnswerAtTheStore(path, session, body); };
        auto answering = RunOn<std::optional<std::string>>(m_pool, std::move(atTheStore));
        const std::optional<std::string> answer = co_await std::move(answering);
        if (!answer) co_return Empty(http::status::internal_server_error, request.version());
        Response response{http::status::ok, request.version()};
        response.set(http::field::content_type, "application/json");
        response.set(kUtcOffsetHeader, std::to_string(UtcOffset(std::time(nullptr))));
        response.body() = *answer;
        response.prepare_payload();
        co_return response;
    }

    std::optional<std::string> AnswerAtTheStore(const std::string& path, const std::string& session,
                                                const std::string& body) {
        try {
            return m_api->Answer(path, session, body);
        } catch (const std::exception& error) {
            // Without the path, which may hold a sign-in identity.
            m_def.log(fmt::format("a request failed: {}", error.what()));
            return std::nullopt;
        }
    }

    // The site's files are small, and read at once.
    Response File(const Request& request) const {
        const std::optional<std::string> path = PathOf(request.target());
        const std::optional<std::filesystem::path> file = path ? FindFile(*path) : std::nullopt;
        std::ifstream in;
        if (file) in.open(*file, std::ios::binary);
        if (!file || !in) return Empty(http::status::not_found, request.version());
        Response response{http::status::ok, request.version()};
        response.set(http::field::content_type, ContentType(*file));
        response.body().assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        response.prepare_payload();
        if (request.method() == http::verb::head) response.body().clear();
        return response;
    }

    // From the first folder that has it; a folder's path ends in its index page.
    std::optional<std::filesystem::path> FindFile(std::string path) const {
        if (!path.starts_with('/') || !StaysInside(path)) return std::nullopt;
        if (path.ends_with('/')) path += "index.html";
        // Without any of its leading slashes: a path that still began with one would replace the folder's.
        const std::string relative = path.substr(path.find_first_not_of('/'));
        for (const std::filesystem::path& folder : m_siteFolders) {
            std::error_code error;
            const std::filesystem::path file = std::filesystem::canonical(folder / relative, error);
            if (error || !std::filesystem::is_regular_file(file, error)) continue;
            // A link inside the site does not lead out of it.
            const auto [inFolder, inFile] =
                std::mismatch(folder.begin(), folder.end(), file.begin(), file.end());
            if (inFolder == folder.end()) return file;
        }
        return std::nullopt;
    }

    HttpFrontDef m_def;
    WebApi* m_api = nullptr;
    std::vector<std::filesystem::path> m_siteFolders;
    // In the order of their dependence: the routines left in the context hold connections of the roll.
    Connections m_connections;
    asio::io_context m_io;
    asio::executor_work_guard<asio::io_context::executor_type> m_work;
    tcp::acceptor m_acceptor;
    asio::thread_pool m_pool;
    std::vector<std::jthread> m_threads;
};

HttpFront::HttpFront(HttpFrontDef def) : m_listener(std::make_unique<Listener>(std::move(def))) {}

int HttpFront::Port() const { return m_listener->Port(); }

void HttpFront::Serve(WebApi& api) { m_listener->Serve(api); }

HttpFront::~HttpFront() = default;

}  // namespace wl::server
