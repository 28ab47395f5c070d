/*
 * Holds the fixed column catalogue and computes the table's layout from it. A ColumnChoice is
 * changed by toggled() and resized(), which return new values; effectiveVisibleColumns() then
 * gives the ids to show and buildColumns() turns them into widths and slots. The JSON functions
 * store and restore the two halves of the choice separately. Id lists and default widths derive
 * from the catalogue, so a column's flags and sizes are changed there alone.
 */
#include "states/task_list_columns.h"

#include <toolkit/json/json.h>

#include <algorithm>

namespace oz {

namespace taskColumns {

const std::vector<TaskColumn> &main()
{
    // The order here is the table's order. The last four values are mandatory, defaultOn, width
    // and minWidth.
    static const std::vector<TaskColumn> columns{
        {"date", "DATE", "Date Created", "Date the task was created", true, true, 100, 72},
        {"project", "PROJECT", "Project", "Colour-coded project name", false, true, 180, 135},
        {"task", "TASK", "Task Name", "Task name", true, true, 290, 255},
        {"ref", "REF", "Reference", "Client reference or PO number", false, true, 150, 140},
        {"priority", "PRIORITY", "Priority", "Urgent / High / Normal priority pill", false, true, 110, 98},
        {"size", "SIZE", "Size", QStringLiteral("Print dimensions (W × H cm)"), false, false, 120, 72},
        {"qty", "QTY", "Quantity", "Number of printed pieces", false, false, 64, 40},
    };
    return columns;
}

const TaskColumn &billing()
{
    // Its defaultOn flag does not put it in defaultOptionalIds(), which scans main() alone.
    static const TaskColumn column{"billing", "BILLING", "Billing Status", "Invoice and payment status", false, true, 100, 100};
    return column;
}

const TaskColumn *find(const QString &id)
{
    // Billing is not in main(), so it is checked separately. The pointer leads into static data
    // and stays valid after the call.
    if (id == billing().id)
        return &billing();
    const auto found = std::find_if(main().begin(), main().end(), [&id](const TaskColumn &column) { return column.id == id; });
    return found == main().end() ? nullptr : &*found;
}

const QStringList &mandatoryIds()
{
    // Worked out once, on the first call, and kept in table order.
    static const QStringList ids = [] {
        QStringList found;
        for (const TaskColumn &column : main())
            if (column.mandatory)
                found << column.id;
        return found;
    }();
    return ids;
}

const QStringList &defaultOptionalIds()
{
    static const QStringList ids = [] {
        QStringList found;
        for (const TaskColumn &column : main())
            if (!column.mandatory && column.defaultOn)
                found << column.id;
        return found;
    }();
    return ids;
}

const QStringList &toggleableIds()
{
    static const QStringList ids = [] {
        QStringList found;
        for (const TaskColumn &column : main())
            if (!column.mandatory && column.id != kProject)
                found << column.id;
        return found;
    }();
    return ids;
}

} // namespace taskColumns

std::optional<double> widthIn(const ColumnWidths &widths, const QString &id)
{
    const auto found = std::find_if(widths.begin(), widths.end(), [&id](const auto &entry) { return entry.first == id; });
    return found == widths.end() ? std::nullopt : std::optional<double>(found->second);
}

namespace {

void setWidth(ColumnWidths &widths, const QString &id, double width)
{
    // An existing entry is changed where it stands, which keeps each id unique and the order
    // stable.
    const auto found = std::find_if(widths.begin(), widths.end(), [&id](const auto &entry) { return entry.first == id; });
    if (found == widths.end())
        widths.emplace_back(id, width);
    else
        found->second = width;
}

double minWidthFor(const QString &id)
{
    const TaskColumn *column = taskColumns::find(id);
    return column ? column->minWidth : 0;
}

} // namespace

bool setsEqual(const QStringList &a, const QStringList &b)
{
    return a.size() == b.size() && std::all_of(b.begin(), b.end(), [&a](const QString &id) { return a.contains(id); });
}

ColumnWidths ColumnChoice::defaultWidths()
{
    // Columns that are off by default, such as "size", get a width here too, so switching them on
    // later finds one.
    ColumnWidths widths;
    for (const TaskColumn &column : taskColumns::main())
        widths.emplace_back(column.id, column.width);
    widths.emplace_back(taskColumns::billing().id, taskColumns::billing().width);
    return widths;
}

ColumnChoice ColumnChoice::defaults()
{
    return {taskColumns::defaultOptionalIds(), defaultWidths()};
}

ColumnChoice ColumnChoice::toggled(const QString &id) const
{
    ColumnChoice next = *this;
    // A count above zero means the column was on and is now off. Its width stays in the list, so
    // switching it on again restores the user's size.
    if (next.visibleOptional.removeAll(id) > 0)
        return next;
    next.visibleOptional << id;
    // An id outside the catalogue still becomes visible but gets no width.
    if (!widthIn(next.widths, id))
        if (const TaskColumn *column = taskColumns::find(id))
            setWidth(next.widths, id, std::max(column->width, column->minWidth));
    return next;
}

ColumnChoice ColumnChoice::resized(const QString &id, double delta) const
{
    ColumnChoice next = *this;
    const double current = widthIn(widths, id).value_or(taskColumns::kUnknownWidth);
    // With the default widths, "task" at 290 resized by -100 stops at its minimum of 255, and
    // "ref" at 150 resized by 400 stops at 480. The inner max keeps the upper bound from falling
    // below the lower one, which std::clamp requires. An unknown id has a minimum of 0.
    setWidth(next.widths, id, std::clamp(current + delta, minWidthFor(id), std::max(minWidthFor(id), taskColumns::kMaxResizedWidth)));
    return next;
}

QStringList effectiveVisibleColumns(const ColumnChoice &choice, bool projectFilter)
{
    QStringList ids = taskColumns::mandatoryIds() + choice.visibleOptional;
    if (projectFilter)
        ids.removeAll(taskColumns::kProject);
    return ids;
}

BuiltColumns buildColumns(const QStringList &ids, const ColumnWidths &widths, bool compact)
{
    BuiltColumns built;
    // Each slot is added together with its width, which keeps the two lists the same length.
    const auto add = [&built](double width, SlotType type, std::optional<QString> id) {
        built.widths.push_back(width);
        built.slotList.push_back({type, std::move(id)});
    };
    add(taskColumns::kEdgePadding, SlotType::edgePadding, std::nullopt);
    // Walking the catalogue rather than `ids` fixes the table order, whatever order the user
    // switched columns on. With default widths, "date" and "task" give 16, 100, 8, 290, 8, 100,
    // 16; compact drops both 8s.
    for (const TaskColumn &column : taskColumns::main()) {
        if (!ids.contains(column.id))
            continue;
        add(widthIn(widths, column.id).value_or(column.width), SlotType::column, column.id);
        if (!compact)
            add(taskColumns::kResizeGap, SlotType::resizeGap, column.id);
    }
    const TaskColumn &billing = taskColumns::billing();
    // Billing is added whether or not `ids` names it, and no resize gap follows it.
    add(widthIn(widths, billing.id).value_or(billing.width), SlotType::column, billing.id);
    add(taskColumns::kEdgePadding, SlotType::edgePadding, std::nullopt);
    return built;
}

QString visibleColumnsJson(const QStringList &ids)
{
    // Starting from an explicit array keeps an empty choice readable by visibleColumnsFromJson(),
    // which accepts nothing but an array.
    tk::Json array = tk::Json::array();
    for (const QString &id : ids)
        array.push_back(id.toStdString());
    return QString::fromStdString(array.dump());
}

QString columnWidthsJson(const ColumnWidths &widths)
{
    tk::Json object = tk::Json::object();
    // Stored as reals, so a whole width is written 100.0.
    for (const auto &[id, width] : widths)
        object[id.toStdString()] = double(width);
    return QString::fromStdString(object.dump());
}

std::optional<QStringList> visibleColumnsFromJson(const QString &stored)
{
    // Parsing is asked not to throw, so malformed text fails the type check below and gives no
    // value.
    const tk::Json json = tk::Json::parse(stored.toStdString(), nullptr, false);
    if (!json.is_array())
        return std::nullopt;
    QStringList ids;
    for (const tk::Json &entry : json) {
        // One entry of another type rejects the whole list rather than being skipped.
        if (!entry.is_string())
            return std::nullopt;
        ids << QString::fromStdString(entry.get<std::string>());
    }
    return ids;
}

std::optional<ColumnWidths> columnWidthsFromJson(const QString &stored)
{
    const tk::Json json = tk::Json::parse(stored.toStdString(), nullptr, false);
    if (!json.is_object())
        return std::nullopt;
    // Starting from the defaults gives each catalogue column a width even when the stored object
    // lacks it. Stored "size" 50 and "task" 300 become 72 and 300, and the rest keep their
    // defaults.
    ColumnWidths widths = ColumnChoice::defaultWidths();
    for (const auto &[key, value] : json.items()) {
        if (!value.is_number())
            return std::nullopt;
        setWidth(widths, QString::fromStdString(key), value.get<double>());
    }
    // Too narrow a stored width is raised; no upper bound applies until the next resize.
    for (auto &[id, width] : widths)
        if (taskColumns::find(id))
            width = std::max(width, minWidthFor(id));
    return widths;
}

} // namespace oz
