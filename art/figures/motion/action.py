"""What a heroine does in a run: running, jumping, landing, hanging and dying."""

from math import cos, tau

from scipy.interpolate import CubicSpline

from figures.motion.clip import Clip
from figures.motion.pose import aim, arm, arms, foot, head, hips, leg, legs, reach, torso, tumble

RUN_WIND = 1.7
RUN_KEYS = 16
# An ankle's (forward, height, pitch) through a stride that starts as the foot strikes.
STRIDE = CubicSpline(
    [0, 0.08, 0.18, 0.3, 0.45, 0.6, 0.75, 0.88, 1],
    [(0.33, 0.11, -8), (-0.02, 0.09, 2), (-0.42, 0.19, 48), (-0.66, 0.42, 100), (-0.48, 0.66, 135),
     (-0.1, 0.58, 95), (0.33, 0.46, 35), (0.53, 0.28, -5), (0.33, 0.11, -8)],
    bc_type="periodic",
)


def running(phase):
    """The sprint, whose left foot strikes at a quarter of the cycle and right foot at three quarters."""
    drive = cos(tau * (phase - 0.08))  # 1 with the left knee forward
    bounce = cos(2 * tau * (phase - 0.07))
    pose = hips(0, 0.03, -0.06 + 0.045 * bounce, (19, 11 * drive, 0)) | torso(11 - 3 * bounce, -30 * drive)
    pose |= head(-21 + 2 * bounce, 17 * drive)
    for side, offset, swing in (("L", 0.25, -drive), ("R", 0.75, drive)):
        forward, height, pitch = STRIDE((phase - offset) % 1)
        pose |= foot(side, 0.07, forward, height, pitch, 0) | {"knee" + side: (0, 1, forward * 0.8)}
        pose |= arm(side, 10 + (50 if side == "R" else 64) * swing, 18, 92 + 10 * swing, 8 + 10 * swing)
    return pose


READY = (hips(0, 0, -0.05, (4, 22, 0)) | torso(3, -8) | head(-3, -13) | foot("L", 0.11, 0.2, splay=-5)
         | foot("R", 0.15, -0.2, splay=35) | arm("R", 14, 16, 122, 0, (8, 0, 0)) | arm("L", 0, 16, 35, 15))
LEAP = (hips(tilt=(8, 0, 0)) | torso(2, -18) | head(-12, 15) | leg("L", 78, 105) | leg("R", -24, 18, point=50)
        | arm("R", 62, 14, 70) | arm("L", -58, 22, 40))
SOAR = (hips(tilt=(6, 0, 0)) | torso(14, -10) | head(-14, 8) | leg("L", 100, 125) | leg("R", 18, 118, point=40)
        | arm("R", 55, 30, 50) | arm("L", -40, 55, 35))
DROP = (torso(14) | head(-2) | leg("L", 48, 42, point=5) | leg("R", 6, 72) | arm("R", 62, 40, 40)
        | arm("L", -70, 50, 30))
TUCK = torso(58) | head(28) | legs(122, 142, 8, 40) | arms(48, 18, 72, 25)
TOUCH = (hips(0, 0, -0.07, (8, 0, 0)) | torso(8) | head(-4) | foot("L", 0.1, 0.26) | foot("R", 0.1, -0.18, 0.22, 45)
         | arm("R", 42, 42, 40) | arm("L", -15, 55, 30))
ON_BACK = (torso(-4) | head(-4, 35) | leg("L", 26, 52, 8) | leg("R", 0, 6, 10) | arm("L", -6, 115, 35, -80)
           | arm("R", -8, 48, 15, -70))
ON_FRONT = (torso(-4) | head(-8, 70) | leg("L", 2, 8, 6, 60) | leg("R", 4, 20, 16, 60) | arm("L", 6, 25, 15, 80)
            | arm("R", 6, 100, 75, -85))
FLUNG = torso(28) | head(22) | leg("L", 48, 45) | leg("R", 22, 25) | arms(85, 28, 25)
ARCHED = torso(-34) | head(-28) | leg("L", -8, 45) | leg("R", 14, 25) | arms(-35, 55, 35)


def _take_off(name, lean):
    crouch = running(0.82) | hips(0, 0.03, -0.17, (20, 0, 0))
    bank = tumble(4, -lean * 18, -lean * 20)
    return Clip(name, 0.3, {0: crouch, 0.55: LEAP | bank, 1: LEAP | leg("R", -20, 50) | bank}, wind=RUN_WIND)


def _flip(name, turns, middle):
    keys = {0: LEAP, 0.24: middle | tumble(65 * turns, shift=(0, 0, 0.1)),
            0.62: middle | tumble(270 * turns, shift=(0, 0, 0.15)),
            0.86: DROP | tumble(352 * turns), 1: DROP | tumble(360 * turns)}
    return Clip(name, 0.8, keys, wind=1)


def _mid_air():
    splits = (torso(-30) | head(-25) | leg("L", 62, 8, point=55) | leg("R", -42, 25, point=55)
              | arm("L", 120, 40, 10) | arm("R", -50, 40, 10))
    dive = torso(-16) | head(-38) | leg("L", -6, 8, point=60) | leg("R", -8, 38, point=60) | arms(160, 10, 8)
    return [
        Clip("JumpMiddleStandard", 0.6, {0: LEAP, 0.2: LEAP, 0.55: SOAR, 1: DROP}, wind=RUN_WIND),
        _flip("JumpMiddleRollBack", -1, TUCK),
        _flip("JumpMiddleRollForward", 1, TUCK),
        _flip("JumpMiddleExpandedFlip", -1, splits),
        Clip("JumpMiddleForwardDive", 0.9, {0: LEAP, 0.22: dive | tumble(62), 0.5: dive | tumble(108),
                                            0.72: TUCK | tumble(245), 0.92: DROP | tumble(352),
                                            1: DROP | tumble(360)}, wind=1),
    ]


def _slide(name, front, back, twist):
    low = (hips(0, 0, -0.6, (-36, twist, 0)) | torso(16, -twist / 2) | head(16, -twist / 2)
           | foot(front, 0.08, 0.74, 0.1, -35) | foot(back, 0.15, 0.12, 0.13, 35, 35)
           | arm(back, -62, 32, 12) | arm(front, 45, 28, 55))
    keys = {0: TOUCH, 0.22: low, 0.52: low | torso(24, -twist / 2), 0.8: running(0.85), 1: running(0)}
    return Clip(name, 0.7, keys, wind=RUN_WIND)


def _landings():
    squash = (hips(0, 0, -0.3, (24, 0, 0)) | torso(18) | head(-26) | foot("L", 0.1, 0.14)
              | foot("R", 0.1, -0.26, 0.17, 45) | arm("R", 35, 28, 60) | arm("L", -30, 32, 55))
    slam = (squash | hips(0, -0.04, -0.56, (42, 0, 0)) | torso(30, 14) | head(-25) | foot("L", 0.16, 0.2)
            | foot("R", 0.1, -0.42, 0.17, 65) | arm("L", 72, 8, 8) | arm("R", -45, 50, 15))
    roll = {0: TOUCH, 0.14: squash | arms(85, 15, 30) | tumble(25, grounded=1),
            0.3: TUCK | tumble(115, grounded=1), 0.56: TUCK | tumble(280, grounded=1),
            0.76: squash | tumble(360, grounded=1), 1: running(0) | tumble(360)}
    return [
        Clip("LandStandard", 0.3, {0: TOUCH, 0.33: squash, 1: running(0.42)}, wind=RUN_WIND),
        Clip("LandHeavy", 0.5, {0: TOUCH, 0.2: slam, 0.5: slam | head(-50), 1: running(0.42)}, wind=1),
        _slide("LandSlideLeft", "L", "R", 28),
        _slide("LandSlideRight", "R", "L", -28),
        Clip("LandForwardRoll", 0.6, roll, wind=1),
    ]


def fall(name, length, start, struck, falling, lying, pitch, yaw=0, travel=0.0, height=0.0):
    """A death: struck, toppling through `pitch` and `yaw`, one bounce, and lying still."""
    def stage(turned, moved, lift):
        return tumble(pitch * turned, yaw * moved, shift=(0, travel * moved, lift), grounded=1)

    rebound = lying | (torso(16) | leg("R", 32, 25) if lying is ON_BACK else torso(-16) | leg("L", -8, 75))
    return Clip(name, length, {0: start | stage(0, 0, 0), 0.13: struck | stage(0.1, 0.15, height * 0.4),
                               0.38: falling | stage(0.55, 0.6, height), 0.6: lying | stage(1, 0.92, 0),
                               0.7: rebound | stage(1, 0.98, 0.05), 0.84: lying | stage(1, 1, 0),
                               1: lying | stage(1, 1, 0)})


def _deaths():
    buckled = torso(-16) | head(-20) | leg("L", 45, 95) | leg("R", 25, 70) | arms(50, 40, 40)
    reaching = torso(-12) | head(-25) | leg("L", -10, 60) | leg("R", 10, 30) | arms(125, 30, 30)
    return [
        fall("DeathBack", 1.0, running(0), FLUNG, FLUNG | arms(120, 45, 25), ON_BACK, -90, 0, -0.3, 0.3),
        fall("DeathForward", 1.0, running(0), ARCHED, reaching, ON_FRONT, 90, 0, 0.3, 0.2),
        fall("DeathBackStill", 1.2, READY, ARCHED, buckled, ON_BACK, -90, 0, -0.45),
        fall("DeathObstacle", 1.2, running(0), FLUNG, ARCHED, ON_FRONT, -270, 0, -0.5, 0.7),
    ]


def _hang():
    def hanging(sway):
        return (torso(-6, 8, 9) | head(-2, -6, -2) | reach("L", (-0.24, 0.03, 1.925), (1, 0.6, 0))
                | arm("R", 38, 18, 45) | aim(12) | leg("L", 42 + 8 * sway, 78 + 6 * sway, point=45)
                | leg("R", -6 + 9 * sway, 22 - 8 * sway, point=50) | tumble(9 - 2 * sway))

    return Clip("Hang", 1.6, {0: hanging(-1), 0.5: hanging(1)}, loop=True, wind=RUN_WIND, flowing=True)


def clips():
    """The clips of the run."""
    inhale = READY | hips(0, 0, -0.07, (5, 22, 0)) | torso(6, -8) | head(-6, -13) | arm("L", 3, 18, 40, 15)
    trip = running(0.3) | torso(42) | head(-35) | arm("L", 95, 40, 20) | arm("R", -50, 55, 20)
    stride = {step / RUN_KEYS: running(step / RUN_KEYS) for step in range(RUN_KEYS)}
    return [
        Clip("Idle", 2.0, {0: READY, 0.5: inhale}, loop=True, flowing=True),
        Clip("Run", 0.8, stride, loop=True, wind=RUN_WIND, flowing=True),
        _take_off("JumpIntoRight", -1),
        _take_off("JumpInto", 0),
        _take_off("JumpIntoLeft", 1),
        *_mid_air(),
        *_landings(),
        *_deaths(),
        _hang(),
        Clip("ObstacleHit", 0.5, {0: running(0.2), 0.35: trip, 1: running(0.8)}, wind=1),
    ]
