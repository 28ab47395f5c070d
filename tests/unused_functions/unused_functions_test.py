#!/usr/bin/env python3
"""scripts/unused-functions on a small program of its own: a planted function that only its test
calls, and a header nothing includes, are named; a used function, an inline one and a template
are not; the allow-list silences a finding only with a reason, and a line naming a function that
is used again is named; the list of functions not yet taken out needs no reasons (a listed
function that is used is named, without failing: unity batches keep a few); a dropped function of an object outside the product's folders is not named; a base class's deleting destructor, dropped with a vtable nothing uses, is not named
while the destructor itself runs.

    unused_functions_test.py <unused-functions> <compiler> <linker folder> <work folder>
"""
import shutil
import subprocess
import sys
from pathlib import Path

FILES = {
    "app/shelf.h": "#pragma once\nint shelfSize();\nint plantedUnused(int);\n"
                   "inline int inlineHelper(int v) { return v + 1; }\n"
                   "template<class T> T twice(T v) { return v + v; }\n",
    "app/shelf.cpp": '#include "shelf.h"\nint shelfSize() { return twice(inlineHelper(2)); }\n'
                     "int plantedUnused(int v) { return v * 3; }\n",
    # A class made only as a base: its destructor runs for every square.
    "app/shapes.h": "#pragma once\nstruct Shape {\n    virtual ~Shape();\n    virtual int sides() const = 0;\n};\n"
                    "struct Square final : Shape {\n    int sides() const override { return 4; }\n};\n",
    "app/shapes.cpp": '#include "shapes.h"\nShape::~Shape() = default;\n',
    "app/main.cpp": '#include "shapes.h"\n#include "shelf.h"\n'
                    "int main() { Shape *shape = new Square; const int n = shape->sides() + shelfSize(); delete shape; return n; }\n",
    "app/forgotten.h": "#pragma once\nint forgotten();\n",
    "outside/helper.cpp": "int outsideUnused() { return 4; }\n",
}


def build(script, compiler, linker, root):
    shutil.rmtree(root, ignore_errors=True)
    for name, text in FILES.items():
        path = root / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)
    objects = []
    for source in ("app/shelf.cpp", "app/shapes.cpp", "app/main.cpp", "outside/helper.cpp"):
        obj = root / "objects" / (source + ".o")
        obj.parent.mkdir(parents=True, exist_ok=True)
        subprocess.run([compiler, "-O1", "-ffunction-sections", "-c", str(root / source), "-o", str(obj)], check=True)
        objects.append(str(obj))
    use_lld = [f"-B{linker}/", "-fuse-ld=lld"] if (linker / "ld.lld").exists() else []
    record = root / "removed.txt"
    link = [sys.executable, script, "link", str(record), "--", compiler, *use_lld, "-Wl,--gc-sections",
            "-Wl,--print-gc-sections", *objects, "-o", str(root / "program")]
    subprocess.run(link, check=True, capture_output=True)
    return record


def check(script, root, record, allowed=None, pending=None):
    command = [sys.executable, script, "check", str(record), "--objects", str(root / "objects" / "app"),
               "--headers", str(root / "app")]
    if allowed is not None:
        (root / "allowed.txt").write_text(allowed)
        command += ["--allowed", str(root / "allowed.txt")]
    if pending is not None:
        (root / "pending.txt").write_text(pending)
        command += ["--pending", str(root / "pending.txt")]
    done = subprocess.run(command, capture_output=True, text=True)
    return done.returncode, done.stdout


def main():
    script, compiler, linker, root = sys.argv[1], sys.argv[2], Path(sys.argv[3]), Path(sys.argv[4])
    record = build(script, compiler, linker, root)
    failures = []

    def expect(what, condition, output):
        if not condition:
            failures.append(f"{what}:\n{output}")

    code, output = check(script, root, record)
    expect("the planted function fails the check", code == 1 and "plantedUnused(int)" in output, output)
    expect("the unincluded header is named", "header no product file includes: app/forgotten.h" in output, output)
    for kept in ("shelfSize", "inlineHelper", "twice", "main", "outsideUnused", "shelf.h"):
        expect(f"{kept} is not named", kept not in output.replace("plantedUnused", ""), output)

    code, output = check(script, root, record, "plantedUnused(int) # kept for the next release\n"
                                               "app/forgotten.h # read by the packaging\n")
    expect("allowed with reasons, the check passes", code == 0, output)

    code, output = check(script, root, record, "plantedUnused(int)\napp/forgotten.h # read by the packaging\n")
    expect("an allowance without a reason fails", code == 1 and "no reason given" in output, output)

    code, output = check(script, root, record, "plantedUnused(int) # kept\napp/forgotten.h # kept\n"
                                               "shelfSize() # kept\n")
    expect("an allowance for a used function is named", "'shelfSize()' is used in this build" in output, output)

    code, output = check(script, root, record, "app/forgotten.h # kept\n", "plantedUnused(int)\n")
    expect("a pending function needs no reason", code == 0, output)

    code, output = check(script, root, record, "app/forgotten.h # kept\n", "plantedUnused(int)\nshelfSize()\n")
    expect("a pending function the program uses is named without failing",
           code == 0 and "'shelfSize()' is used in this build" in output, output)

    # Sections a link drops where a vtable goes unused, added to the record as the linker names them.
    shapes = (root / "objects" / "app" / "shapes.cpp.o").resolve()

    def record_dropping(*sections):
        extra = root / "removed-more.txt"
        extra.write_text(record.read_text() + "".join(f"removing unused section {shapes}:({section})\n" for section in sections))
        return extra

    code, output = check(script, root, record_dropping(".text._ZN5ShapeD0Ev"), "app/forgotten.h # kept\n", "plantedUnused(int)\n")
    expect("a base's deleting destructor dropped with its vtable is not named while the destructor runs",
           code == 0 and "Shape" not in output, output)
    code, output = check(script, root, record_dropping(".text._ZN5ShapeD0Ev", ".text._ZN5ShapeD2Ev"), "app/forgotten.h # kept\n",
                         "plantedUnused(int)\n")
    expect("a destructor dropped whole is named", code == 1 and "Shape::~Shape()" in output, output)

    for failure in failures:
        print("FAILED:", failure)
    print(f"unused_functions_test: {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
