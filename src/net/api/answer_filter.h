#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace wl {

/// Makes a decoded answer fit for the pages: lists and texts of a length that they can lay out, numbers
/// that they can add up, and times in this device's zone. An honest answer is far within the limits.
class AnswerFilter {
public:
    static constexpr std::size_t kMaxItems = 500;
    static constexpr std::size_t kMaxTextBytes = 512;
    static constexpr std::int32_t kMaxNumber = 999'999'999;

    /// Without the server's offset from UTC, its times are taken as local.
    explicit AnswerFilter(std::string_view serverUtcOffset);

    void operator()(std::string_view name, std::string& text) const;
    void operator()(std::string_view name, std::int32_t& number) const;

    template <class Item>
    void operator()(std::string_view name, std::vector<Item>& items) const {
        if (items.size() > kMaxItems) items.resize(kMaxItems);
        for (Item& item : items) (*this)(name, item);
    }

    template <class Other>
    void operator()(std::string_view /*name*/, [[maybe_unused]] Other& field) const {
        if constexpr (std::is_class_v<Other>) Other::VisitFields(field, *this);
    }

private:
    std::int64_t m_secondsAheadOfServer = 0;
};

}  // namespace wl
