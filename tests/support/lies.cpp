/*
 * Turns a server's JSON answer into a wrong one. Tell deals with lies about the whole answer
 * itself and hands those about fields to Falsify, which walks the data record recursively and
 * takes its false values from FalseText and FalseNumber. Randomness comes from one generator
 * seeded by the caller, so the same envelope and seed give the same answer.
 */
#include "support/lies.h"

#include <limits>
#include <random>

#include <nlohmann/json.hpp>

namespace wl {
namespace {

using Json = nlohmann::json;
using namespace std::string_literals;

Json FalseText(Lie lie) {
    switch (lie) {
        case Lie::Largest:
            return "9999-12-31 23:59:59";
        case Lie::Smallest:
            return "0000-01-01 00:00:00";
        case Lie::Unknown:
            return "../../nowhere";
        case Lie::Huge:
            return std::string(20'000, 'W');
        // The s suffix carries the length; without it the text would end at its leading NUL.
        case Lie::Garbled:
            return "\0\r\n\t[ff0000][-][{0}{9}{}%s%n\\\U0001F98A\uFFFF\n"s;
        default:
            return "";
    }
}

Json FalseNumber(Lie lie, const std::string& name) {
    const bool bWide = name == "time";
    switch (lie) {
        case Lie::Largest:
            return bWide ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int32_t>::max();
        case Lie::Smallest:
            return bWide ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int32_t>::min();
        case Lie::Unknown:
            return 777;
        case Lie::Empty:
            return 0;
        default:
            return 5301;  // A tower: in the tables, but nobody's card.
    }
}

// A null result tells the enclosing record to leave the field out. Records are entered before any
// lie applies, so a nested record is not itself dropped or mistyped.
Json Falsify(const Json& truth, const std::string& name, Lie asked, std::mt19937& random) {
    // Mixed has the value 8, so the remainder by 9 gives 0 to 8: one of the eight lies before it,
    // or 8, which leaves a plain value true.
    const auto lie = asked == Lie::Mixed ? static_cast<Lie>(random() % (static_cast<int>(asked) + 1)) : asked;
    if (truth.is_object()) {
        Json record = Json::object();
        for (const auto& [key, value] : truth.items()) {
            // Without these two, nothing further would be believed.
            const bool bKept = key == "result" || (key == "session" && lie != Lie::Garbled);
            // Passes on what was asked, not what was drawn, so that under Mixed each field draws
            // for itself.
            const Json told = bKept ? value : Falsify(value, key, asked, random);
            if (!told.is_null()) record[key] = told;
        }
        return record;
    }
    if (lie == Lie::Missing) return nullptr;
    if (lie == Lie::Mistyped) return truth.is_string() ? Json(1e300) : Json("1");
    if (truth.is_array()) {
        Json list = Json::array();
        if (lie == Lie::Empty || truth.empty()) return list;
        if (lie == Lie::Huge) return Json::array_t(2000, truth[0]);
        // Under Mixed an item that draws Missing stays in the list as null, since dropping is done
        // by records.
        for (const Json& item : truth) list.push_back(Falsify(item, name, asked, random));
        return list;
    }
    if (lie == Lie::Mixed) return truth;
    if (truth.is_boolean()) return lie == Lie::Largest || lie == Lie::Unknown;
    return truth.is_string() ? FalseText(lie) : FalseNumber(lie, name);
}

}  // namespace

std::string Tell(Lie lie, const std::string& envelope, unsigned seed) {
    if (lie == Lie::NotJson) return std::string(100'000, '[');
    // The JSON stays valid, but 20 MiB of blanks follow it.
    if (lie == Lie::Endless) return envelope + std::string(20 << 20, ' ');
    Json answer = Json::parse(envelope);
    std::mt19937 random(seed);
    // Relies on the order of the enumerators: those up to Mixed are about fields.
    if (lie <= Lie::Mixed) answer["data"] = Falsify(answer["data"], "data", lie, random);
    if (lie == Lie::Refusal) answer["data"]["result"] = 1;
    if (lie == Lie::UnknownResult) answer["data"]["result"] = 12345;
    if (lie == Lie::NoRecord) answer.erase("data");
    if (lie == Lie::ServerError) answer["error"] = -7;
    if (lie == Lie::NewerVersion) answer["app_version"] = std::numeric_limits<int32_t>::max();
    return answer.dump();
}

}  // namespace wl
