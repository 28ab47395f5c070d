#pragma once
// The task table's column catalogue and the rules that turn the user's choice of columns into
// the table's layout: which columns show, how wide each is, where the resize gaps and the edge
// padding go, and the two stored forms of the choice. Pure values and functions; the task list
// view keeps one ColumnChoice and its holder stores it.
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

namespace oz {

struct TaskColumn {
    QString id;
    QString header;      // the table header's caption
    QString title;       // the picker's name for it
    QString description; // under the title in the picker
    bool mandatory = false;
    bool defaultOn = false;
    double width = 0;
    double minWidth = 0;
};

namespace taskColumns {

inline constexpr double kEdgePadding = 16;
inline constexpr double kResizeGap = 8;
inline constexpr double kMaxResizedWidth = 480;
inline constexpr double kUnknownWidth = 100; // a resize of a column the widths do not name
inline const QString kProject = QStringLiteral("project");
inline const QString kBilling = QStringLiteral("billing");

// The seven columns of the main list, in table order; billing is held apart, always last.
[[nodiscard]] const std::vector<TaskColumn> &main();
[[nodiscard]] const TaskColumn &billing();
// The catalogue column of `id` (main list or billing), nullptr for any other id.
[[nodiscard]] const TaskColumn *find(const QString &id);
// "date", "task".
[[nodiscard]] const QStringList &mandatoryIds();
// "project", "ref", "priority": what is on before the user chooses.
[[nodiscard]] const QStringList &defaultOptionalIds();
// The columns the picker switches: neither mandatory nor the project column ("ref", "priority",
// "size", "qty").
[[nodiscard]] const QStringList &toggleableIds();

} // namespace taskColumns

// Column id to width, in the order the entries were added.
using ColumnWidths = std::vector<std::pair<QString, double>>;

[[nodiscard]] std::optional<double> widthIn(const ColumnWidths &widths, const QString &id);
// Same entries in any order.
[[nodiscard]] bool setsEqual(const QStringList &a, const QStringList &b);

// The user's choice: the optional columns switched on (in the order they were switched on) and
// the widths.
struct ColumnChoice {
    QStringList visibleOptional;
    ColumnWidths widths;

    [[nodiscard]] static ColumnChoice defaults();
    // The defaults' widths: the seven main columns' in table order, then billing.
    [[nodiscard]] static ColumnWidths defaultWidths();

    // Off when on; on at the end otherwise, with the column's width (never below its minimum)
    // when it has none yet. A width once given stays.
    [[nodiscard]] ColumnChoice toggled(const QString &id) const;
    // The column's width (100 when none is kept) plus `delta`, held between its minimum and 480.
    [[nodiscard]] ColumnChoice resized(const QString &id, double delta) const;
    // The visible set differs from the defaults (in any order).
    [[nodiscard]] bool isCustomised() const { return !setsEqual(visibleOptional, taskColumns::defaultOptionalIds()); }

    friend bool operator==(const ColumnChoice &, const ColumnChoice &) = default;
};

// The ids to show: the mandatory ones, then the visible optional ones, without "project" while
// a project filter is on (the stored set keeps it).
[[nodiscard]] QStringList effectiveVisibleColumns(const ColumnChoice &choice, bool projectFilter);

enum class SlotType { column, resizeGap, edgePadding };

struct ColumnSlot {
    SlotType type = SlotType::column;
    std::optional<QString> columnId; // none for the edge padding
    friend bool operator==(const ColumnSlot &, const ColumnSlot &) = default;
};

// The table's fixed-width columns and what each holds, of the same length.
struct BuiltColumns {
    std::vector<double> widths;
    std::vector<ColumnSlot> slotList; // "slots" is a Qt keyword
    friend bool operator==(const BuiltColumns &, const BuiltColumns &) = default;
};

// Edge 16, each shown main column in table order with its width (and, unless compact, a gap of
// 8 after it), billing, edge 16. Ids that name no main column add nothing.
[[nodiscard]] BuiltColumns buildColumns(const QStringList &ids, const ColumnWidths &widths, bool compact);

// The stored forms: a JSON array of ids in the set's order; a JSON object of widths in the
// map's order, each written with a fractional part (100.0).
[[nodiscard]] QString visibleColumnsJson(const QStringList &ids);
[[nodiscard]] QString columnWidthsJson(const ColumnWidths &widths);
// The stored set, exactly as stored (any ids, in order); none when it is not an array of texts.
[[nodiscard]] std::optional<QStringList> visibleColumnsFromJson(const QString &stored);
// The default widths with the stored ones laid over them (new keys at the end), each catalogue
// column raised to its minimum; none when it is not an object of numbers.
[[nodiscard]] std::optional<ColumnWidths> columnWidthsFromJson(const QString &stored);

} // namespace oz
