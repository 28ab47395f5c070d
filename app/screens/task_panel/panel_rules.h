#pragma once
// The rules of what the task panel shows, as pure functions of the task, the user's rights and
// the time: which tabs, which callout, the header's hint, the "Due soon" badge and the
// summaries collapsed sections show. The panel only renders their answers.
#include "core/models/task.h"
#include "screens/task_panel/panel_icons.h"

#include <QColor>
#include <QString>

#include <optional>
#include <vector>

namespace oz {

enum class PanelTab { overview, files, costing };

[[nodiscard]] QString panelTabLabel(PanelTab tab);
// Overview and Files always, Costing for a user who may price quotes or record materials.
[[nodiscard]] std::vector<PanelTab> panelTabsFor(bool canPriceQuotes, bool canRecordMaterials);
// The remembered tab when the panel has it, else Overview.
[[nodiscard]] PanelTab shownTab(PanelTab remembered, const std::vector<PanelTab> &tabs);

// A box of warning on the Overview: icon, accent (rule, icon and title) and ground colours.
struct PanelCallout {
    PanelIcon icon;
    QRgb accent;
    QRgb ground;
    QString title;
    QString body;

    friend bool operator==(const PanelCallout &, const PanelCallout &) = default;
};

// The first that applies: a cancelled billing (still printing, or not), then a blocked, paused
// or revised stage; none otherwise.
[[nodiscard]] std::optional<PanelCallout> calloutFor(const Task &task);
// The callout of a blocked, paused or revised stage alone.
[[nodiscard]] std::optional<PanelCallout> statusCallout(TaskStatus status);

// The header's hint: a plain text, or "Next: " and the label of the next stage, which is set
// apart (`stage`).
struct HeaderHint {
    QString text;
    std::optional<QString> stage;

    [[nodiscard]] QString whole() const { return stage ? text + *stage : text; }
    friend bool operator==(const HeaderHint &, const HeaderHint &) = default;
};

[[nodiscard]] HeaderHint headerHint(const Task &task);

// A due date that is not past and at most three whole days ahead.
[[nodiscard]] bool isDueSoon(const std::optional<DateTime> &due, const DateTime &now);

// The count chip of the print specifications (none without specs) and their summary: "No sizes
// yet", "1 size", "3 sizes · 12 pcs".
[[nodiscard]] std::optional<int> specsCount(const Task &task);
[[nodiscard]] QString specsSummary(const Task &task);
// The description without leading and trailing blanks; none when nothing is left.
[[nodiscard]] std::optional<QString> shownDescription(const Task &task);
// The description on one line, for its collapsed section.
[[nodiscard]] QString descriptionSummary(const QString &description);
// "2 unread", "No messages yet", "1 message", "4 messages".
[[nodiscard]] QString discussionSummary(int unreadCount, int messageCount);

} // namespace oz
