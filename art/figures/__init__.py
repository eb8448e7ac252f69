"""The heroines, the enemies, the rig they share and its clips."""
