#pragma once

namespace wl {

/// Base of every record that travels over the event bus.
struct CEventBase {
    virtual ~CEventBase() = default;
};

}  // namespace wl
