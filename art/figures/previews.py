"""Sheets for judging figures and clips by eye: `art/make.py figures -- Previews [part of a clip's name]`."""

from figures import staging
from figures.enemies import ENEMIES
from figures.heroines import HEROINES
from figures.motion import action, all_clips, enemy, menu
from figures.motion.clip import apply_pose
from kit import render, sheets
from kit.paths import PREVIEWS, arguments

FOLDER = PREVIEWS / "figures"
STRIP_FRAMES = 10
STRIPS_PER_SHEET = 7
DAYLIGHT = render.Look(sun_direction=(-0.7, -0.5, -0.5))


def _strip(armature, clip):
    frames = clip.skeletons()
    from_front = clip.name.startswith(("Menu", "Victory", "Defeated", "EnemyIdle", "EnemyVictory"))
    render.aim((3.5, 1.3, 8) if from_front else (9, 1.0, 0), (0, 1.02, 0), 14.5)
    last = len(frames) - 1
    for step in range(STRIP_FRAMES):
        apply_pose(armature, frames[round(step * last / (STRIP_FRAMES - (not clip.loop)))])
        yield render.picture(FOLDER / f"{clip.name}{step}.png", (190, 200), DAYLIGHT, samples=2)


def _clip_sheets(words):
    clips = [clip for clip in all_clips() if any(word in clip.name for word in words)]
    pictures = []
    for figure, gun, for_enemies in (("Zarvel", "Pistol1", False), ("Light1", "EnemyRifle", True)):
        armature, _ = staging.stage(figure)
        staging.arm_with(armature, gun)
        for clip in clips:
            if clip.name.startswith("Enemy") == for_enemies:
                pictures += _strip(armature, clip)
    count = STRIP_FRAMES * STRIPS_PER_SHEET
    for first in range(0, len(pictures), count):
        sheets.contact_sheet(PREVIEWS / f"Clips{first // count}.png", pictures[first:first + count], STRIP_FRAMES)


def _turnaround(name, gun, poses):
    armature, _ = staging.stage(name)
    staging.arm_with(armature, gun)
    for index, (pose, camera) in enumerate(zip(poses, ((2.5, 1.3, 6), (6.5, 1.3, -1.5)))):
        staging.hold(armature, pose)
        render.aim(camera, (0, 0.96, 0.1), 18)
        yield render.picture(FOLDER / f"{name}{index}.png", (320, 440), DAYLIGHT, samples=4)


def make():
    """Writes strips of the clips that the command line names, or else every figure from two sides."""
    words = [word for word in arguments() if word != "Previews"]
    if words:
        _clip_sheets(words)
        return
    pictures = []
    for name in ENEMIES:
        pictures += _turnaround(name, "EnemyRifle", (enemy.GUARD, enemy.RIFLE_AIM))
    for name in HEROINES:
        pictures += _turnaround(name, "Rifle2", (menu.POISED, action.running(0.6)))
    sheets.contact_sheet(PREVIEWS / "Figures.png", pictures, 8)
