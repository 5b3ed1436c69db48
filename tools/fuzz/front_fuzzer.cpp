// An input is what a client sends on one connection: pieces, each of which arrives as reads of its own, and
// whose first byte says how many times over it is sent, so that a short input can make a long request. The
// bytes go through the front's parsing, bounds and answers as the server's connections take them.

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <variant>

#include <boost/beast/http/write.hpp>
#include <fmt/core.h>

#include "base/files.h"
#include "fuzzer.h"
#include "server/front/answers.h"
#include "server/front/connection_roll.h"
#include "server/front/request_reader.h"
#include "server/front/site_files.h"

namespace wl::fuzz {
namespace {

using namespace server;

/// Between pieces: a byte that HTTP's heads never hold.
constexpr char kPieceSeparator = '\xFE';
/// As the server reads a socket.
constexpr size_t kReadSize = 16 * 1024;
constexpr RequestLimits kLimits;
// What the roll may hold for all its requests together. Run checks HeldBytes against it after
// every read.
constexpr size_t kBudget = 256 * 1024;

// The files are written once, before SiteFiles is made, and serve every input of the process. The
// folder is declared first, so it is destroyed after the site that reads from it.
const SiteFiles& Site() {
    static const TempFolder folder;
    static const SiteFiles site = [] {
        Require(
            WriteFileAtomically(folder.Path() / "index.html", "<html>" + std::string(600, 'a') + "</html>") &&
                WriteFileAtomically(folder.Path() / "QEL" / "maintenance.json", "{}"),
            "the site can be written");
        return SiteFiles({folder.Path()}, [](std::string_view) {});
    }();
    return site;
}

// Run adds one to the repeat and squares it, so 0 sends the bytes once, 3 sends them 16 times and
// 9 sends them 100 times.
std::string Piece(size_t repeat, std::string_view bytes) {
    return WithChoice(repeat, std::string(bytes)) + kPieceSeparator;
}

// What the server would send, as bytes: writing it must work too.
void Send(Response& response) {
    response.keep_alive(false);
    std::ostringstream out;
    out << response;
    Require(!out.str().empty(), "an answer is written");
}

// A POST becomes either an API call or a ready refusal; other methods are answered from the site's
// files. Each of the three answers then passes through the same compression and writing.
void Answer(const Request& request) {
    Response response;
    if (request.method() != http::verb::post) {
        response = SiteAnswer(Site(), request);
    } else {
        std::variant<ApiCall, Response> call = ApiCallOf(request, kLimits.body);
        if (Response* refusal = std::get_if<Response>(&call)) {
            response = std::move(*refusal);
        } else {
            // The limit must hold for the body after decoding, since a small encoded body can grow
            // large.
            Require(std::get<ApiCall>(call).body.size() <= kLimits.body, "a decoded body keeps to its limit");
            // The call itself is not carried out; a fixed result takes its place.
            response = ApiAnswer(request, R"({"error":0,"data":{}})");
        }
    }
    CompressFor(request, response);
    Send(response);
}

}  // namespace

std::vector<std::string> Seeds() {
    const std::string get = "GET /index.html HTTP/1.1\r\nHost: x\r\nAccept-Encoding: gzip\r\n\r\n";
    // Twelve bytes long. The chunked seeds write that size by hand as "c", in hexadecimal, so a
    // change here must be made there too.
    const std::string body = R"({"limit":10})";
    const std::string post = fmt::format(
        "POST /qel/api/rank/matchLogList.do HTTP/1.1\r\nHost: x\r\nsession: s\r\nContent-Type: "
        "application/json\r\nContent-Length: {}\r\n\r\n",
        body.size());
    const std::string chunked =
        "POST /qel/api/rank/matchLogList.do HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n"
        "Expect: 100-continue\r\n\r\n";
    // A request cut into pieces reaches the reader in several reads: the second seed breaks off
    // after "GET /inde". Piece(9, "vv") makes a trailer value of 200 bytes, and Piece(3, ...)
    // sends 16 chunks of one space each before the body.
    return {
        Piece(0, get),
        Piece(0, get.substr(0, 9)) + Piece(0, get.substr(9)),
        Piece(0, post) + Piece(0, body),
        Piece(0, post.substr(0, 30)) + Piece(0, post.substr(30)) + Piece(0, body.substr(0, 3)) +
            Piece(0, body.substr(3)),
        Piece(0, chunked) + Piece(0, "c\r\n" + body + "\r\n") + Piece(0, "0\r\nX-Note: ") + Piece(9, "vv") +
            Piece(0, "\r\n\r\n"),
        Piece(0, chunked) + Piece(3, "1\r\n \r\n") + Piece(0, "c\r\n" + body + "\r\n0\r\n\r\n"),
        Piece(0, "GET /../QEL/%2e%2e/maintenance.json HTTP/1.0\r\nHost: x\r\n\r\n"),
    };
}

void Run(std::string_view input) {
    ConnectionRoll roll({.connections = 4, .requestBytes = kBudget});
    std::optional<ConnectionRoll::Slot> slot = roll.Open([] {});
    Require(slot.has_value(), "a first connection is taken");
    RequestReader reader(kLimits);
    RequestReader::Step step = RequestReader::Step::More;
    for (std::string_view piece : Split(input, kPieceSeparator)) {
        // From 1 to 256, and squared below, so one byte can ask for up to 65536 copies.
        const size_t times = TakeChoice(piece, 256) + 1;
        std::string bytes;
        for (size_t i = 0; i < times * times && !piece.empty(); ++i) bytes += piece;
        // Once the reader wants no more, the rest of the piece is dropped.
        for (std::string_view left = bytes; !left.empty() && step == RequestReader::Step::More;) {
            const size_t count = reader.Room(std::min(left.size(), kReadSize));
            // The roll must agree to the memory before Space is asked for it. Any answer but Yes
            // ends the input with nothing sent.
            if (slot->HoldAtLeast(reader.Holding() + count) != ConnectionRoll::Held::Yes) return;
            const boost::asio::mutable_buffer space = reader.Space(count);
            std::memcpy(space.data(), left.data(), count);
            left.remove_prefix(count);
            // Took may stop at Head, and the loop below resumes the reader until it reports
            // something else, since the steps after this one expect More or a final result.
            step = reader.Took(count);
            while (step == RequestReader::Step::Head) step = reader.Resume();
            Require(reader.Read() <= kLimits.whole, "no more is read than a request may send");
            Require(reader.Holding() <= 3 * kLimits.whole, "a request holds little more than it sent");
            // Reading may have changed what the reader holds, so the roll is told the present
            // figure before its total is checked.
            if (slot->HoldAtLeast(reader.Holding()) != ConnectionRoll::Held::Yes) return;
            Require(roll.HeldBytes() <= kBudget, "the requests hold no more than the budget");
        }
        if (step != RequestReader::Step::More) break;
    }
    // The input ran out while the reader wanted more, which is how a client that stops sending
    // looks. Ended may lead to Head as well, hence the second loop.
    if (step == RequestReader::Step::More) step = reader.Ended();
    while (step == RequestReader::Step::Head) step = reader.Resume();
    Require(slot->Busy(), "a connection that is not closed may be answered");
    if (step == RequestReader::Step::Whole) {
        Answer(reader.Get());
    } else if (step == RequestReader::Step::Refused) {
        Response refusal = reader.TakeRefusal();
        Require(refusal.result_int() >= 400, "a refusal is an error");
        Send(refusal);
    }
}

}  // namespace wl::fuzz
