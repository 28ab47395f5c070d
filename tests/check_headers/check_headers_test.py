#!/usr/bin/env python3
"""scripts/check-headers on a small tree of its own: enough headers reach <regex>, and enough
only <optional>, that a set is made for each; one header includes <optional> alone and leans on
the <regex> its neighbours include, and must fail as it would compiled alone, though a set that
would have hidden the fault is made for those neighbours. The header loses that include only
after a first run, so the second run must see that what the first found for it no longer holds.

    check_headers_test.py <check-headers> <compiler> <work folder>
"""
import json
import os
import shutil
import subprocess
import sys
from pathlib import Path

PATTERN_USERS = 8
CHOICE_USERS = 5


def write(path, text):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text)


def make_tree(root, compiler):
    for number in range(PATTERN_USERS):
        write(root / f"app/patterns/pattern_{number}.h",
              "#pragma once\n#include <optional>\n#include <regex>\n\n"
              f"struct Pattern{number} {{\n    std::optional<int> group;\n    std::regex expression;\n}};\n")
    for number in range(CHOICE_USERS):
        write(root / f"app/choices/choice_{number}.h",
              f"#pragma once\n#include <optional>\n\nstruct Choice{number} {{\n    std::optional<int> picked;\n}};\n")
    write(root / "app/choices/leans_on_neighbour.h",
          "#pragma once\n#include <optional>\n#include <regex>\n\n"
          "struct Leaning {\n    std::optional<int> picked;\n    std::regex filter;\n};\n")
    # Reaches <regex> through a header of ours, which is as good as including it.
    write(root / "app/choices/through_a_pattern.h",
          '#pragma once\n#include "app/patterns/pattern_0.h"\n\nstruct Through {\n    std::regex filter;\n};\n')
    build = root / "build"
    build.mkdir()
    flags = ["-std=c++20", f"-I{root}"]
    entries = [{"directory": str(build), "file": str(root / "app/app.cpp"),
                "arguments": [compiler, *flags, "-o", "app/CMakeFiles/fixture.dir/app.cpp.o", "-c", str(root / "app/app.cpp")]}]
    (build / "compile_commands.json").write_text(json.dumps(entries))
    return build


def check(script, root, build, work):
    return subprocess.run([sys.executable, script, str(build)], text=True, capture_output=True,
                          env={**os.environ, "OZ_SOURCE_DIR": str(root), "OZ_JOBS": "2", "CCACHE_DIR": str(work / "ccache")})


def main():
    script, compiler, work = sys.argv[1], sys.argv[2], Path(sys.argv[3])
    shutil.rmtree(work, ignore_errors=True)
    root = work / "tree"
    build = make_tree(root, compiler)
    total = PATTERN_USERS + CHOICE_USERS + 2
    faults = []
    first = check(script, root, build, work)
    if first.returncode != 0 or f"{total} of {total} headers compile on their own" not in first.stdout:
        faults.append("the tree fails before it is broken")
    # Every file that includes it has included a pattern first, so only a check alone shows it.
    leaning = root / "app/choices/leans_on_neighbour.h"
    leaning.write_text(leaning.read_text().replace("#include <regex>\n", ""))
    second = check(script, root, build, work)
    sets = sorted((build / "check-headers/sets").glob("*.h"))
    if second.returncode != 1:
        faults.append(f"exit status {second.returncode}, not 1")
    if f"{total - 1} of {total} headers compile on their own" not in second.stdout:
        faults.append("the summary does not count one failure")
    if "app/choices/leans_on_neighbour.h does not compile on its own" not in second.stderr:
        faults.append("the header that leans on its neighbours' include passed")
    if second.stderr.count("does not compile on its own") > 1:
        faults.append("a header that compiles alone failed")
    if sorted("/regex" in path.read_text() for path in sets) != [False, True]:
        faults.append(f"not one set with <regex> and one without: {[path.read_text() for path in sets]}")
    if list(build.rglob("*.gch")):
        faults.append("precompiled sets were left behind")
    for fault in faults:
        print(f"check_headers_test: {fault}", file=sys.stderr)
    if faults:
        print(first.stdout + first.stderr + second.stdout + second.stderr, file=sys.stderr)
        return 1
    shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
