#!/usr/bin/env python3
"""orca-in-session.py ORCA_ARGUMENTS...

Starts Orca as its own launcher (/usr/bin/orca) does, for this session
alone. The launcher refuses to start while any other Orca of the same user
runs, on any display: it counts processes by name. Test runs side by side
each have a display and a session of their own, so here Orca neither
looks for other Orca processes nor takes the name they look for.
"""

import importlib.machinery
import importlib.util
import sys

sys.path.pop(0)  # this folder: Orca's modules come from the system
loader = importlib.machinery.SourceFileLoader("orca_launcher", "/usr/bin/orca")
spec = importlib.util.spec_from_loader("orca_launcher", loader)
launcher = importlib.util.module_from_spec(spec)
loader.exec_module(launcher)
launcher.otherOrcas = lambda: []
launcher.setProcessName = lambda name: None
sys.argv[0] = "orca"
sys.exit(launcher.main())
