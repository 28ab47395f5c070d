/*
 * Builds the facts column from small widgets: free functions make vectors of key-value rows, which
 * a caller can extend before tradeContactBox() wraps them in a panel, and stack() then lays the
 * finished boxes out.
 */
#include "accounting/src/ui/screens/trade/trade_facts.h"

#include "accounting/src/domain/day_text.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_fact_rows.h"
#include "accounting/src/ui/kit/ac_key_value.h"
#include "accounting/src/ui/kit/ac_panel.h"

#include <QVBoxLayout>

#include <utility>

namespace oz::accounting {

TradeFacts::TradeFacts(const QString &name, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(name);
}

// Installs the widget's own layout, so call it once: Qt refuses a second layout on the same
// widget. Null boxes are skipped, and the stretch at the end keeps the others at the top.
void TradeFacts::stack(const std::vector<QWidget *> &boxes, int spacing)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(spacing);
    for (QWidget *box : boxes)
        if (box)
            column->addWidget(box);
    column->addStretch(1);
}

std::vector<QWidget *> tradeContactRows(const Contact &contact, const QString &taxNumberLabel)
{
    std::vector<QWidget *> rows{AcKeyValue::text(QStringLiteral("Name"), contact.name)};
    // The value can be absent or an empty text; both leave the row out, as with the email.
    if (contact.taxNumber && !contact.taxNumber->isEmpty())
        rows.push_back(AcKeyValue::text(taxNumberLabel, *contact.taxNumber));
    if (contact.email && !contact.email->isEmpty())
        rows.push_back(AcKeyValue::text(QStringLiteral("Email"), *contact.email));
    return rows;
}

QWidget *tradeContactBox(const QString &title, const std::vector<QWidget *> &rows, const QString &openName, std::function<void()> open)
{
    auto *button = acButton(QStringLiteral("Open"), ButtonRole::ghost, std::move(open));
    button->setObjectName(openName);
    button->setButtonSize(ButtonSize::small);
    return new AcPanel({.title = title, .actions = {button}, .child = acFactRows(rows)});
}

void addCreatedRows(std::vector<QWidget *> &rows, const std::optional<QString> &createdBy, const QDateTime &createdAt)
{
    if (createdBy && !createdBy->isEmpty())
        rows.push_back(AcKeyValue::text(QStringLiteral("Created by"), *createdBy));
    // The day is taken after the change to local time: 23:30 UTC on 4 March reads as 5 March at
    // UTC+2.
    rows.push_back(AcKeyValue::text(QStringLiteral("Created"), formatDay(createdAt.toLocalTime().date())));
}

} // namespace oz::accounting
