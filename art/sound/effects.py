"""The sound groups, sorted into kinds that share a loudness."""

from collections import namedtuple
from functools import partial

from sound import action, guns, jingles

# `loudness` is in decibels, and `groups` maps each group's name to the function that makes one variant of it.
Kind = namedtuple("Kind", "loudness variants groups is_loop", defaults=[False])

SURFACES = ("METAL", "CONCRETE", "WOOD", "PLASTIC")


def _for_surfaces(prefix, make):
    return {prefix + surface: partial(make, surface) for surface in SURFACES}


def _numbered(prefix, make, notes):
    return {f"{prefix}{number}": partial(make, note) for number, note in enumerate(notes, 1)}


STEPS = Kind(-23, 4, _for_surfaces("RUN_ON_", action.step))
MOVES = Kind(
    -18, 2, {**_for_surfaces("LAND_ON_", action.landing), "JUMP": action.jump, "PIGEON_FLOCK_SCATTER": action.pigeons}
)
HITS = Kind(-17, 3, {**_for_surfaces("BULLET_HIT_", action.bullet_hit), "BULLET_HIT_ENEMY": action.body_hit})
SHOTS = Kind(-12, 3, {
    "FIRE_PISTOL": guns.pistol,
    "FIRE_REVOLVER": guns.revolver,
    "FIRE_SMG": guns.smg,
    "FIRE_ASSAULT_RIFLE": guns.assault_rifle,
})
SILENCED_SHOTS = Kind(-15, 3, {
    "FIRE_SILENCER_WEAK": guns.silenced_pistol,
    "FIRE_SILENCER_STRONG": guns.silenced_rifle,
})
BLASTS = Kind(-10, 2, {"EXPLOSION": action.explosion, "DEVICE_DESTROYED": action.device_destroyed})
VOICES = Kind(-15, 3, {
    "ENEMY_ALERTED": action.enemy_alerted,
    "ENEMY_TAKE_HIT": partial(action.grunt, 135, (600, 1100, 2450)),
    "TAKE_HIT": partial(action.grunt, 310, (780, 1400, 2900)),
    "SCREAM": action.scream,
})
STREET = Kind(-14, 1, {
    "CAR_BRAKES": partial(action.squeal, 0.9, 1150),
    "TRUCK_BRAKES": action.truck_brakes,
    "CAR_HORN": partial(action.horn, (415, 520), ((0, 0.14), (0.2, 0.4))),
    "TRUCK_HORN": partial(action.horn, (147, 185, 220), ((0, 0.95),)),
    "WHEEL_SPIN": action.wheel_spin,
    "BOUNCE": action.bounce,
    "PROXIMITY_WARNING": action.proximity_warning,
})
MACHINES = Kind(-17, 1, is_loop=True, groups={
    "HELICOPTER": action.helicopter,
    "DRONE": action.drone,
    "MISSILE_ENGINE": action.missile_engine,
    "CAR_MOVING": partial(action.motor, 92, 0.1),
    "TRUCK_MOVING": partial(action.motor, 54, 0.7),
    "POPO_SIREN": action.siren,
})
COINS = Kind(-17, 3, {"COLLECT_COIN": jingles.coin})
REWARDS = Kind(-13, 1, {
    "COIN_STREAK": jingles.coin_streak,
    "COLLECT_MISSION_ITEM": jingles.mission_item,
    "COLLECT_CHARACTER_TOKEN": jingles.character_token,
    "COLLECT_POWER_UP": jingles.power_up,
    "POWER_UP_EXHAUSTED": jingles.power_down,
    "UPGRADE_BUTTON_PRESS": jingles.upgrade,
    "PURCHASE_BUTTON_PRESS": jingles.purchase,
    "CLAIM_BUTTON_PRESS": jingles.claim,
    "OPEN_BRIEFCASE": jingles.open_briefcase,
    "BRIEFCASE_SPIN": jingles.briefcase_spin,
    "REWARD_REVEAL": jingles.reward_reveal,
    "TROPHYROAD_COMPLETE_ITEM": jingles.road_item,
    "ONBOARDING_MOBILE": jingles.phone,
    **_numbered("MATCH_", jingles.match, ("C5 F5", "F5 A5", "A5 C6")),
    **_numbered("RESULTSCREEN_COUNT_", jingles.count, ("F5", "A5", "C6", "F6")),
})
FANFARES = Kind(-11, 1, {
    "LEVEL_UP": partial(jingles.fanfare, "F4:1 A4:1 C5:1 F4+A4+C5+F5:7", 0.3, "F2"),
    "TROPHYROAD_COMPLETE_RANK": partial(
        jingles.fanfare, "D4+F4+Bb4:2 F4+Bb4+D5:1 E4+G4+C5:2 G4+C5+E5:2 F4+A4+C5+F5:10", 0.7, "F2"
    ),
    "BRIEFCASE_REVEAL": jingles.briefcase_reveal,
})
CONTROLS = Kind(-17, 1, {
    "DEFAULT_BUTTON_PRESS": jingles.button,
    "TOGGLE_BUTTON_PRESS": jingles.toggle,
    "TAB_PRESS": jingles.tab,
    "CAROUSEL": jingles.carousel,
})
TICKS = Kind(-22, 1, {"SCORE_TICKER": partial(jingles.tick, "F6"), "TROPHYROAD_TICK_UP": partial(jingles.tick, "C6")})

KINDS = (
    STEPS,
    MOVES,
    HITS,
    SHOTS,
    SILENCED_SHOTS,
    BLASTS,
    VOICES,
    STREET,
    MACHINES,
    COINS,
    REWARDS,
    FANFARES,
    CONTROLS,
    TICKS,
)
