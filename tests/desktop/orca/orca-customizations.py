# Orca for the suite: each utterance written to the debug file at once, and no speech server.
import orca.debug as _d
try:
    _d.debugFile.reconfigure(line_buffering=True)
except Exception:
    pass
# speech-dispatcher blocks without a sound device; Orca still logs each utterance it would speak.
import orca.settings as _s
_s.speechFactoryModules = []
