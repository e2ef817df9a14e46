"""`kzx7map check` on every fixture level: the exact lines and status each
one is written to give. The fixtures are small descriptions (fixtures/*.desc)
written out as full level files here; NAME.expected holds the output."""

import glob
import os

import map_testing as t

args = t.parse_args()
folder = t.workdir()
for desc in sorted(glob.glob(os.path.join(t.FIXTURES, "*.desc"))):
    name = os.path.basename(desc)[:-5]
    path, status = t.write_fixture(name, folder)
    code, out, err = t.run(args, "check", os.path.basename(path), "--textures", args.textures, cwd=folder)
    with open(os.path.join(t.FIXTURES, name + ".expected")) as f:
        expected = f.read()
    print("$ kzx7map check %s.map\n%s(exit %d)" % (name, out, code))
    t.check(out == expected, "%s: output differs from %s.expected:\n%s" % (name, name, out))
    t.check(code == status, "%s: exit %d, wanted %d" % (name, code, status))
    t.check(err == "", "%s: nothing on stderr, got %r" % (name, err))
    leftovers = [f for f in os.listdir(folder) if not f.endswith(".map")]
    t.check(not leftovers, "%s: check wrote %s" % (name, leftovers))
t.finish("kzx7map fixtures")
