#pragma once
// What the dashboard's new-project sheet had typed, for the project creation page to start from.
#include <QDate>
#include <QString>

#include <optional>

namespace oz {

struct AddProjectArgs {
    QString name;
    QString description;
    std::optional<QDate> dueDate;
};

} // namespace oz
