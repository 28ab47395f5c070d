#pragma once
// The entries of the route table: for each name, how its page is built. A page is built with
// the Ref of its session's provider container, so that it watches and reads state there, and
// with the argument it was pushed with. The table itself is the application's (app/route_table.cpp):
// it names every screen, which this folder, included by the screens, must not.
#include "core/args/route_names.h"

#include <toolkit/state/ref.h>

#include <QString>
#include <QWidget>

#include <any>
#include <functional>
#include <memory>
#include <vector>

namespace oz::routes {

// Builds the page, or nothing when the argument is not the record the route needs.
using PageBuilder = std::function<std::unique_ptr<QWidget>(tk::Ref ref, const std::any &argument)>;

struct RouteEntry {
    QString name;
    PageBuilder build;
};

[[nodiscard]] const std::vector<RouteEntry> &routeTable();

} // namespace oz::routes
