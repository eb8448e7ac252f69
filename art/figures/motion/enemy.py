"""What enemies do: loiter, patrol, aim, fall, and gloat."""

from math import cos, sin, tau

from figures.motion.action import ARCHED, FLUNG, ON_BACK, ON_FRONT, fall
from figures.motion.clip import Clip
from figures.motion.pose import aim, arm, arms, foot, head, hips, leg, legs, reach, torso, tumble

CYCLE_KEYS = 12
GUARD = (hips(0, 0, -0.04) | foot("L", 0.15, 0.17, splay=8) | foot("R", 0.16, -0.19, splay=24)
         | arm("L", 2, 20, 24, 15) | arm("R", 4, 22, 62, 12))
PISTOL_AIM = (GUARD | torso(0, -20) | head(4, 18) | reach("R", (0.26, 0.48, 1.43), (0.6, 0, -1)) | aim()
              | arm("L", -8, 24, 55, 25))
RIFLE_AIM = (GUARD | torso(0, 36) | head(8, -34, 8) | reach("R", (0.03, 0.25, 1.33), (1, -0.2, -0.7)) | aim()
             | reach("L", (-0.16, 0.46, 1.35), (0.4, 0, -1), (0, 0, -60)))


def _cycle(name, length, pose_at):
    """A loop sampled from a function of the angle through it."""
    keys = {step / CYCLE_KEYS: GUARD | pose_at(tau * step / CYCLE_KEYS) for step in range(CYCLE_KEYS)}
    return Clip(name, length, keys, loop=True, flowing=True)


def _gesture(name, length, *poses):
    """A loop from the guard stance through some poses and back."""
    keys = {0.25 + 0.5 * index / (len(poses) - 1): GUARD | pose for index, pose in enumerate(poses)}
    return Clip(name, length, {0: GUARD, 0.08: GUARD} | keys | {0.94: GUARD}, loop=True)


def _idles():
    fan = [head(-12, -10) | arm("L", 48, 25, 118, twist, (0, twist, 0)) for twist in (5, 38) * 3]
    point = [torso(4, 14) | head(0, -12) | arm("L", 78, 10, bend, 0, (0, 0, -70)) for bend in (8, 75, 12, 75)]
    behind = [torso(0, -35) | head(0, -50) | arm("L", 20, 85, bend, -85) for bend in (25, 100, 25, 100)]
    stretch = [torso(-14, 0, roll) | head(-15) | arms(165, 14, 22) for roll in (0, -18, 18)]
    slump = [torso(24) | head(26, yaw) | arms(20, 14, 10) for yaw in (0, -22, 22, 0)]
    return [
        _gesture("EnemyIdleFan", 2.6, *fan),
        _gesture("EnemyIdleNeckStretch", 3.2, head(0, 0, 28), head(26), head(0, 0, -28), head(-22)),
        _gesture("EnemyIdleGesture", 2.6, *point),
        _gesture("EnemyIdleGestureBehind", 2.8, *behind),
        _gesture("EnemyIdleArmStretch", 3.4, *stretch),
        _gesture("EnemyIdleDefeated", 3.4, *slump),
    ]


def _jog(name, length, right, forward):
    """A jog whose feet travel `right` and `forward` from the middle of a step."""
    def pose_at(angle):
        pose = hips(0, 0, -0.09 + 0.03 * cos(2 * angle), (14 * forward, 0, 14 * right))
        pose |= torso(6, -20 * forward * cos(angle)) | head(-8) | arm("R", 18, 20, 70, 20)
        pose |= arm("L", -80 * forward * cos(angle), 22, 75, 15)
        for side, sign, phase in (("L", -1, angle), ("R", 1, angle + tau / 2)):
            lift = max(0.0, 0.3 - sin(phase)) / 1.3
            out = 0.11 + abs(right) * 0.4 + sign * right * cos(phase)
            pose |= foot(side, out, forward * cos(phase), 0.09 + (0.14 + 0.3 * abs(forward)) * lift, 45 * lift)
        return pose

    return _cycle(name, length, pose_at)


def _kneel(angle):
    return (hips(0, -0.04, -0.48) | torso(6 + 2 * sin(angle)) | head(-4) | foot("L", 0.15, 0.38)
            | foot("R", 0.13, -0.44, 0.18, 75, 0) | arm("L", 32, 16, 55, 35) | arm("R", 18, 20, 70, 15))


def _deaths():
    doubled = torso(48) | head(15) | legs(25, 45) | arms(25, 5, 55, 55)
    on_knees = doubled | legs(40, 105)
    spun = ARCHED | torso(-15, 40)
    spun_back = ARCHED | torso(-15, -40)
    return [
        fall("EnemyDeathDoubleOver", 1.4, GUARD, doubled, on_knees, ON_FRONT, 90, 0, 0.5),
        fall("EnemyDeathFallBack", 1.0, GUARD, ARCHED, FLUNG, ON_BACK, -90, 0, -0.7, 0.1),
        fall("EnemyDeathFlyBack", 1.1, GUARD, FLUNG, FLUNG, ON_BACK, -90, 0, -1.5, 0.55),
        fall("EnemyDeathTwistRight", 1.1, GUARD, spun, spun, ON_FRONT, 90, 170, -0.6, 0.15),
        fall("EnemyDeathTwistLeft", 1.1, GUARD, spun_back, spun_back, ON_FRONT, 90, -170, -0.6, 0.15),
        fall("EnemyDeathBackFlip", 1.2, GUARD, ARCHED, ARCHED | leg("L", 50, 60), ON_FRONT, -270, 0, -1.0, 0.7),
    ]


def _bob(angle, depth=0.05, sway=0.0, tilt=(0, 0, 0)):
    return hips(sway, 0, -0.06 - depth * (1 + cos(2 * angle)), tilt)


def _steps(angle, height, forward=0.0):
    pose = {}
    for side, lift in (("L", max(0.0, sin(angle))), ("R", max(0.0, -sin(angle)))):
        pose |= foot(side, 0.15, forward * lift, 0.09 + height * lift, 20 * lift)
    return pose


def _flap(angle):
    return _bob(angle, 0.07) | torso(15) | head(14 * cos(2 * angle) - 12) | arms(-15, 52 + 32 * cos(2 * angle), 135, 30)


def _swivel(angle):
    return _bob(angle, 0.03, 0, (8, 32 * sin(angle), 0)) | torso(6, -62 * sin(angle)) | arms(15, 38, 85)


def _wave(angle):
    sway = sin(angle)
    return (_bob(angle, 0.02, -0.08 * sway) | torso(-4, 0, 20 * sway) | arm("L", 10, 150 + 24 * sway, 18, -80)
            | arm("R", 10, 150 - 24 * sway, 18, -80))


def _pump(angle):
    return (_bob(angle) | head(-12) | arm("L", 115 + 45 * sin(angle), 20, 60 - 50 * sin(angle))
            | arm("R", 115 - 45 * sin(angle), 20, 60 + 50 * sin(angle)))


def _march(angle):
    return (_bob(angle, 0.025) | _steps(angle, 0.38, 0.2) | arm("L", -50 * sin(angle), 20, 90)
            | arm("R", 50 * sin(angle), 20, 90))


def _laugh(angle):
    shake = sin(3 * angle)
    return (_bob(angle, 0.01) | torso(-8 + 20 * sin(angle) + 5 * shake) | head(-18 + 6 * shake)
            | arm("L", 12, 25, 85, 65) | arm("R", 70, 15, 15))


def _kick(angle):
    return _bob(angle, 0.08) | _steps(angle, 0.35, 0.6) | torso(-6) | arms(68, 22, 105, 80)


def _flex(angle):
    return _bob(angle, 0.03) | torso(-8, 28 * sin(angle)) | head(0, 35 * sin(angle)) | arms(
        0, 85, 95 + 22 * cos(2 * angle), -88)


def _star_jump(angle):
    spread = (1 - cos(angle)) / 2
    return (_bob(angle, 0.03) | tumble(shift=(0, 0, 0.16 * sin(angle) ** 2)) | foot("L", 0.1 + 0.25 * spread)
            | foot("R", 0.1 + 0.25 * spread) | arms(0, 22 + 135 * spread, 14, -60))


def clips():
    """The clips of the enemies."""
    dances = {"Flap": _flap, "Swivel": _swivel, "Wave": _wave, "Pump": _pump, "March": _march, "Laugh": _laugh,
              "Kick": _kick, "Flex": _flex, "StarJump": _star_jump}
    return [
        *_idles(),
        _jog("EnemyRunForward", 0.8, 0, 0.44),
        _jog("EnemyRunBack", 0.8, 0, -0.32),
        _jog("EnemyRunLeft", 0.8, -0.2, 0),
        _jog("EnemyRunRight", 0.8, 0.2, 0),
        _cycle("EnemyKneel", 2.0, _kneel),
        Clip("EnemyAimPistol", 1.0, {0: PISTOL_AIM}, loop=True),
        Clip("EnemyAimRifle", 1.0, {0: RIFLE_AIM}, loop=True),
        *_deaths(),
        *[_cycle("EnemyVictory" + name, 1.0, dance) for name, dance in dances.items()],
    ]
