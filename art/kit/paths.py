"""Where made files go, and which of them the command line asks for."""

import os
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
CONTENT = ROOT / "content"
MODELS = CONTENT / "models"
PICTURES = CONTENT / "pictures"
MATERIALS = CONTENT / "records" / "Materials"
PREVIEWS = Path(os.environ.get("OSTRA_PREVIEWS", Path(tempfile.gettempdir()) / "ostra-previews"))


def prepared(path):
    """Makes the folder that `path` lies in and returns the path as text."""
    Path(path).parent.mkdir(parents=True, exist_ok=True)
    return str(path)


def arguments():
    """The words that were handed to a maker running inside Blender."""
    return sys.argv[sys.argv.index("--") + 1 :] if "--" in sys.argv else []


def wanted(name):
    """Whether the command line names a part of `name`, or names nothing."""
    return not arguments() or any(word in name for word in arguments())
