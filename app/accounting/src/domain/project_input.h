#pragma once
// An accounting project as its editor sends it: the server creates a project saved without an
// id and updates it otherwise.
#include "accounting/src/data/enums.h"

#include <toolkit/json/json.h>

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

namespace oz::accounting {

struct ProjectInput {
    std::optional<QString> id; // none for a new project
    QString code;
    QString name;
    QStringList contactIds;
    ProjectStatus status{};
    std::optional<QDate> startDate;
    std::optional<QDate> endDate;
    qint64 budgetRevenueMinor = 0;
    qint64 budgetCostMinor = 0;
    QString description; // sent trimmed; blank is none
    QString reference;   // the same

    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const ProjectInput &, const ProjectInput &) = default;
};

} // namespace oz::accounting
