#!/usr/bin/env python3
"""Fails when the program named links an Allegro library or has any of its
symbols: the editing operations must build and run without it."""
import subprocess
import sys

program = sys.argv[1]
needed = subprocess.run(["readelf", "-d", program], capture_output=True, text=True, check=True).stdout
symbols = subprocess.run(["nm", "-C", program], capture_output=True, text=True, check=True).stdout
faults = [line for line in needed.splitlines() if "NEEDED" in line and "alleg" in line.lower()]
faults += [line for line in symbols.splitlines() if line.split()[-1] in ("install_allegro", "allegro_exit", "key")]
for line in faults:
    print("FAULT", line.strip())
print("%s: %s" % (program, "links Allegro" if faults else "no Allegro library or symbol"))
sys.exit(1 if faults else 0)
