/*
 * Turns a task's print specs, dates and message count into the short strings its row draws. The
 * functions are independent of one another and keep no state. A missing reference, size or
 * quantity comes out as an empty string, not as the dash, so the code that draws the text must
 * supply the dash.
 */
#include "screens/tasks/task_row_texts.h"

#include <QLocale>

namespace oz {
namespace {

bool present(const std::optional<QString> &text)
{
    return text && !text->trimmed().isEmpty();
}

} // namespace

RefCellText refCellText(const Task::PrintSpecs &specs)
{
    if (specs.empty())
        return {};
    const std::optional<QString> &first = specs.begin()->ref;
    const QString shown = present(first) ? *first : QString();
    const int count = int(specs.size());
    if (count == 1)
        return {.first = shown};
    // Compares the optionals themselves, so specs that all lack a reference count as the same and
    // get no badge.
    const bool allSame = std::all_of(specs.begin(), specs.end(), [&first](const PrintSpec &spec) { return spec.ref == first; });
    if (allSame)
        return {.first = shown, .badge = shown.isEmpty() ? 0 : count};
    // Counts specs, not distinct references: A, A, B reads "A" with " & 2 others".
    const int others = count - 1;
    return {.first = shown, .others = QStringLiteral(" & %1 other%2").arg(others).arg(count >= 3 ? QStringLiteral("s") : QString())};
}

QString sizeCellText(const Task::PrintSpecs &specs)
{
    QStringList kept;
    // Sizes 40, "null", 50, 40 keep three and, as these differ, read "40 (+2)".
    for (const PrintSpec &spec : specs)
        if (present(spec.size) && !spec.size->contains(QStringLiteral("null")))
            kept << *spec.size;
    if (kept.isEmpty())
        return {};
    const bool allSame = std::all_of(kept.begin(), kept.end(), [&kept](const QString &size) { return size == kept.front(); });
    return allSame ? kept.front() : QStringLiteral("%1 (+%2)").arg(kept.front()).arg(kept.size() - 1);
}

QString quantityCellText(const Task::PrintSpecs &specs)
{
    long long sum = 0;
    for (const PrintSpec &spec : specs)
        sum += spec.quantity.value_or(0);
    return sum > 0 ? QString::number(sum) : QString();
}

QString createdCellText(const Task &task, const QDate &today)
{
    // The local day is compared with `today`, so a time near midnight at New Year can fall in
    // either year.
    const QDate day = (task.created ? *task.created : task.createdAt).toQDateTime().toLocalTime().date();
    return QLocale::c().toString(day, day.year() == today.year() ? QStringLiteral("d MMM") : QStringLiteral("d MMM yyyy"));
}

QString messagesTooltip(int count)
{
    return QStringLiteral("%1 message%2").arg(count).arg(count == 1 ? QString() : QStringLiteral("s"));
}

} // namespace oz
