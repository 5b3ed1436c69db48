#include "server/http_front.h"

// Asio's coroutine support uses std::exchange without including this.
#include <utility>
// This Asio looks for clang's coroutines only where libc++ keeps them; clang-tidy reads the file with
// libstdc++, whose standard ones serve as well.
#if defined(__clang__) && !defined(BOOST_ASIO_HAS_CO_AWAIT)
#define BOOST_ASIO_HAS_STD_COROUTINE 1
#define BOOST_ASIO_HAS_CO_AWAIT 1
#endif

#include <algorithm>
#include <array>
#include <atomic>
#include <stdexcept>
#include <thread>
#include <variant>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/write.hpp>
#include <fmt/core.h>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include "server/api/web_api.h"
#include "server/front/answers.h"
#include "server/front/connection_roll.h"
#include "server/front/event_loops.h"
#include "server/front/http_types.h"
#include "server/front/request_reader.h"
#include "server/front/routine_failures.h"
#include "server/front/site_files.h"
#include "server/front/store_threads.h"

namespace wl::server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using tcp = asio::ip::tcp;
using namespace std::chrono_literals;

constexpr RequestLimits kLimits;
/// Read from a socket at a time: a flood of uploads takes turns with everyone else in pieces of this size.
constexpr size_t kReadSize = 16 * 1024;
/// For the client to take its answer.
constexpr auto kAnswerTime = 10s;
/// For the client to see an error answer before the connection goes, while what it still sends is dropped,
/// up to so many bytes.
constexpr auto kLingerTime = 1s;
constexpr size_t kLingerBytes = 64 * 1024;
/// After a failed accept, before the next.
constexpr auto kAcceptPause = 10ms;
/// Reading and writing HTTP is quick: two threads keep up with a thousand slow connections beside busy ones.
/// A flood of new connections, each read until it shows itself large, takes more: a thread for each four
/// cores, so that a game's request waits behind few others on its thread.
size_t NetworkThreads() {
    constexpr size_t kFewest = 2;
    constexpr size_t kMost = 8;
    return std::clamp<size_t>((std::thread::hardware_concurrency() + 3) / 4, kFewest, kMost);
}
/// Requests take turns at the store: one decodes, hashes and encodes while another is there, and more would
/// only wait at it.
constexpr int kStoreThreads = 2;
/// The bytes of a request beyond which its connection moves to threads of their own: the game's requests
/// are under a kilobyte, and a flood of large uploads then takes turns only with other large ones.
constexpr size_t kSmallRequest = 4 * 1024;
/// No more for them, whatever the cores: a flood of uploads takes turns with itself, and more threads would
/// only have its connections come back sooner, to be accepted again.
constexpr size_t kBulkThreads = 2;
using Deadline = asio::steady_timer::time_point;
/// Descriptors left for the store, the relay and the logs when the connections are counted.
constexpr rlim_t kSpareDescriptors = 64;
constexpr size_t kFewestConnections = 16;

// No more than the process can open descriptors for, less those that it needs besides.
size_t ConnectionCap(size_t wanted) {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return wanted;
    const size_t descriptors = limit.rlim_cur > kSpareDescriptors ? limit.rlim_cur - kSpareDescriptors : 0;
    return std::max(std::min(wanted, descriptors), kFewestConnections);
}

// Gives the pages that the allocator keeps free back to the system: after a flood, its requests and
// connections have left most of what they took free but kept, scattered between what is still used.
void GiveBackFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

/// One client's socket, and the deadline of what it is doing.
struct Connection {
    explicit Connection(tcp::socket socket)
        : socket(std::move(socket)),
          deadline(this->socket.get_executor()),
          wake(this->socket.get_executor()) {}
    ~Connection() {
        beast::error_code ignored;
        socket.shutdown(tcp::socket::shutdown_both, ignored);
    }

    tcp::socket socket;
    asio::steady_timer deadline;
    // What a routine that waits for room in the budget waits on, until the request's deadline: the roll
    // cancels it when the room is there.
    asio::steady_timer wake;
    // Tells a deadline that has passed from one set after it.
    uint64_t deadlines = 0;
};

// Ends what the connection's routine waits for, which then ends and closes the socket.
void ShutDown(Connection& connection) {
    beast::error_code ignored;
    connection.socket.shutdown(tcp::socket::shutdown_both, ignored);
}

// Shuts the socket down at `limit`, unless another deadline is set first.
void Expire(const std::shared_ptr<Connection>& connection, asio::steady_timer::time_point limit) {
    const uint64_t set = ++connection->deadlines;
    connection->deadline.expires_at(limit);
    connection->deadline.async_wait([weak = std::weak_ptr(connection), set](const beast::error_code& error) {
        const std::shared_ptr<Connection> passed = weak.lock();
        if (error || !passed || passed->deadlines != set) return;
        ShutDown(*passed);
    });
}

}  // namespace

class HttpFront::Listener {
public:
    explicit Listener(HttpFrontDef def)
        : m_def(std::move(def)),
          m_site(m_def.siteFolders, m_def.log),
          m_roll({.connections = ConnectionCap(m_def.maxConnections),
                  .requestBytes = m_def.requestBytes,
                  .calm = [this] { AfterAFlood(); }}),
          m_network(NetworkThreads()),
          m_acceptWork(asio::make_work_guard(m_acceptIo)),
          m_acceptor(m_acceptIo),
          m_store(kStoreThreads),
          m_bulk(kBulkThreads) {
        Bind();
    }

    int Port() const { return m_acceptor.local_endpoint().port(); }

    void Start(WebApi& api) {
        m_api = &api;
        asio::co_spawn(m_acceptor.get_executor(), Accept(),
                       LogFailure(m_def.log, "the front stopped taking connections on an error"));
        m_threads.emplace_back([this] { RunLogging(m_acceptIo, m_def.log, "the accepting handler failed"); });
        const auto run = [this](asio::io_context& loop) {
            RunLogging(loop, m_def.log, "a network handler failed");
        };
        m_network.Start(m_threads, run);
        m_bulk.Start(m_threads, run);
    }

    ~Listener() {
        asio::post(m_acceptor.get_executor(), [this] { m_acceptor.close(); });
        // A client that hears nothing of a purchase that was made would make it again.
        m_roll.Stop(kAnswerTime);
        m_network.Stop();
        m_bulk.Stop();
        m_acceptIo.stop();
        m_threads.clear();
        // Whatever is still at the store is finished, so that what it wrote is whole.
        m_store.join();
        m_roll.Clear();
    }

private:
    // On the accepting thread, which has little else to do, once for however many calls come meanwhile.
    void AfterAFlood() {
        if (m_givingBack.exchange(true)) return;
        try {
            asio::post(m_acceptIo, [this] {
                m_givingBack = false;
                GiveBackFreedMemory();
            });
        } catch (...) {
            // Nothing is on its way: the next flood gives back.
            m_givingBack = false;
            throw;
        }
    }

    void Bind() {
        try {
            tcp::resolver resolver(m_acceptIo);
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

    // Takes every connection that waits to be accepted each time it wakes, on a thread of its own: a new
    // connection, such as a game's request beside a flood, waits behind no reading, and the system's queue
    // of connections to accept never fills while the network threads are busy.
    asio::awaitable<void> Accept() {
        asio::steady_timer pause(m_acceptor.get_executor());
        beast::error_code error;
        m_acceptor.non_blocking(true, error);
        // Whatever throws here, such as memory in a flood, is told once until a connection is taken again,
        // and the accepting goes on after a pause: a front that no longer accepts is a server that is down.
        bool told = false;
        for (;;) {
            try {
                co_await m_acceptor.async_wait(tcp::acceptor::wait_read,
                                               asio::redirect_error(asio::use_awaitable, error));
                if (error == asio::error::operation_aborted || !m_acceptor.is_open()) co_return;
                if (!error) error = AcceptWaiting();
                if (!error) {
                    told = false;
                    continue;
                }
                // Something besides the connections holds descriptors: shed one for the next connection.
                if (error == asio::error::no_descriptors ||
                    error == boost::system::errc::too_many_files_open_in_system) {
                    m_roll.CloseOldest();
                }
            } catch (...) {
                if (!std::exchange(told, true))
                    LogFailed(m_def.log, "accepting failed, and goes on", std::current_exception());
            }
            // Such errors last a while: waiting lets a descriptor come free instead of spinning on them.
            try {
                pause.expires_after(kAcceptPause);
                co_await pause.async_wait(asio::redirect_error(asio::use_awaitable, error));
            } catch (...) {
                if (!std::exchange(told, true))
                    LogFailed(m_def.log, "accepting failed, and goes on", std::current_exception());
            }
            if (!m_acceptor.is_open()) co_return;
        }
    }

    // Accepts until none waits, and gives each connection to the network threads. The error that stopped
    // it, unless that was only that none waits.
    beast::error_code AcceptWaiting() {
        for (;;) {
            tcp::socket socket(m_network.Next());
            beast::error_code error;
            m_acceptor.accept(socket, error);
            if (error == asio::error::would_block || error == asio::error::try_again) return {};
            if (error) return error;
            // What fails for one connection, such as memory in a flood, drops it alone: the others are
            // still accepted.
            try {
                Take(std::move(socket));
            } catch (...) {
                LogFailed(m_def.log, "a connection was dropped on an error", std::current_exception());
            }
        }
    }

    void Take(tcp::socket socket) {
        beast::error_code error;
        socket.set_option(tcp::no_delay(true), error);
        socket.non_blocking(true, error);
        auto connection = std::make_shared<Connection>(std::move(socket));
        std::optional<ConnectionRoll::Slot> slot = m_roll.Open(CloserOf(connection));
        if (!slot) return;
        Serve(std::move(connection), std::move(*slot), std::make_unique<RequestReader>(kLimits),
              std::chrono::steady_clock::now() + kRequestTime);
    }

    // What the roll calls to close a connection, on the connection's own loop: its routine may be running
    // on another thread.
    static std::function<void()> CloserOf(const std::shared_ptr<Connection>& connection) {
        return [weak = std::weak_ptr(connection), executor = connection->socket.get_executor()] {
            asio::post(executor, [weak] {
                if (const std::shared_ptr<Connection> closed = weak.lock()) ShutDown(*closed);
            });
        };
    }

    // Whatever a connection throws ends it alone: a detached routine's exception would end the process.
    void Serve(std::shared_ptr<Connection> connection, ConnectionRoll::Slot slot,
               std::unique_ptr<RequestReader> reader, Deadline deadline) {
        const auto executor = connection->socket.get_executor();
        asio::co_spawn(executor, Serving(std::move(connection), std::move(slot), std::move(reader), deadline),
                       LogFailure(m_def.log, "a connection ended on an error"));
    }

    // Moves a connection whose request has grown large to the bulk threads, where its routine goes on.
    void ToTheBulk(Connection& connection, ConnectionRoll::Slot slot, std::unique_ptr<RequestReader> reader,
                   Deadline deadline) {
        beast::error_code error;
        const tcp protocol = connection.socket.local_endpoint(error).protocol();
        if (error) return;
        const tcp::socket::native_handle_type handle = connection.socket.release(error);
        if (error) return;
        tcp::socket socket(m_bulk.Next());
        socket.assign(protocol, handle, error);
        if (error) {
            ::close(handle);
            return;
        }
        socket.non_blocking(true, error);
        auto moved = std::make_shared<Connection>(std::move(socket));
        slot.Large();
        // Closed while it moved: the close went to the socket that it left, and this one goes with its slot.
        if (!slot.OnClose(CloserOf(moved))) return;
        Serve(std::move(moved), std::move(slot), std::move(reader), deadline);
    }

    // One request, which must arrive whole by its deadline, and its answer.
    asio::awaitable<void> Serving(std::shared_ptr<Connection> connection, ConnectionRoll::Slot slot,
                                  std::unique_ptr<RequestReader> reader, Deadline deadline) {
        using Step = RequestReader::Step;
        tcp::socket& socket = connection->socket;
        const bool bulk = m_bulk.Holds(socket.get_executor().context());
        Expire(connection, deadline);
        Step step = reader->Resume();
        bool overBudget = false;
        beast::error_code error;
        while (step == Step::More || step == Step::Head) {
            if (step == Step::Head) {
                if (reader->AwaitsContinue()) {
                    http::response<http::empty_body> goOn{http::status::continue_, reader->Get().version()};
                    co_await http::async_write(socket, goOn,
                                               asio::redirect_error(asio::use_awaitable, error));
                    if (error) co_return;
                }
                step = reader->Resume();
                continue;
            }
            if (!bulk && reader->Read() >= kSmallRequest) {
                ToTheBulk(*connection, std::move(slot), std::move(reader), deadline);
                co_return;
            }
            // Waiting holds no buffer: a silent connection costs its socket alone.
            co_await socket.async_wait(tcp::socket::wait_read,
                                       asio::redirect_error(asio::use_awaitable, error));
            if (error) co_return;
            // A request is read here up to the size at which it moves, so that what it holds meanwhile stays
            // small, as what it waits for in line does.
            const size_t count =
                ReadCount(socket, *reader, bulk ? kReadSize : kSmallRequest - reader->Read());
            if (co_await HoldWaiting(connection, slot, reader->Holding() + count, deadline) !=
                ConnectionRoll::Held::Yes) {
                overBudget = true;
                break;
            }
            if (!ReadSome(socket, *reader, count, step)) co_return;
            // A body may take more room than its bytes, as its string grows, at once to the length that
            // its head announced: that counts as soon as it is taken, so that those that wait for room hold
            // nothing uncounted meanwhile.
            if (slot.Has(reader->Holding()) != ConnectionRoll::Held::Yes) {
                overBudget = true;
                break;
            }
        }
        if (step == Step::Gone || !slot.Busy()) co_return;

        const bool refused = overBudget || step == Step::Refused;
        // Not a conditional around the co_await: g++ 12 would evaluate both sides.
        Response response;
        if (overBudget) {
            response = EmptyAnswer(http::status::service_unavailable);
        } else if (refused) {
            response = reader->TakeRefusal();
        } else {
            response = co_await Answer(reader->Get(), slot);
            CompressFor(reader->Get(), response);
        }
        // What a refused request held is let go before the answer: a client that sends on is dropped.
        if (refused) {
            reader.reset();
            slot.LetGo();
        }
        // One request a connection, as the game has always been served: a kept-alive connection that
        // reaches its deadline just as the game sends on it again loses that request to a time-out.
        response.keep_alive(false);
        Expire(connection, std::chrono::steady_clock::now() + kAnswerTime);
        co_await http::async_write(socket, response, asio::redirect_error(asio::use_awaitable, error));
        if (!error && refused) co_await Linger(connection);
    }

    // What to read of what has come, up to `most`: never past the request's bound.
    static size_t ReadCount(tcp::socket& socket, const RequestReader& reader, size_t most) {
        beast::error_code error;
        const size_t waiting = socket.available(error);
        return reader.Room(std::clamp<size_t>(error ? 1 : waiting, 1, std::max<size_t>(most, 1)));
    }

    // Reads up to `count` bytes, for which there is room, and parses them. False when the socket failed.
    static bool ReadSome(tcp::socket& socket, RequestReader& reader, size_t count,
                         RequestReader::Step& step) {
        beast::error_code error;
        const size_t read = socket.read_some(reader.Space(count), error);
        if (error == asio::error::would_block || error == asio::error::try_again) return true;
        if (error == asio::error::eof) {
            step = reader.Ended();
        } else if (error) {
            return false;
        } else {
            step = reader.Took(read);
        }
        return true;
    }

    // Holds `bytes` in all for the request. When the budget is full of connections closed to make room, it
    // waits in line for them to give their bytes back, until the request's deadline: the same for reading a
    // request as for what decoding it takes. `No` past the deadline too.
    static asio::awaitable<ConnectionRoll::Held> HoldWaiting(std::shared_ptr<Connection> connection,
                                                             ConnectionRoll::Slot& slot, size_t bytes,
                                                             Deadline deadline) {
        for (;;) {
            const ConnectionRoll::Held held = slot.HoldAtLeast(bytes, WakerOf(connection));
            if (held != ConnectionRoll::Held::Later) co_return held;
            connection->wake.expires_at(deadline);
            beast::error_code error;
            co_await connection->wake.async_wait(asio::redirect_error(asio::use_awaitable, error));
            // Not woken: the deadline has passed.
            if (!error) co_return ConnectionRoll::Held::No;
        }
    }

    // What the roll calls when a connection that waits in line has its room, or is closed: on the
    // connection's loop, which runs it once the routine waits.
    static std::function<void()> WakerOf(const std::shared_ptr<Connection>& connection) {
        return [weak = std::weak_ptr(connection), executor = connection->socket.get_executor()] {
            asio::post(executor, [weak] {
                if (const std::shared_ptr<Connection> woken = weak.lock()) woken->wake.cancel();
            });
        };
    }

    // Lets the client read an early answer instead of a reset, for a moment and a few bytes. It waits
    // holding no buffer, as a read does, so that a lingering connection costs no more than a silent one.
    static asio::awaitable<void> Linger(std::shared_ptr<Connection> connection) {
        beast::error_code error;
        connection->socket.shutdown(tcp::socket::shutdown_send, error);
        Expire(connection, std::chrono::steady_clock::now() + kLingerTime);
        for (size_t left = kLingerBytes; !error && left > 0;) {
            co_await connection->socket.async_wait(tcp::socket::wait_read,
                                                   asio::redirect_error(asio::use_awaitable, error));
            if (!error) left -= Drop(connection->socket, left, error);
        }
    }

    // Reads and drops what has come, up to `most` bytes, into a buffer on the thread's own stack.
    static size_t Drop(tcp::socket& socket, size_t most, beast::error_code& error) {
        std::array<char, 4096> dropped{};
        size_t read = 0;
        while (read < most) {
            const size_t count =
                socket.read_some(asio::buffer(dropped.data(), std::min(most - read, dropped.size())), error);
            if (error == asio::error::would_block || error == asio::error::try_again) {
                error = {};
                break;
            }
            if (error) break;
            read += count;
        }
        return read;
    }

    asio::awaitable<Response> Answer(const Request& request, ConnectionRoll::Slot& slot) {
        if (request.method() != http::verb::post) co_return SiteAnswer(m_site, request);
        std::variant<ApiCall, Response> call = ApiCallOf(request, kLimits.body);
        if (Response* refusal = std::get_if<Response>(&call)) co_return std::move(*refusal);
        ApiCall& apiCall = std::get<ApiCall>(call);
        // An inflated body is held beside the one that came, and counts as soon as it is there.
        if (IsEncoded(request) && slot.Has(slot.Holding() + apiCall.body.size()) != ConnectionRoll::Held::Yes)
            co_return EmptyAnswer(http::status::service_unavailable, request.version());
        // Built before the co_await: g++ 12 frees a temporary with such captures twice inside one.
        auto atTheStore = [this, apiCall = std::move(apiCall)] { return AnswerAtTheStore(apiCall); };
        auto answering = RunOnThreads<std::optional<std::string>>(
            m_store, std::move(atTheStore), m_def.log, "an answer could not be given back to its connection");
        const std::optional<std::string> answer = co_await std::move(answering);
        co_return ApiAnswer(request, answer);
    }

    std::optional<std::string> AnswerAtTheStore(const ApiCall& call) {
        try {
            return m_api->Answer(call.path, call.session, call.body);
        } catch (...) {
            // Without the path, which may hold a sign-in identity.
            LogFailed(m_def.log, "a request failed", std::current_exception());
            return std::nullopt;
        }
    }

    HttpFrontDef m_def;
    WebApi* m_api = nullptr;
    SiteFiles m_site;
    // In the order of their dependence: the routines left in the loops hold slots of the roll, and a slot
    // that goes after a flood posts to the accepting context, so both outlive the loops.
    ConnectionRoll m_roll;
    // The accepting, on a thread of its own, which also gives back what a flood left.
    asio::io_context m_acceptIo;
    std::atomic<bool> m_givingBack = false;
    EventLoops m_network;
    asio::executor_work_guard<asio::io_context::executor_type> m_acceptWork;
    tcp::acceptor m_acceptor;
    asio::thread_pool m_store;
    // Connections whose requests have grown large, on threads of their own.
    EventLoops m_bulk;
    std::vector<std::jthread> m_threads;
};

HttpFront::HttpFront(HttpFrontDef def) : m_listener(std::make_unique<Listener>(std::move(def))) {}

int HttpFront::Port() const { return m_listener->Port(); }

void HttpFront::Serve(WebApi& api) { m_listener->Start(api); }

HttpFront::~HttpFront() = default;

}  // namespace wl::server
