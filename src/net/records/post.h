/*
 * Carries the mailbox: listing the items, then receiving one by its `post_sid` or all of them at
 * once. Both receiving answers return the items concerned beside `gold` and `gem`.
 */
#pragma once

#include "net/records/res_base.h"

// clang-format off
namespace wl {

/// The values of `PostVo::post_type`.
inline constexpr int32_t kPostGold = 1;
// `post_type` is a plain number, so a value outside these four still decodes; code that switches
// on it has to cope with that.
inline constexpr int32_t kPostGem = 2;
inline constexpr int32_t kPostCard = 3;
inline constexpr int32_t kPostEmoticon = 4;

/// One mail item.
struct PostVo {
    WL_FIELDS(
        (int64_t, post_sid),
        (int32_t, post_type),
        (int32_t, post_value),  // an amount, or the key of the card or emoticon
        (std::string, write_date),
        (int32_t, string_key))
};

struct ResPostList : ResBase {
    WL_FIELDS_AFTER(ResBase, (std::vector<PostVo>, posts))
};

struct ResPostReceive : ResBase {
    // `gem` stands before `gold` here and after it in `ResPostReceiveAll`. Decoding is unaffected,
    // since members are found by name and not by position.
    WL_FIELDS_AFTER(ResBase,
        (PostVo, post),
        (int32_t, gem),
        (int32_t, gold))
};

struct ResPostReceiveAll : ResBase {
    WL_FIELDS_AFTER(ResBase,
        (std::vector<PostVo>, posts),
        (int32_t, gold),
        (int32_t, gem))
};

namespace api {

struct PostGetList {
    static constexpr const char* kPath = "post/getList.do";
    using Answer = ResPostList;
    WL_FIELDS()
};

struct PostReceive {
    static constexpr const char* kPath = "post/receivePost.do";
    using Answer = ResPostReceive;
    // 64 bits wide like `PostVo::post_sid`, so that the key passes back unshortened.
    WL_FIELDS((int64_t, post_sid))
};

struct PostReceiveAll {
    static constexpr const char* kPath = "post/receivePostAll.do";
    using Answer = ResPostReceiveAll;
    WL_FIELDS()
};

}  // namespace api
}  // namespace wl
// clang-format on
