#pragma once

#include <map>
#include <string>

#include "engine/world/callback.h"

namespace wl {

struct PushMessage {
    std::string from;
    std::map<std::string, std::string> data;
};

/// Messages that the server sends unasked. The connection opens with the first subscription, lasts as long
/// as the engine and mends itself. Callbacks run on the main thread, at the start of a frame.
namespace PushService {

enum class Status { Available, NoAddress };

void SetAddress(std::string host, int port);

/// `onToken` hears, in the next frame, the profile's secret token, by which the server finds this device.
/// The result is for `Unsubscribe`.
int Subscribe(Callback<const std::string&> onToken, Callback<const PushMessage&> onMessage);
void Unsubscribe(int subscription);

/// The profile's secret token, made on first use: the one that `onToken` hears.
std::string Token();

/// Answers in the next frame whether the service has what it needs, reachable or not.
void CheckPrerequisites(Callback<Status> onChecked);

}  // namespace PushService

}  // namespace wl
