"""scripts/include-graph on small trees: a clean one passes; each kind of
fault is reported on its own line and fails the run."""
import subprocess
import sys
import tempfile
from pathlib import Path

script = sys.argv[1]
CMAKE = "kzx7_subsystem(low)\nkzx7_subsystem(high kzx7_low)\n"
CLEAN = {
    "CMakeLists.txt": CMAKE,
    "src/low/a.h": "#pragma once\n",
    "src/low/internal/detail.h": "#pragma once\n",
    "src/low/a.cpp": '#include "low/a.h"\n#include "low/internal/detail.h"\n',
    "src/high/b.h": '#pragma once\n#include "low/a.h"\n',
    "tests/low/detail_test.cpp": '#include "low/internal/detail.h"\n',
}
CASES = [
    ("clean", {}, None),
    ("upward arrow", {"src/low/up.cpp": '#include "high/b.h"\n'},
     "src/low/up.cpp: low includes high, which it is not declared to build on"),
    ("library circle", {"src/low/up.cpp": '#include "high/b.h"\n'}, "libraries include each other: high -> low"),
    ("file circle", {"src/high/c.h": "#pragma once\n", "src/high/c.cpp": '#include "high/b.h"\n',
                     "src/high/b.cpp": '#include "high/c.h"\n'},
     "files include each other: src/high/b, src/high/c"),
    ("internal header used outside", {"src/high/b.cpp": '#include "low/internal/detail.h"\n'},
     "src/high/b.cpp: includes low/internal/detail.h, internal to low"),
]

failed = 0
for name, extra, fault in CASES:
    with tempfile.TemporaryDirectory() as top:
        for path, text in {**CLEAN, **extra}.items():
            (Path(top) / path).parent.mkdir(parents=True, exist_ok=True)
            (Path(top) / path).write_text(text)
        run = subprocess.run([sys.executable, script, top], capture_output=True, text=True)
        ok = run.returncode == 0 if fault is None else run.returncode == 1 and f"FAULT {fault}\n" in run.stdout
        if not ok:
            failed += 1
            print(f"{name}: status {run.returncode}, expected {'0' if fault is None else 'FAULT ' + fault}\n"
                  f"{run.stdout}{run.stderr}")
sys.exit(1 if failed else 0)
