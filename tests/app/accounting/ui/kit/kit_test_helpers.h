#pragma once

#include "accounting/src/data/enums.h"
#include "accounting/src/data/schema/account.h"
#include "accounting/src/ui/kit/ac_input_box.h"
#include "accounting/src/ui/kit/ac_pivot_tabs.h"

#include <QLabel>
#include <QTest>
#include <QWidget>

#include <cstdlib>
#include <optional>

// What the kit's tests share: a click where a user clicks, a check of two fields in one row,
// a switch row's switch, a tab of a row of tabs, the hint and the error a field shows, and an account of the chart.
namespace oz::accounting::kit_test {

// The tab or segment at `index` of a row of tabs, in the order the row shows them.
inline QWidget *tabAt(const QWidget *tabs, int index)
{
    const bool pivot = dynamic_cast<const AcPivotTabsBase *>(tabs) != nullptr;
    QList<QWidget *> shown = tabs->findChildren<QWidget *>(pivot ? QStringLiteral("acPivotTab") : QStringLiteral("acTabSegment"));
    shown.removeIf([tabs](const QWidget *tab) { return !tab->isVisibleTo(tabs); });
    return index < shown.size() ? shown[index] : nullptr;
}

// The hint a field's box paints while its input is empty.
inline QString shownHint(const QWidget *field)
{
    return field->findChild<AcInputBox *>(QStringLiteral("acInputBox"))->hint();
}

// The error line under a field's input, as a user reads it; none while it is hidden.
inline std::optional<QString> shownError(const QWidget *field)
{
    const auto *line = field->findChild<QLabel *>(QStringLiteral("acInputError"));
    return line && line->isVisibleTo(field) ? std::optional(line->text()) : std::nullopt;
}

// `left` and `right` stand in one row, tops level, equally wide (to a pixel), `right` after `left`.
inline bool sideBySide(const QWidget *left, const QWidget *right)
{
    const QPoint leftAt = left->mapTo(left->window(), QPoint());
    const QPoint rightAt = right->mapTo(right->window(), QPoint());
    return leftAt.y() == rightAt.y() && std::abs(left->width() - right->width()) <= 1 && rightAt.x() >= leftAt.x() + left->width();
}

inline void click(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

// A switch row's switch, where a user taps it, and whether it reads "On", as it tells a
// screen reader.
inline QWidget *switchOf(const QWidget *row)
{
    return row->findChild<QWidget *>(QStringLiteral("acSwitch"));
}

inline bool switchedOn(const QWidget *row)
{
    return switchOf(row)->accessibleName() == QStringLiteral("On");
}

inline Account account(const QString &code, const QString &name,
                       AccountSubtype subtype = AccountSubtype::operatingExpense)
{
    Account made;
    made.id = QStringLiteral("acc-") + code;
    made.code = code;
    made.name = name;
    made.subtype = subtype;
    made.isActive = true;
    return made;
}

} // namespace oz::accounting::kit_test
