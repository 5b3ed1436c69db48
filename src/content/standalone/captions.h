/*
 * Gives names to string keys so that the page builders need no bare numbers. The values run from
 * 13500 to 13524 without a gap or a repeat, and each must agree with its row in the table:
 * changing a number here alone makes the widget ask for a different text.
 */
#pragma once

/// The string keys of table_string/standalone.csv.
namespace wl::Caption {

inline constexpr int kReady = 13500;
inline constexpr int kCancel = 13501;
inline constexpr int kRedTeam = 13502;
inline constexpr int kBlueTeam = 13503;
inline constexpr int kMinions = 13504;
inline constexpr int kNewProfile = 13505;
inline constexpr int kNicknameHint = 13506;
inline constexpr int kCheck = 13507;
inline constexpr int kNotChosen = 13508;
inline constexpr int kStart = 13509;
inline constexpr int kChooseSummoner = 13510;
inline constexpr int kRooms = 13511;
inline constexpr int kNoRoom = 13512;
inline constexpr int kCreateRoom = 13513;
inline constexpr int kSignIn = 13514;
inline constexpr int kAccountId = 13515;
inline constexpr int kNickname = 13516;
inline constexpr int kChange = 13517;
inline constexpr int kMatching = 13518;
inline constexpr int kEmptySeat = 13519;
inline constexpr int kWaiting = 13520;
inline constexpr int kSetReady = 13521;
inline constexpr int kTestSignIn = 13522;
inline constexpr int kWiggle = 13523;
inline constexpr int kTest = 13524;

}  // namespace wl::Caption
