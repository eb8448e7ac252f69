"""How a heroine carries herself in the menus and on the results screens."""

from figures.motion.clip import Clip
from figures.motion.pose import aim, arm, arms, foot, head, hips, reach, torso, tumble

HAND_ON_HIP = reach("L", (-0.238, 0.02, 1.115), (1, -0.45, 0), (10, -12, 35))
GUN_RAISED = arm("R", 10, 26, 126, -42, (12, 0, 0))
STANCE = (hips(-0.045, 0, -0.018, (0, 8, 6)) | torso(-4, -10, -11) | head(3, 3, 7) | foot("L", 0.075, -0.02, splay=10)
          | foot("R", 0.19, 0.09, splay=24) | HAND_ON_HIP | arm("R", -2, 17, 20, -25, (-8, 0, 0)))
POISED = STANCE | GUN_RAISED
TRIUMPH = (STANCE | hips(-0.06, 0, -0.025, (0, 10, 9)) | torso(-10, -10, -17) | head(-5, 4, 10) | GUN_RAISED
           | arm("L", 12, 148, 28, -70))


def _idle():
    inhale = POISED | hips(-0.036, 0, -0.012, (0, 7, 5)) | torso(-7, -9, -9) | head(3, 0, 5)
    return Clip("MenuIdle", 3.6, {0: POISED, 0.5: inhale | arm("R", 11, 28, 123, -42, (12, 0, 0))}, loop=True,
                flowing=True)


def _check_gun():
    look = STANCE | torso(2, 0, -8) | head(16, 16, 8)
    keys = {0: POISED, 0.2: look | arm("R", 28, 16, 92, 32, (0, 0, -45)),
            0.42: look | arm("R", 30, 16, 95, 35, (0, 0, -55)),
            0.58: look | head(14, 18, -4) | arm("R", 32, 18, 96, 18, (8, 0, 45)),
            0.78: look | head(14, 18, -6) | arm("R", 32, 18, 98, 18, (8, 0, 55)), 1: POISED}
    return Clip("MenuIdle1", 3.0, keys)


def _take_call():
    listen = POISED | reach("L", (-0.15, 0.07, 1.55), (0.25, 0.8, -1), (0, 15, 0)) | torso(-2, -16, -12)
    keys = {0: POISED, 0.1: POISED | arm("L", 15, 28, 90, 20), 0.24: listen | head(4, -18, -8),
            0.42: listen | head(2, -24, -9), 0.5: listen | head(13, -22, -8), 0.58: listen | head(0, -20, -8),
            0.66: listen | head(11, -18, -8), 0.74: listen | head(0, -10, -4),
            0.88: POISED | arm("L", 10, 28, 85, 25), 1: POISED}
    return Clip("MenuIdle2", 3.4, keys)


def _take_aim():
    def sighting(yaw):
        return (STANCE | hips(-0.02, 0, -0.04, (0, 10, 3)) | torso(-2, yaw - 35, -4) | head(4, 24, 6)
                | arm("R", 88, 25, 6) | aim(0, yaw))

    keys = {0: POISED, 0.18: sighting(52), 0.36: sighting(56), 0.54: sighting(-18), 0.74: sighting(-22), 1: POISED}
    return Clip("MenuIdle3", 3.2, keys)


def _victory():
    crouch = STANCE | hips(0, -0.03, -0.22, (18, 0, 0)) | torso(18) | head(6) | arms(-15, 18, 100)
    jump = (TRIUMPH | foot("R", 0.13, -0.3, 0.42, 90) | foot("L", 0.08, 0, 0.12, 45)
            | tumble(shift=(0, 0, 0.2)) | arm("L", 10, 165, 8, -70))
    landed = TRIUMPH | hips(-0.04, 0, -0.13, (6, 8, 5)) | arm("L", 15, 110, 80, -75)
    exhale = TRIUMPH | torso(-6, -10, -14) | head(-1, 0, 8) | arm("L", 12, 142, 38, -70)
    return [Clip("Victory", 1.4, {0: POISED, 0.18: crouch, 0.4: jump, 0.6: landed, 0.82: TRIUMPH, 1: TRIUMPH}),
            Clip("VictoryLoop", 2.4, {0: TRIUMPH, 0.5: exhale}, loop=True, flowing=True)]


def _defeated():
    def winded(breath):
        return (hips(0, -0.05, -0.47, (12, 0, 0)) | torso(22 - 6 * breath, 6) | head(2 + 3 * breath, -8, 5)
                | foot("L", 0.14, 0.36) | foot("R", 0.11, -0.46, 0.18, 75, 0) | arm("L", 52 - 5 * breath, 18, 68, 55)
                | arm("R", 28 - 6 * breath, 16, 18))

    return Clip("Defeated", 1.8, {0: winded(0), 0.5: winded(1)}, loop=True, flowing=True)


def clips():
    """The clips of the menus."""
    return [_idle(), _check_gun(), _take_call(), _take_aim(), *_victory(), _defeated()]
