/*
 * Writes typed text into copies of a spec and compares specs, keeping no state of its own. A size
 * is one string, so changing a dimension rebuilds the whole string from the typed text, the other
 * dimension and the unit. The comparisons decide whether a row counts as changed and whether a
 * draft is sent.
 */
#include "screens/task_panel/print_spec_rules.h"

#include <algorithm>
#include <charconv>

namespace oz {
namespace {

const QString kTimes = QStringLiteral("\u00D7");

QString unitOf(const PrintSpec &spec)
{
    return spec.unit().value_or(QStringLiteral("cm"));
}

// An emptied field writes 0, so the size still reads as a width and a height.
QString typedOrZero(const QString &typed)
{
    return typed.isEmpty() ? QStringLiteral("0") : typed;
}

} // namespace

QString emptySpecSize()
{
    return QStringLiteral("0\u00D70 cm");
}

QString dimensionText(double value)
{
    // to_chars writes the shortest text that reads back as the same double, at most 24 characters,
    // and no terminating null, so the length comes from written.ptr.
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QString::fromLatin1(buffer, written.ptr - buffer);
}

PrintSpec withWidthText(const PrintSpec &spec, const QString &typed)
{
    return spec.copyWith({.size = typedOrZero(typed) + kTimes + dimensionText(spec.height()) + QLatin1Char(' ') + unitOf(spec)});
}

PrintSpec withHeightText(const PrintSpec &spec, const QString &typed)
{
    return spec.copyWith({.size = dimensionText(spec.width()) + kTimes + typedOrZero(typed) + QLatin1Char(' ') + unitOf(spec)});
}

int quantityFromText(const QString &typed)
{
    bool whole = false;
    const int quantity = typed.toInt(&whole);
    return whole ? quantity : 0;
}

SpecFieldChanges changesBetween(const PrintSpec &working, const PrintSpec &spec)
{
    // A missing reference equals an empty one here; holdsTheSame tells them apart.
    return {.ref = working.ref.value_or(QString()) != spec.ref.value_or(QString()),
            .width = working.width() != spec.width(),
            .height = working.height() != spec.height(),
            .quantity = working.quantity != spec.quantity};
}

bool holdsTheSame(const PrintSpec &a, const PrintSpec &b)
{
    return a.ref == b.ref && a.size == b.size && a.quantity == b.quantity;
}

bool sharesOneReference(const std::vector<PrintSpec> &specs)
{
    return std::ranges::all_of(specs, [&specs](const PrintSpec &spec) { return spec.ref == specs.front().ref; });
}

bool isWorthSending(const PrintSpec &draft, bool singleReference)
{
    // The size is compared as text, so a zero size in another unit counts as worth sending.
    return draft.size != emptySpecSize() || draft.quantity != 1 || (!singleReference && !draft.ref.value_or(QString()).trimmed().isEmpty());
}

} // namespace oz
