#!/usr/bin/env python3
"""scripts/check-look-tokens on small trees of its own: a view that takes its look from tokens
passes, and so do literals in token and palette files, in comments and outside the UI; a literal
planted in a view (each kind in its own row) is named with its line; a listed file passes at its
count and fails above it, below it, and once it is gone.

    check_look_tokens_test.py <check-look-tokens> <work folder>
"""
import shutil
import subprocess
import sys
from pathlib import Path

CLEAN_VIEW = """#include "components/card.h"
// A card in the kit's look: 0xFF2563EB only in this comment, setSpacing(8) too.
void Card::build()
{
    layout->setContentsMargins(space::k16, space::k12, space::k16, space::k12);
    layout->setSpacing(space::k8);
    column->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    painter.fillRect(rect(), m_theme(colours::kSurface));
    label->setFont(type::body());
    const QColor colour = QColor::fromRgba(colours::ac::kInk[0]);
}
"""

PLANTED = [
    ("argb_literal", "    painter.fillRect(rect(), QColor::fromRgba(0xFF0F172A));\n"),
    ("hex_text", '    label->setStyleSheet(QStringLiteral("color: #0F172A;"));\n'),
    ("from_rgb", "    const QColor ink = QColor::fromRgb(15, 23, 42);\n"),
    ("type_size", "    label->setFont(AppFonts::ui(13, 600));\n"),
    ("accounting_type_size", "    label->setFont(acFont(12.5));\n"),
    ("margins", "    layout->setContentsMargins(20, 18, 20, 18);\n"),
    ("margins_value", "    const QMargins room(0, 12, 0, 0);\n"),
    ("spacing", "    layout->setSpacing(6);\n"),
    ("added_spacing", "    layout->addSpacing(10);\n"),
    ("builder_spacing", "    Row{Spacing{12}, icon, title}.attachTo(this);\n"),
]


def write(root, files):
    shutil.rmtree(root, ignore_errors=True)
    for name, text in files.items():
        path = root / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)


def run(script, root, *extra):
    done = subprocess.run([sys.executable, script, str(root), *map(str, extra)], capture_output=True, text=True)
    return done.returncode, done.stdout


def planted(line):
    return CLEAN_VIEW.replace("{\n", "{\n" + line, 1)


def main():
    script, work = sys.argv[1], Path(sys.argv[2])
    failures = []
    app = work / "app"

    clean = {
        "components/card.cpp": CLEAN_VIEW,
        "core/theme/theme_tokens.h": "inline constexpr QRgb kInk = 0xFF0F172A;\n",
        "core/theme/accounting_tokens.h": "inline constexpr QRgb kInk[2] = {0xFF16202C, 0xFFF1F5F9};\n",
        "accounting/src/ui/pdf/print_palette.cpp": "const QColor ink = QColor::fromRgba(0xFF000000);\n",
        "components/dashboard/dash_theme.cpp": "QColor accent() { return QColor::fromRgb(37, 99, 235); }\n",
        "self_update/update_archive.cpp": "constexpr quint32 kEndOfDirectory = 0x06054b50;\n",
    }
    write(app, clean)
    code, out = run(script, app)
    if code != 0:
        failures.append(f"a tree on tokens was refused:\n{out}")

    for name, line in PLANTED:
        write(app, {**clean, "accounting/src/ui/screens/banking/transfer_dialog.cpp": planted(line)})
        code, out = run(script, app)
        if code == 0 or "accounting/src/ui/screens/banking/transfer_dialog.cpp: 1 literals" not in out or "line 5" not in out:
            failures.append(f"{name}: the planted literal was not named with its line:\n{out}")

    listed = work / "list.txt"
    view = "screens/tasks/task_card.cpp"
    two = planted(PLANTED[0][1] + PLANTED[7][1])
    cases = [
        ("at_its_count", {view: two}, f"{view} 2\n", 0, None),
        ("above_its_count", {view: planted(PLANTED[0][1] + PLANTED[7][1] + PLANTED[3][1])}, f"{view} 2\n", 1, "3 literals of the look, 2 allowed"),
        ("below_its_count", {view: planted(PLANTED[0][1])}, f"{view} 2\n", 1, "lower its line to 1"),
        ("gone", {}, f"{view} 2\n", 1, "take its line out"),
    ]
    for name, files, allow, expected, says in cases:
        write(app, {**clean, **files})
        listed.write_text("# a comment line\n" + allow)
        code, out = run(script, app, listed)
        if code != expected or (says and says not in out):
            failures.append(f"{name}: exit {code}, wanted {expected} saying {says!r}:\n{out}")

    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
