#!/usr/bin/env python3
"""orca-in-session.py ORCA_ARGUMENTS...

Starts Orca as its own launcher (/usr/bin/orca) does, for this session
alone. The launcher refuses to start while any other Orca of the same user
runs, on any display: it counts processes by name. Test runs side by side
each have a display and a session of their own, so here Orca neither
looks for other Orca processes nor takes the name they look for.
"""

import sys
import types

LAUNCHER = "/usr/bin/orca"

sys.path.pop(0)  # this folder: Orca's modules come from the system
# The launcher's code, run as a module of its own: its main() is not
# called on loading, so its process checks can be replaced first.
launcher = types.ModuleType("orca_launcher")
launcher.__file__ = LAUNCHER
with open(LAUNCHER, encoding="utf-8") as source:
    exec(compile(source.read(), LAUNCHER, "exec"), launcher.__dict__)
launcher.otherOrcas = lambda: []
launcher.setProcessName = lambda name: None
sys.argv[0] = "orca"
sys.exit(launcher.main())
