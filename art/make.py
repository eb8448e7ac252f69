#!/usr/bin/python3
"""Remakes the files in content/ from the scripts in art/.

    art/make.py                  every area
    art/make.py props cities     the named areas
    art/make.py props -- Coin    what follows "--" is handed to the makers, which then make only those things

An area is a folder with a make.py. One that imports bpy or kit's scene runs inside Blender, any other under the
system's Python. Either way art/ is on the module path, so a maker can import `kit` and its own folder.
"""

import os
import re
import subprocess
import sys
from pathlib import Path

ART = Path(__file__).resolve().parent
SYSTEM_PYTHON = "/usr/bin/python3"
NEEDS_BLENDER = re.compile(r"^(import bpy|from kit import .*\bscene)\b", re.MULTILINE)


def command_for(maker, arguments):
    """The command line that runs one maker."""
    if not NEEDS_BLENDER.search(maker.read_text()):
        return [SYSTEM_PYTHON, str(maker), *arguments]
    options = ["--background", "--factory-startup", "--python-use-system-env", "--python-exit-code", "1"]
    return ["blender", *options, "--python", str(maker), "--", *arguments]


def main(words):
    """Runs the makers that the command line names and returns the exit status."""
    split = words.index("--") if "--" in words else len(words)
    makers = {maker.parent.name: maker for maker in sorted(ART.glob("*/make.py"))}
    areas = words[:split] or list(makers)
    unknown = [area for area in areas if area not in makers]
    if unknown:
        print(f"No such area: {', '.join(unknown)}. There are: {', '.join(makers)}.", file=sys.stderr)
        return 2
    # Blender looks for its Python on the path, and only the system's one has the packages.
    environment = {**os.environ, "PYTHONPATH": str(ART), "PATH": "/usr/bin:" + os.environ["PATH"]}
    for area in areas:
        print(f"Making {area}", flush=True)
        if subprocess.run(command_for(makers[area], words[split + 1 :]), env=environment, check=False).returncode:
            print(f"Making {area} failed.", file=sys.stderr)
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
