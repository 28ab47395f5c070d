#pragma once
// The small displays that the projects table's rows and the grid's cards share, as values:
// the progress of the tasks, the priority pill, the due chip and the status label. Colours are
// token values (core/theme/theme_tokens.h) that the painters read through the theme.
#include "core/models/project.h"
#include "core/wire/date_time.h"

#include <QColor>
#include <QString>

#include <optional>

namespace oz {

struct ProgressLook {
    double ratio = 0;   // done of all, 0 without tasks
    QRgb colour = 0;    // green once all are done, blue before
    QString text;       // "done/all"
    friend bool operator==(const ProgressLook &, const ProgressLook &) = default;
};

struct PillLook {
    QString label;
    QRgb colour = 0; // the text, and at 12 % the fill
    friend bool operator==(const PillLook &, const PillLook &) = default;
};

struct DueChipLook {
    QString text; // "d MMM" in the current year, "d MMM yy" in another
    bool overdue = false;
    [[nodiscard]] QString tooltip() const { return overdue ? QStringLiteral("Overdue") : QStringLiteral("Due date"); }
    friend bool operator==(const DueChipLook &, const DueChipLook &) = default;
};

struct StatusLook {
    QString text;    // "–" for no status
    QRgb colour = 0; // the dot's and the text's
    bool none = false;
    friend bool operator==(const StatusLook &, const StatusLook &) = default;
};

[[nodiscard]] ProgressLook progressLook(const Project &project);
[[nodiscard]] PillLook priorityPill(int priority);
// Overdue: a due date before `now` on a project that is not complete.
[[nodiscard]] bool isOverdue(const Project &project, const DateTime &now);
// None without a due date.
[[nodiscard]] std::optional<DueChipLook> dueChip(const Project &project, const DateTime &now);
// The status with its first character upper-cased; its colour by the status exactly as stored.
[[nodiscard]] StatusLook statusLook(const QString &status);

} // namespace oz
