#pragma once
// What the priority and billing cells show for each value, from their own colour tables (not
// the task board's priority records, whose colours differ): the pill's label, fill and label
// colour, the colour of the hover chevron, and the order of each menu's entries. The widget
// cells of the detail panel and the painted cells of task rows both read it, so they agree.
#include "components/screen_theme.h"
#include "enums/billing_status.h"
#include "enums/task_priority.h"

#include <QColor>
#include <QString>

#include <array>
#include <optional>

namespace oz {

struct CellPill {
    QString label;
    std::optional<QColor> fill; // none: the label as plain text, without a pill
    QColor ink;                 // the label's colour
    QColor chevron;             // the down chevron shown while the cell is hovered

    friend bool operator==(const CellPill &, const CellPill &) = default;
};

[[nodiscard]] CellPill cellPill(TaskPriority priority, const ScreenTheme &theme = ScreenTheme::current());
// A pending billing is the grey dash alone.
[[nodiscard]] CellPill cellPill(BillingStatus status, const ScreenTheme &theme = ScreenTheme::current());

// The menus' entries, top to bottom: the priorities from the most pressing; the dash for a
// pending billing, then the statuses by label.
inline constexpr std::array<TaskPriority, 3> kPriorityMenuOrder{TaskPriority::urgent, TaskPriority::high, TaskPriority::normal};
inline constexpr std::array<BillingStatus, 5> kBillingMenuOrder{BillingStatus::pending, BillingStatus::cancelled, BillingStatus::foc,
                                                                BillingStatus::invoiced, BillingStatus::quoteGiven};

} // namespace oz
