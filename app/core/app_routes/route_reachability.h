#pragma once
// How a user reaches each screen: one row per route of the route table (and per workspace view
// that the menu bar opens), naming the roles and window widths that find a way in and where
// they find it: the program's start, a role's home, the shell's sidebar, top bar or a row menu,
// the menu bar, or a control of another route's page. A row no role reaches says why. The menu
// bar's "Go" menu is built from the rows that name it, so what it offers and what the table
// claims cannot part.
//
//   for (const routes::GoEntry &entry : routes::goEntries(user->role, narrow)) ...
#include <QString>
#include <QStringList>

#include <any>
#include <functional>
#include <vector>

namespace oz::routes {

enum class Place { start, home, sidebar, topBar, rowMenu, menuBar, page };
enum class Widths { any, desktop, phone };

// Roles as the server names them. `everyOther` stands for every role no home rule names
// ("accounts", "delivery", "member" and those the server adds).
struct Roles {
    QStringList named;
    bool everyOther = false;
    bool anyone = false;

    [[nodiscard]] static Roles of(QStringList names) { return {.named = std::move(names)}; }
    [[nodiscard]] static Roles all() { return {.anyone = true}; }
    [[nodiscard]] static Roles others() { return {.everyOther = true}; }
    [[nodiscard]] bool contains(const QString &role) const;
    [[nodiscard]] bool empty() const { return named.isEmpty() && !everyOther && !anyone; }
};

// Widths up to this one are the phone layout's.
inline constexpr int kPhoneMaxWidth = 700;

// One way in: where, for whom, at which widths, and what is clicked there. A way on a page
// names that page's route in `from`; the sidebar, top bar and row menus are the shell's.
struct WayIn {
    Place place = Place::page;
    Roles roles;
    Widths widths = Widths::any;
    QString from;
    QString control;
    // The menu bar's entries only: the key that opens it too.
    QString shortcut;
};

struct Reach {
    QString route;
    // A workspace view of the route's page ("inbox"), or empty for the page itself.
    QString view;
    std::vector<WayIn> ways;
    // The argument the menu bar pushes the route with, made from the shell's selected project;
    // none for a route without arguments. An entry that needs one is offered while a project is
    // selected.
    std::function<std::any(const QString &projectId)> projectArgument;
    // Why no role has a way in; empty for every row that has one.
    QString unreachedBecause;
};

[[nodiscard]] const std::vector<Reach> &routeReachability();

// One entry of the "Go" menu, in the table's order.
struct GoEntry {
    const Reach *row = nullptr;
    QString label;
    QString shortcut;
};

// What the "Go" menu offers `role` in a window `narrow` (kPhoneMaxWidth or less) or not.
[[nodiscard]] std::vector<GoEntry> goEntries(const QString &role, bool narrow);

[[nodiscard]] bool fitsWidth(Widths widths, bool narrow);

} // namespace oz::routes
