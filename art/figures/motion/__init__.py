"""The clips of the humanoid rig, and the posing they are written in."""

from figures.motion import action, enemy, menu


def all_clips():
    """Every clip of the rig."""
    return action.clips() + menu.clips() + enemy.clips()
