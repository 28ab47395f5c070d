/*
 * Builds the stack of fact panels that stands beside a quote's lines. The QuoteFacts constructor
 * calls one helper for each panel, and each helper collects label and value rows before wrapping
 * them in a box. Optional facts either get a placeholder, as the invoice and the expiry do, or
 * lose their row, as the phone, project and reference do. The panels take their values at
 * construction and nothing here updates them later.
 */
#include "accounting/src/ui/screens/quotes/quote_facts.h"
#include "accounting/src/ui/screens/quotes/quotes_rules.h"
#include "core/theme/accounting_tokens.h"
#include "core/theme/theme_tokens.h"

#include "accounting/src/domain/day_text.h"
#include "accounting/src/ui/kit/ac_badge.h"
#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_fact_rows.h"
#include "accounting/src/ui/kit/ac_key_value.h"
#include "accounting/src/ui/kit/ac_label.h"
#include "accounting/src/ui/kit/ac_panel.h"
#include "accounting/src/ui/kit/ac_rule.h"
#include "accounting/src/ui/kit/ac_text.h"

#include <QLabel>


namespace oz::accounting {
namespace {

QWidget *quoteSummary(const QuoteBundle &bundle, const QuoteFactValues &values, const QuoteFactActions &actions)
{
    std::vector<QWidget *> rows;
    rows.push_back(new AcKeyValue(QStringLiteral("Status"), new AcBadge(quoteBadge(bundle.state()))));
    // The style is passed as a function, so font and colour are looked up when it is called
    // instead of being fixed here.
    rows.push_back(AcKeyValue::text(QStringLiteral("Total"), values.money.format(bundle.quote.totalMinor),
                                    [] { return AcTextStyle{type::ac::dialogTitle(), AcColors::ink()}; }));
    rows.push_back(new AcRule);
    // The row stays in place without an invoice: muted text then replaces the link, and the
    // openInvoice callback goes unused.
    QWidget *invoice = bundle.invoice ? acDocumentLink(*bundle.invoice, QStringLiteral("Draft invoice"), QStringLiteral("openInvoice"), actions.openInvoice)
                                      : acLabel(QStringLiteral("notInvoiced"), QStringLiteral("Not invoiced"), &AcText::muted);
    rows.push_back(new AcKeyValue(QStringLiteral("Invoice"), invoice));
    return new AcPanel({.title = QStringLiteral("Summary"), .child = acFactRows(rows)});
}

QWidget *quoteCustomer(const Contact &contact, const QuoteFactValues &values, const QuoteFactActions &actions)
{
    std::vector<QWidget *> rows = tradeContactRows(contact, values.taxNumberLabel);
    // Both tests are needed, since a phone can be absent or stored as an empty text, and either
    // would leave a label without a value.
    if (contact.phone && !contact.phone->isEmpty())
        rows.push_back(AcKeyValue::text(QStringLiteral("Phone"), *contact.phone));
    return tradeContactBox(QStringLiteral("Customer"), rows, QStringLiteral("openContact"), actions.openContact);
}

QWidget *quoteDetails(const Quote &quote, const QuoteFactValues &values)
{
    std::vector<QWidget *> rows{AcKeyValue::text(QStringLiteral("Quote date"), formatDay(quote.date.date())),
                                AcKeyValue::text(QStringLiteral("Valid until"),
                                                 quote.expiryDate ? formatDay(quote.expiryDate->date()) : QStringLiteral("–"))};
    // The end iterator stands for two cases, a quote without a project and an id that isn't in
    // `projects`. Both leave the row out, and the iterator isn't dereferenced.
    if (const auto project = quote.projectId ? values.projects.constFind(*quote.projectId) : values.projects.cend();
        project != values.projects.cend())
        rows.push_back(AcKeyValue::text(QStringLiteral("Project"), project->code + QStringLiteral(" · ") + project->name));
    if (quote.reference && !quote.reference->isEmpty())
        rows.push_back(AcKeyValue::text(QStringLiteral("Customer reference"), *quote.reference));
    addCreatedRows(rows, quote.createdBy, quote.createdAt);
    return new AcPanel({.title = QStringLiteral("Details"), .child = acFactRows(rows)});
}

} // namespace

QuoteFacts::QuoteFacts(const QuoteBundle &bundle, const QuoteFactValues &values, QuoteFactActions actions, QWidget *parent)
    : TradeFacts(QStringLiteral("quoteFacts"), parent)
{
    // quoteCustomer needs a contact to read, so a bundle without one passes null in the middle
    // position.
    stack({quoteSummary(bundle, values, actions), bundle.contact ? quoteCustomer(*bundle.contact, values, actions) : nullptr,
           quoteDetails(bundle.quote, values)},
          space::k14);
}

} // namespace oz::accounting
