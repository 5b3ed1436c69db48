/*
 * Gathers the names and numbers that code and content have to agree on, all fixed at compile time.
 * ComUtil chooses among the tags and layers by side, and the UI names repeat those under which the
 * templates are registered. Most strings are lookup keys, so changing one here also means changing
 * the content that carries it.
 */
#pragma once

/// The game's shared constants.
namespace wl::ComType {

// Room service and tables
inline constexpr const char* TOLVAN_VERSION = "0.1";
// Ends in a slash, so a file name can be appended directly; the UI paths below have none and need
// one added.
inline constexpr const char* ASSET_PATH_TABLE = "Assets/TableData/";
inline constexpr const char* ASSET_BUNDLE_TABLE = "textassets.vbnd";

// Tags
inline constexpr const char* TAG_NAME_RED = "RedTeam";
inline constexpr const char* TAG_NAME_BLUE = "BlueTeam";
// For red and blue the tag and the team layer are the same string, but here they differ: the tag
// is "Neutral" and the layer "NeutralTeam", so one can't stand in for the other.
inline constexpr const char* TAG_NAME_NEUTRAL = "Neutral";
inline constexpr const char* TAG_NAME_GROUND = "Ground";

// Physics layers
inline constexpr const char* LAYER_TEAM_RED = "RedTeam";
inline constexpr const char* LAYER_WEAPON_RED = "RedWeapon";
inline constexpr const char* LAYER_AIR_RED = "RedAir";
inline constexpr const char* LAYER_TEAM_BLUE = "BlueTeam";
inline constexpr const char* LAYER_WEAPON_BLUE = "BlueWeapon";
inline constexpr const char* LAYER_AIR_BLUE = "BlueAir";
// Serves neutral units in the air as well, since that side has no air layer of its own.
inline constexpr const char* LAYER_TEAM_NEUTRAL = "NeutralTeam";
inline constexpr const char* LAYER_WEAPON_NEUTRAL = "NeutralWeapon";
inline constexpr const char* LAYER_UNIT_PASS = "UnitPass";

// UI templates and roots
inline constexpr const char* UI_PATH = "UI";
inline constexpr const char* UI_PATH_DIALOG = "UI/Dialog";
inline constexpr const char* UI_PATH_COMPONENT = "UI/Component";
inline constexpr const char* UI_PATH_HUD = "UI/HUD";
// Joined to UI_PATH with a slash it gives "UI/UIRoot", the name RegisterUiRoot uses; the three
// names below are the children it creates.
inline constexpr const char* UI_ROOT_NAME = "UIRoot";
inline constexpr const char* UI_ROOT_HUD = "HUD";
inline constexpr const char* UI_ROOT_PAGE = "Page";
inline constexpr const char* UI_ROOT_POPUP = "Popup";

// Points inside every entity's model
inline constexpr const char* DM_POINT_ROOT = "Root_Dummy";
inline constexpr const char* DM_POINT_BREAST = "FXDummy_breast";
inline constexpr const char* DM_POINT_HP = "FXDummy_name";
inline constexpr const char* DM_POINT_FIRE = "FXDummy_fire";

// Template folders
inline constexpr const char* PREFABS_PATH = "Prefabs/";
inline constexpr const char* MODEL_PATH = "Models/";
inline constexpr const char* EFFECT_PATH = "Effects/";

// Battle numbers; times are in seconds
inline constexpr float AI_UPDATE_TIME = 0.1f;
inline constexpr float HEART_BEAT_TIME = 1;
inline constexpr float AIRBORNE_FORCE = 250;
inline constexpr int HIT_DIR_FRONT = 1;
inline constexpr int HIT_DIR_BACK = 2;
inline constexpr int MAX_UNIT_SLOT = 5;
inline constexpr int MAX_Skill_SLOT = 1;
inline constexpr int FIXED_MINION_KEY = 5001;
inline constexpr int MAX_INGAME_RESOURCE = 10;
inline constexpr float INGAME_RESOURCE_CHARGE_TIME = 3;
inline constexpr float ADD_EXP_DISTANCE = 10;
// The four marks fall at 2, 3, 4 and 5 minutes and have to keep rising, in the order of the
// ETimeStep values after None.
inline constexpr float GAME_STEP_MIDDLE = 120;
inline constexpr float GAME_STEP_RESOURCE = 180;
inline constexpr float GAME_STEP_SUDDEN = 240;
inline constexpr float GAME_STEP_FINISH = 300;

// Bit numbers of a hit's attack effects
inline constexpr int ATK_EFF_KNOCKBACK = 0;
// Being a bit number and not a mask, 1 stands for the value 2: a hit with the value 3 has both
// effects, and one with 2 is airborne only.
inline constexpr int ATK_EFF_AIRBORNE = 1;
// One past the last bit number, so an array of this length has a place for each effect.
inline constexpr int ATK_EFF_END = 2;

// Sign-in and lobby
inline constexpr const char* LOGIN_TYPE = "LOGIN_TYPE";
inline constexpr int LOGIN_TYPE_NONE = 0;
inline constexpr int LOGIN_TYPE_GUEST = 1;
inline constexpr int LOGIN_TYPE_GOOGLE = 2;
inline constexpr int EVENT_POPUP_COUNT = 1;

// Stored preferences
inline constexpr const char* PREF_LANGUAGE = "Language";
// Saved values are found by these exact strings; after a rename, what a player had stored would no
// longer be read.
inline constexpr const char* PREF_SOUND = "Sound";
inline constexpr const char* PREF_BGM_SOUND = "BgmSound";
inline constexpr const char* PREF_EFFECT_SOUND = "EffectSound";

/// The string key of a plain OK button.
inline constexpr int STRING_OK = 62;

}  // namespace wl::ComType
