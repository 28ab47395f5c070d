#pragma once

#include "accounting/src/data/enums.h"
#include "accounting/src/data/schema/account.h"

#include <QTest>
#include <QWidget>

// What the kit's tests share: a click where a user clicks, and an account of the chart.
namespace oz::accounting::kit_test {

inline void click(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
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
