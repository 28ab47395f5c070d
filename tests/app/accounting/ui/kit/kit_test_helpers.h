#pragma once

#include "accounting/src/data/enums.h"
#include "accounting/src/data/schema/account.h"

#include <QTest>
#include <QWidget>

#include <cstdlib>

// What the kit's tests share: a click where a user clicks, a check of two fields in one row,
// a switch row's switch, and an account of the chart.
namespace oz::accounting::kit_test {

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
