/*
 * Gathers constants that the game shares, together with small helpers and one switch that can
 * change at run time. An absent value is marked by a sentinel of the same type instead of an
 * optional, and each IsValid function is a single comparison with its sentinel, so code that
 * stores one must be read by code that checks for it. ParseEnum hands the table of its enum to a
 * private function that is not a template, which keeps the lookup itself out of the header.
 */
#pragma once

#include "engine/Engine.h"

namespace GameDefines {

/// Game-wide constants: physics layers, sound groups, and the sentinels that mark an absent value.
class GlobalDefines {
public:
    // The layers run from 9 to 25 without a gap or a repeat. Two constants with the same number
    // would be one layer to whatever compares them, so a new one needs a number of its own.
    static constexpr int LAYER_RUNNABLESURFACE = 9;
    static constexpr int LAYER_RUNNABLESURFACEOBSTACLE = 10;
    static constexpr int LAYER_PLAYER = 11;
    static constexpr int LAYER_WORLDCOLLIDABLE = 12;
    static constexpr int LAYER_COLLECTABLE = 13;
    static constexpr int LAYER_DESTROYEDRIGIDBODY = 14;
    static constexpr int LAYER_DESTRUCTABLE = 15;
    static constexpr int LAYER_ANIMATION = 16;
    static constexpr int LAYER_ENEMY = 17;
    static constexpr int LAYER_CHASER = 18;
    static constexpr int LAYER_DEATHHAZARD = 19;
    static constexpr int LAYER_MISSILE = 20;
    static constexpr int LAYER_PLAYER_UI = 21;
    static constexpr int LAYER_DYNAMIC_OBJECT_TRIGGER = 22;
    static constexpr int LAYER_BOUNCER = 23;
    static constexpr int LAYER_DRONE = 24;
    static constexpr int LAYER_PLAYEREVENTTRIGGER = 25;

    // These names and those of the sound groups are plain character pointers. Comparing two of
    // them with == compares addresses, so at least one side should be a string or a string_view to
    // compare the text.
    static constexpr const char* MUSICGROUP_MENU = "MENU";
    static constexpr const char* MUSICGROUP_GAME = "GAME";

    // Sound groups: the heroine and her guns.
    static constexpr const char* SOUNDGROUP_RUN_METAL = "RUN_ON_METAL";
    static constexpr const char* SOUNDGROUP_RUN_CONCRETE = "RUN_ON_CONCRETE";
    static constexpr const char* SOUNDGROUP_RUN_WOOD = "RUN_ON_WOOD";
    static constexpr const char* SOUNDGROUP_RUN_PLASTIC = "RUN_ON_PLASTIC";
    // Landing has the same four surfaces as running: metal, concrete, wood and plastic. A further
    // surface needs an entry in both sets, and one among the bullet hits below.
    static constexpr const char* SOUNDGROUP_LAND_METAL = "LAND_ON_METAL";
    static constexpr const char* SOUNDGROUP_LAND_CONCRETE = "LAND_ON_CONCRETE";
    static constexpr const char* SOUNDGROUP_LAND_WOOD = "LAND_ON_WOOD";
    static constexpr const char* SOUNDGROUP_LAND_PLASTIC = "LAND_ON_PLASTIC";
    // The four surfaces again, and the enemy as a fifth target, which has no counterpart among the
    // running and landing groups.
    static constexpr const char* SOUNDGROUP_BULLET_HIT_CONCRETE = "BULLET_HIT_CONCRETE";
    static constexpr const char* SOUNDGROUP_BULLET_HIT_METAL = "BULLET_HIT_METAL";
    static constexpr const char* SOUNDGROUP_BULLET_HIT_ENEMY = "BULLET_HIT_ENEMY";
    static constexpr const char* SOUNDGROUP_BULLET_HIT_WOOD = "BULLET_HIT_WOOD";
    static constexpr const char* SOUNDGROUP_BULLET_HIT_PLASTIC = "BULLET_HIT_PLASTIC";
    static constexpr const char* SOUNDGROUP_FIRE_ASSAULT_RIFLE = "FIRE_ASSAULT_RIFLE";
    static constexpr const char* SOUNDGROUP_FIRE_PISTOL = "FIRE_PISTOL";
    static constexpr const char* SOUNDGROUP_FIRE_REVOLVER = "FIRE_REVOLVER";
    static constexpr const char* SOUNDGROUP_FIRE_SMG = "FIRE_SMG";
    static constexpr const char* SOUNDGROUP_FIRE_SILENCER_WEAK = "FIRE_SILENCER_WEAK";
    static constexpr const char* SOUNDGROUP_FIRE_SILENCER_STRONG = "FIRE_SILENCER_STRONG";

    // Sound groups: the run's world.
    static constexpr const char* SOUNDGROUND_ENEMY_ALERTED = "ENEMY_ALERTED";
    static constexpr const char* SOUNDGROUND_ENEMY_TAKE_HIT = "ENEMY_TAKE_HIT";
    // The constant and its text differ here, as they do for running and landing, so the text
    // cannot be derived from the constant's name. Search for both when renaming a group.
    static constexpr const char* SOUNDGROUP_PIGEON_FLOCK = "PIGEON_FLOCK_SCATTER";
    static constexpr const char* SOUNDGROUP_BOUNCE = "BOUNCE";
    static constexpr const char* SOUNDGROUP_SCREAM = "SCREAM";
    static constexpr const char* SOUNDGROUP_HELICOPTER = "HELICOPTER";
    static constexpr const char* SOUNDGROUP_JUMP = "JUMP";
    static constexpr const char* SOUNDGROUP_TAKE_HIT = "TAKE_HIT";
    static constexpr const char* SOUNDGROUP_MISSILE_ENGINE = "MISSILE_ENGINE";
    static constexpr const char* SOUNDGROUP_CAR_BRAKES = "CAR_BRAKES";
    static constexpr const char* SOUNDGROUP_CAR_HORN = "CAR_HORN";
    static constexpr const char* SOUNDGROUP_CAR_MOVING = "CAR_MOVING";
    static constexpr const char* SOUNDGROUP_TRUCK_BRAKES = "TRUCK_BRAKES";
    static constexpr const char* SOUNDGROUP_TRUCK_HORN = "TRUCK_HORN";
    static constexpr const char* SOUNDGROUP_TRUCK_MOVING = "TRUCK_MOVING";
    static constexpr const char* SOUNDGROUP_DEVICE_DESTROYED = "DEVICE_DESTROYED";
    static constexpr const char* SOUNDGROUP_DRONE = "DRONE";
    static constexpr const char* SOUNDGROUP_EXPLOSION = "EXPLOSION";
    static constexpr const char* SOUNDGROUP_WHEEL_SPIN = "WHEEL_SPIN";
    static constexpr const char* SOUNDGROUP_POPO_SIREN = "POPO_SIREN";
    static constexpr const char* SOUNDGROUP_PROXIMITY_WARNING = "PROXIMITY_WARNING";
    static constexpr const char* SOUNDGROUP_COLLECT_COIN = "COLLECT_COIN";
    static constexpr const char* SOUNDGROUP_COLLECT_MISSION_ITEM = "COLLECT_MISSION_ITEM";
    static constexpr const char* SOUNDGROUP_COLLECT_CHARACTER_TOKEN = "COLLECT_CHARACTER_TOKEN";
    static constexpr const char* SOUNDGROUP_COLLECT_POWER_UP = "COLLECT_POWER_UP";
    static constexpr const char* SOUNDGROUP_POWER_UP_EXHAUSTED = "POWER_UP_EXHAUSTED";

    // Sound groups: the interface.
    static constexpr const char* SOUNDGROUP_LEVEL_UP = "LEVEL_UP";
    // The numbered groups are separate texts, not one group with an index, so code that goes by a
    // number has to choose among the constants or build the text itself.
    static constexpr const char* SOUNDGROUP_MATCH_1 = "MATCH_1";
    static constexpr const char* SOUNDGROUP_MATCH_2 = "MATCH_2";
    static constexpr const char* SOUNDGROUP_MATCH_3 = "MATCH_3";
    static constexpr const char* SOUNDGROUP_SCORE_TICKER = "SCORE_TICKER";
    static constexpr const char* SOUNDGROUP_CAROUSEL = "CAROUSEL";
    static constexpr const char* SOUNDGROUP_TAB_PRESS = "TAB_PRESS";
    static constexpr const char* SOUNDGROUP_TOGGLE_BUTTON_PRESS = "TOGGLE_BUTTON_PRESS";
    static constexpr const char* SOUNDGROUP_UPGRADE_BUTTON_PRESS = "UPGRADE_BUTTON_PRESS";
    static constexpr const char* SOUNDGROUP_PURCHASE_BUTTON_PRESS = "PURCHASE_BUTTON_PRESS";
    static constexpr const char* SOUNDGROUP_CLAIM_BUTTON_PRESS = "CLAIM_BUTTON_PRESS";
    static constexpr const char* SOUNDGROUP_DEFAULT_BUTTON_PRESS = "DEFAULT_BUTTON_PRESS";
    static constexpr const char* SOUNDGROUP_OPEN_BRIEFCASE = "OPEN_BRIEFCASE";
    static constexpr const char* SOUNDGROUP_REWARD_REVEAL = "REWARD_REVEAL";
    static constexpr const char* SOUNDGROUP_COIN_STREAK = "COIN_STREAK";
    static constexpr const char* SOUNDGROUP_BRIEFCASE_SPIN = "BRIEFCASE_SPIN";
    static constexpr const char* SOUNDGROUP_BRIEFCASE_REVEAL = "BRIEFCASE_REVEAL";
    static constexpr const char* SOUNDGROUP_TROPHYROAD_COMPLETE_ITEM = "TROPHYROAD_COMPLETE_ITEM";
    static constexpr const char* SOUNDGROUP_TROPHYROAD_COMPLETE_RANK = "TROPHYROAD_COMPLETE_RANK";
    static constexpr const char* SOUNDGROUP_TROPHYROAD_TICK_UP = "TROPHYROAD_TICK_UP";
    // Shares the text of the trophy road's group, so whatever looks a sound up by its text cannot
    // tell the two apart, and a change to that text affects both.
    static constexpr const char* SOUNDGROUP_RESULTSCREEN_TICK_UP = SOUNDGROUP_TROPHYROAD_TICK_UP;
    static constexpr const char* SOUNDGROUP_RESULTSCREEN_COUNT_1 = "RESULTSCREEN_COUNT_1";
    static constexpr const char* SOUNDGROUP_RESULTSCREEN_COUNT_2 = "RESULTSCREEN_COUNT_2";
    static constexpr const char* SOUNDGROUP_RESULTSCREEN_COUNT_3 = "RESULTSCREEN_COUNT_3";
    static constexpr const char* SOUNDGROUP_RESULTSCREEN_COUNT_4 = "RESULTSCREEN_COUNT_4";
    static constexpr const char* SOUNDGROUP_ONBOARDING_MOBILE = "ONBOARDING_MOBILE";

    static constexpr int REWARDS_FROM_BRIEFCASE = 2;
    static constexpr const char* SCENE_HQ = "HQ";
    static constexpr const char* DEFAULT_LANGUAGE = "EN";
    static constexpr const char* EMPTY_STRING = "";
    /// What the engine appends to the name of a copy.
    static constexpr const char* OSTRA_PREFAB_SUFFIX = "(Clone)";
    static constexpr int DEBUG_TEXT_HIEGHT = 25;
    // A quarter, a half and three quarters are exact in binary floating point; the thirds below
    // are rounded, so results computed from them are better compared with a tolerance.
    static constexpr float QUARTER = 0.25f;
    static constexpr float HALF = 0.5f;
    static constexpr float THREE_QUARTERS = 0.75f;
    // The float literal matters: 1 / 3 in whole numbers would be 0.
    static constexpr float THIRD = 1.0f / 3;
    static constexpr float TWO_THIRDS = 2.0f / 3;
    // A factor to multiply milliseconds by: 1500 of them become 1.5 seconds.
    static constexpr float SECONDS_MILI_TO_WHOLE = 0.001f;

    // An ordinary text used as a marker. IsValidString compares it exactly, so "invalid" in lower
    // case counts as valid.
    static constexpr const char* INVALID_STRING = "INVALID";
    // An ordinary number within the range of int, so a real quantity that happened to reach it
    // would be taken for absent.
    static constexpr int INVALID_INT = 9898989;
    static constexpr unsigned INVALID_UID = 9898989;
    // Only -1 itself marks an absent ID or index. Other negative numbers pass the checks below, so
    // IsValidIndex(-2) is true, and passing says nothing about the bounds of a container.
    static constexpr int INVALID_ID = -1;
    static constexpr int INVALID_INDEX = -1;
    // A float holds this number exactly, as it is a multiple of 8, the spacing of floats of that
    // size. The exact comparison in IsValidFloat therefore works for a value that was stored and
    // not computed with.
    static constexpr float INVALID_FLOAT = 98989896.0f;
    // The vectors have no check of their own below, so users compare with the constant itself. It
    // is a position that could occur, and moving or scaling it makes it unrecognisable.
    static constexpr Vector2 INVALID_VECTOR_2{9.666f, 9.666f};
    static constexpr Vector3 INVALID_VECTOR_3{9.666f, 9.666f, 9.666f};

    /// True unless the player owns the no-ads feature. Its body stands with the meta-game's features, so that this
    /// library links without them.
    static bool _pAreInterstitialAdsEnabled();
    // Known at compile time, so an if constexpr on it drops the branch for multiplayer altogether.
    static constexpr bool _pProjectHasMpSupport() { return false; }
    // The two overloads work as a property: without an argument the name reads the switch, with
    // one it writes it.
    static bool _pUseLowMemGameplay() { return _useLowMemGameplay; }
    static void _pUseLowMemGameplay(bool value) { _useLowMemGameplay = value; }

    /// Only plain spaces go; other white space stays.
    static std::string RemoveSpaces(std::string text);
    /// Strictly within the tolerance.
    static bool IsApproximately(float a, float b, float tolerance);
    /// The same on each axis, which is not a distance.
    static bool IsApproximately(Vector3 a, Vector3 b, float tolerance);

    // These checks only rule out the sentinel; they do not judge whether a value makes sense
    // otherwise.
    static constexpr bool IsValidString(std::string_view text) { return text != INVALID_STRING; }
    static constexpr bool IsValidInt(int value) { return value != INVALID_INT; }
    static constexpr bool IsValidId(int id) { return id != INVALID_ID; }
    static constexpr bool IsValidIndex(int index) { return index != INVALID_INDEX; }
    // A NaN counts as valid, because it is unequal to everything, the sentinel included.
    static constexpr bool IsValidFloat(float value) { return value != INVALID_FLOAT; }

    /// Ignores case, and gives the zero value for a text that names nothing.
    template <class T>
    static T ParseEnum(std::string_view text) {
        // The cast is sound for what the table yields, and the 0 for an unknown text becomes the
        // enum's zero value. The caller cannot tell that from a text that really names the zero
        // value, so an enum read this way should have a zero that suits as a default.
        return static_cast<T>(ParseEnumValue(EnumTableOf<T>(), text));
    }

private:
    // Works on plain integers, so one compiled body serves every enum, and only the cast back is
    // left to the template.
    static int ParseEnumValue(const EnumTable& table, std::string_view text);

    // Being inline, it is one variable for the whole program although it is defined in a header.
    // It is a plain bool without synchronisation, so reading and writing it belong on the same
    // thread.
    static inline bool _useLowMemGameplay = false;
};

} // namespace GameDefines

using GameDefines::GlobalDefines;
