#include "accounting/src/ui/screens/quotes/quote_facts.h"
#include "accounting/src/ui/screens/quotes/quotes_rules.h"

#include "accounting/src/domain/day_text.h"
#include "accounting/src/ui/kit/ac_badge.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_colors.h"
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

QWidget *quoteFactColumn(const std::vector<QWidget *> &rows)
{
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    for (QWidget *row : rows)
        column->addWidget(row);
    return body;
}

QWidget *quoteInvoiceLink(const TradeDocument &invoice, std::function<void()> onTap)
{
    auto *target = new AcTapTarget(std::move(onTap));
    target->setObjectName(QStringLiteral("openInvoice"));
    target->setCursor(Qt::PointingHandCursor);
    auto *row = new QHBoxLayout(target);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addWidget(acLabel(QStringLiteral("invoiceNumber"), invoice.number.value_or(QStringLiteral("Draft invoice")),
                           [] { return AcTextStyle{acFont(13, 600), AcColors::blue()}; }));
    const std::optional<QDate> due = invoice.dueDate ? std::optional(invoice.dueDate->date()) : std::nullopt;
    row->addWidget(AcBadge::status(invoice.status, due));
    return target;
}

QWidget *quoteSummary(const QuoteBundle &bundle, const QuoteFactValues &values, const QuoteFactActions &actions)
{
    std::vector<QWidget *> rows;
    rows.push_back(new AcKeyValue(QStringLiteral("Status"), new AcBadge(quoteBadge(bundle.state()))));
    rows.push_back(AcKeyValue::text(QStringLiteral("Total"), values.money.format(bundle.quote.totalMinor),
                                    AcTextStyle{acFont(15, 600), AcColors::ink()}));
    rows.push_back(new AcRule);
    QWidget *invoice = bundle.invoice ? quoteInvoiceLink(*bundle.invoice, actions.openInvoice)
                                      : acLabel(QStringLiteral("notInvoiced"), QStringLiteral("Not invoiced"), &AcText::muted);
    rows.push_back(new AcKeyValue(QStringLiteral("Invoice"), invoice));
    return new AcPanel({.title = QStringLiteral("Summary"), .child = quoteFactColumn(rows)});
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
    auto *open = new AcButton(QStringLiteral("Open"), AcButtonKind::ghost, actions.openContact);
    open->setObjectName(QStringLiteral("openContact"));
    open->setCompact(true);
    return new AcPanel({.title = QStringLiteral("Customer"), .actions = {open}, .child = quoteFactColumn(rows)});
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
    return new AcPanel({.title = QStringLiteral("Details"), .child = quoteFactColumn(rows)});
}

} // namespace

QuoteFacts::QuoteFacts(const QuoteBundle &bundle, const QuoteFactValues &values, QuoteFactActions actions, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("quoteFacts"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    column->addWidget(quoteSummary(bundle, values, actions));
    if (bundle.contact)
        column->addWidget(quoteCustomer(*bundle.contact, values, actions));
    column->addWidget(quoteDetails(bundle.quote, values));
    column->addStretch(1);
}

} // namespace oz::accounting
