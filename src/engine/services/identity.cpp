/*
 * Makes random identifiers, keeps each in a file of the data folder, and plays a sign-in that
 * needs no network. `Id` looks in memory, then in the file, and only then makes a new one.
 * `SignIn` merely queues its callback; `OnDeliver` answers it, and succeeds only if `Activate` was
 * called before.
 */
#include "engine/services/identity.h"

#include <map>
#include <random>

#include "base/files.h"
#include "engine/world/application.h"
#include "engine/world/log.h"
#include "engine/world/system.h"

namespace wl {
namespace {

/// Each identifier has a file of its own, so that damaged preferences do not cost the player his account.
std::string LoadOrCreateId(const std::filesystem::path& file) {
    std::string id = ReadFile(file).value_or("");
    // Trims the end of the text. If it is all blanks, the search gives `npos`, which wraps to 0
    // when 1 is added, so everything is erased and a new identifier is made.
    id.erase(id.find_last_not_of(" \r\n") + 1);
    if (!id.empty()) return id;

    id = NewGuid();
    // After a failed write the new identifier still serves for this run, held in
    // `Identities::ids`.
    if (!WriteFileAtomically(file, id)) Log::Error("Cannot write {}", file.string());
    std::error_code ignored;
    using std::filesystem::perms;
    std::filesystem::permissions(file, perms::owner_read | perms::owner_write, ignored);
    return id;
}

struct Identities : System {
    const std::string& Id(const std::string& name) {
        std::string& id = ids[name];
        if (id.empty()) id = LoadOrCreateId(std::filesystem::path(Application::DataFolder()) / name);
        return id;
    }

    void Trace(std::string_view step) const {
        if (debugLog) Log::Info("Game services: {}", step);
    }

    void OnDeliver() override {
        // The queue is taken out first, so a callback that calls `SignIn` again waits for the next
        // delivery and does not change the list being walked.
        for (const Callback<bool>& onDone : std::exchange(signIns, {})) {
            // Set anew for each callback, so that a `SignOut` made by one does not belie what the
            // next is told.
            signedIn = activated;
            Trace(signedIn ? "signed in" : "cannot sign in");
            Guarded([&] { onDone(signedIn); });
        }
    }

    std::map<std::string, std::string> ids;
    std::vector<Callback<bool>> signIns;
    bool activated = false;
    bool debugLog = false;
    bool signedIn = false;
};

Identities& State() { return GetSystem<Identities>(); }

}  // namespace

std::string NewGuid() {
    std::random_device entropy;
    std::string guid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    for (char& digit : guid) {
        // The fixed 4 marks a random GUID, and the y place takes only 8, 9, a or b, as the
        // standard form demands. A digit put in for x is never a y, so the second test leaves it
        // alone.
        if (digit == 'x') digit = "0123456789abcdef"[entropy() % 16];
        if (digit == 'y') digit = "89ab"[entropy() % 4];
    }
    return guid;
}

std::string DeviceId() { return State().Id("device-id"); }

void GameServices::Activate(bool debugLog) {
    State().activated = true;
    State().debugLog = debugLog;
    State().Trace("activated");
}

bool GameServices::IsActivated() { return State().activated; }

void GameServices::SignIn(Callback<bool> onDone) { State().signIns.push_back(std::move(onDone)); }

void GameServices::SignOut() {
    State().signedIn = false;
    State().Trace("signed out");
}

bool GameServices::IsSignedIn() { return State().signedIn; }

std::string GameServices::UserId() { return IsSignedIn() ? State().Id("game-services-id") : ""; }

}  // namespace wl
