#pragma once
// What the layout check's screens share: a screen as a role opens it, the rules the check reads
// the shop's window by, and the list of findings known and not yet mended.
#include "tests/support/layout_check.h"

#include <QString>

#include <any>
#include <functional>
#include <ostream>
#include <set>

namespace oz::test {

class ShopWindow;

struct Screen {
    const char *name; // the test's name
    QString route;
    QString view;     // a workspace view of the route's page, or none
    QString role;     // who opens it; none before sign-in
    std::function<std::any()> argument = [] { return std::any(); };
};

void PrintTo(const Screen &screen, std::ostream *out);

inline const QString kAdminRole = QStringLiteral("admin");
inline const QString kProductionRole = QStringLiteral("production-head");

// The ellipsis labels, the toast cards and the overlay's dialogs and sheets of the program's
// window, and its navigator as the view that must keep 1280 x 720.
[[nodiscard]] LayoutRules shopRules(const ShopWindow &window);

// The key of `screen` in known_findings.txt: its route, and "#" and the view for a view of the shell.
[[nodiscard]] QString screenKey(const Screen &screen);

// Fails on each finding of `key` that known_findings.txt does not hold, and on each line of
// `key` it holds that was not found.
void expectOnlyKnownFindings(const QString &key, const std::set<LayoutFinding> &found);

// Reads the window as it is now into `found` and writes its picture to snapshots/layout/; a
// window wider than it was asked to be is found as "holds-window-wide".
void inspectAndSnapshot(ShopWindow &window, const QString &picture, std::set<LayoutFinding> &found);

} // namespace oz::test
