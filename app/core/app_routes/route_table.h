#pragma once
// The entries of the route table: for each name, how its page is built from the argument.
#include <QString>
#include <QWidget>

#include <any>
#include <functional>
#include <memory>
#include <vector>

namespace oz::routes {

// Builds the page, or nothing when the argument is not the record the route needs.
using PageBuilder = std::function<std::unique_ptr<QWidget>(const std::any &argument)>;

struct RouteEntry {
    QString name;
    PageBuilder build;
};

[[nodiscard]] const std::vector<RouteEntry> &routeTable();

} // namespace oz::routes
