#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// Declares a record's fields, each as `(type, name)` or `(type, name, initial value)`:
///
///     struct PostVo {
///         WL_FIELDS((int64_t, post_sid), (std::string, write_date))
///     };
///
/// They become plain public members, and json.h reads and writes them by name, in this order. A field
/// is a bool, an int32_t, an int64_t, a float, a string, an enumeration, a record or a vector of those.
#define WL_FIELDS(...)                                                                       \
    WL_EACH_FIELD(WL_DECLARE_FIELD, __VA_ARGS__)                                             \
    template <class Self, class Visitor>                                                     \
    static void VisitFields([[maybe_unused]] Self& self, [[maybe_unused]] Visitor&& visit) { \
        WL_EACH_FIELD(WL_VISIT_FIELD, __VA_ARGS__)                                           \
    }

/// The same for a record that adds fields to those of its base.
#define WL_FIELDS_AFTER(Base, ...)                         \
    WL_EACH_FIELD(WL_DECLARE_FIELD, __VA_ARGS__)           \
    template <class Self, class Visitor>                   \
    static void VisitFields(Self& self, Visitor&& visit) { \
        Base::VisitFields(self, visit);                    \
        WL_EACH_FIELD(WL_VISIT_FIELD, __VA_ARGS__)         \
    }

#define WL_DECLARE_FIELD(type, name, ...) type name{__VA_ARGS__};
#define WL_VISIT_FIELD(type, name, ...) visit(#name, self.name);

// Applies a macro to each field. A macro cannot call itself, so each rescan takes one more field; there
// are enough rescans for forty.
#define WL_EACH_FIELD(macro, ...) __VA_OPT__(WL_RESCAN(WL_NEXT_FIELD(macro, __VA_ARGS__)))
#define WL_NEXT_FIELD(macro, field, ...) macro field __VA_OPT__(WL_LATER WL_PARENTHESES(macro, __VA_ARGS__))
#define WL_LATER() WL_NEXT_FIELD
#define WL_PARENTHESES ()
#define WL_RESCAN(...) WL_RESCAN13(WL_RESCAN13(WL_RESCAN13(__VA_ARGS__)))
#define WL_RESCAN13(...) WL_RESCAN4(WL_RESCAN4(WL_RESCAN4(__VA_ARGS__)))
#define WL_RESCAN4(...) WL_RESCAN1(WL_RESCAN1(WL_RESCAN1(__VA_ARGS__)))
#define WL_RESCAN1(...) __VA_ARGS__
