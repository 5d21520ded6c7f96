"""Draws the pictures into assets/: all of them, or the sheets and loose images named as arguments.

Each package in this folder lists what it makes in `OUTPUTS` (see outputs.py).
"""

import importlib
import pkgutil
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
ASSETS = HERE.parent.parent / "assets"


def all_outputs():
    packages = [module.name for module in pkgutil.iter_modules([str(HERE)]) if module.ispkg]
    return [output for package in packages for output in importlib.import_module(package).OUTPUTS]


def main(names):
    outputs = all_outputs()
    known = {output.name for output in outputs}
    if unknown := set(names) - known:
        sys.exit(f"No picture is called {', '.join(sorted(unknown))}. There are: {', '.join(sorted(known))}.")
    for output in outputs:
        if not names or output.name in names:
            print(output.stem, flush=True)
            output.write(ASSETS)


if __name__ == "__main__":
    main(sys.argv[1:])
