"""The guns of the heroines and the enemies."""
