#include "accounting/src/ui/screens/quotes/quote_facts.h"
#include "accounting/src/ui/screens/quotes/quotes_rules.h"
#include "core/theme/accounting_tokens.h"
#include "core/theme/theme_tokens.h"

#include "accounting/src/domain/day_text.h"
#include "accounting/src/ui/kit/ac_badge.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_fact_rows.h"
#include "accounting/src/ui/kit/ac_key_value.h"
#include "accounting/src/ui/kit/ac_label.h"
#include "accounting/src/ui/kit/ac_panel.h"
#include "accounting/src/ui/kit/ac_rule.h"
#include "accounting/src/ui/kit/ac_tap_target.h"
#include "accounting/src/ui/kit/ac_text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace oz::accounting {
namespace {

QWidget *quoteSummary(const QuoteBundle &bundle, const QuoteFactValues &values, const QuoteFactActions &actions)
{
    std::vector<QWidget *> rows;
    rows.push_back(new AcKeyValue(QStringLiteral("Status"), new AcBadge(quoteBadge(bundle.state()))));
    rows.push_back(AcKeyValue::text(QStringLiteral("Total"), values.money.format(bundle.quote.totalMinor),
                                    AcTextStyle{type::ac::dialogTitle(), AcColors::ink()}));
    rows.push_back(new AcRule);
    QWidget *invoice = bundle.invoice ? acDocumentLink(*bundle.invoice, QStringLiteral("Draft invoice"), QStringLiteral("openInvoice"), actions.openInvoice)
                                      : acLabel(QStringLiteral("notInvoiced"), QStringLiteral("Not invoiced"), &AcText::muted);
    rows.push_back(new AcKeyValue(QStringLiteral("Invoice"), invoice));
    return new AcPanel({.title = QStringLiteral("Summary"), .child = acFactRows(rows)});
}

QWidget *quoteCustomer(const Contact &contact, const QuoteFactValues &values, const QuoteFactActions &actions)
{
    std::vector<QWidget *> rows{AcKeyValue::text(QStringLiteral("Name"), contact.name)};
    if (contact.taxNumber && !contact.taxNumber->isEmpty())
        rows.push_back(AcKeyValue::text(values.taxNumberLabel, *contact.taxNumber));
    if (contact.email && !contact.email->isEmpty())
        rows.push_back(AcKeyValue::text(QStringLiteral("Email"), *contact.email));
    if (contact.phone && !contact.phone->isEmpty())
        rows.push_back(AcKeyValue::text(QStringLiteral("Phone"), *contact.phone));
    auto *open = acButton(QStringLiteral("Open"), ButtonRole::ghost, actions.openContact);
    open->setObjectName(QStringLiteral("openContact"));
    open->setButtonSize(ButtonSize::small);
    return new AcPanel({.title = QStringLiteral("Customer"), .actions = {open}, .child = acFactRows(rows)});
}

QWidget *quoteDetails(const Quote &quote, const QuoteFactValues &values)
{
    std::vector<QWidget *> rows{AcKeyValue::text(QStringLiteral("Quote date"), formatDay(quote.date.date())),
                                AcKeyValue::text(QStringLiteral("Valid until"),
                                                 quote.expiryDate ? formatDay(quote.expiryDate->date()) : QStringLiteral("–"))};
    if (const auto project = quote.projectId ? values.projects.constFind(*quote.projectId) : values.projects.cend();
        project != values.projects.cend())
        rows.push_back(AcKeyValue::text(QStringLiteral("Project"), project->code + QStringLiteral(" · ") + project->name));
    if (quote.reference && !quote.reference->isEmpty())
        rows.push_back(AcKeyValue::text(QStringLiteral("Customer reference"), *quote.reference));
    if (quote.createdBy && !quote.createdBy->isEmpty())
        rows.push_back(AcKeyValue::text(QStringLiteral("Created by"), *quote.createdBy));
    rows.push_back(AcKeyValue::text(QStringLiteral("Created"), formatDay(quote.createdAt.toLocalTime().date())));
    return new AcPanel({.title = QStringLiteral("Details"), .child = acFactRows(rows)});
}

} // namespace

QuoteFacts::QuoteFacts(const QuoteBundle &bundle, const QuoteFactValues &values, QuoteFactActions actions, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("quoteFacts"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(space::k14);
    column->addWidget(quoteSummary(bundle, values, actions));
    if (bundle.contact)
        column->addWidget(quoteCustomer(*bundle.contact, values, actions));
    column->addWidget(quoteDetails(bundle.quote, values));
    column->addStretch(1);
}

} // namespace oz::accounting
