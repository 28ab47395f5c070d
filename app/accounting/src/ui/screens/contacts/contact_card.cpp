/*
 * Builds the contact card as a column of label and value rows inside a scrolling panel. Nothing
 * here watches a provider: the card shows the values it was given, so the caller has to build a
 * new one when the contact, the tax label or the price list's name changes. The lookup of that
 * name is a function of its own, which lets a caller compare names without building a card.
 */
#include "accounting/src/ui/screens/contacts/contact_card.h"

#include "accounting/src/domain/day_text.h"
#include "accounting/src/ui/kit/ac_clamped_label.h"
#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_key_value.h"
#include "accounting/src/ui/kit/ac_label.h"
#include "accounting/src/ui/kit/ac_panel.h"
#include "accounting/src/ui/kit/ac_rule.h"
#include "accounting/src/ui/kit/ac_text.h"
#include "components/fit_scroll.h"
#include "core/theme/accounting_tokens.h"
#include "core/theme/theme_tokens.h"

#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace oz::accounting {
namespace {

// A missing value and an empty one read the same, as a dash, so the row keeps its place in the
// card.
QString contactCardValue(const std::optional<QString> &value)
{
    return value && !value->isEmpty() ? *value : QStringLiteral("–");
}

// A long address or e-mail wraps, and past three lines is cut, rather than widen the card.
AcKeyValue *contactCardRow(const QString &label, const QString &value)
{
    return new AcKeyValue(label, new AcClampedLabel(value, [] { return AcTextStyle{acFont(13, 500), AcColors::ink2()}; }, 3));
}

} // namespace

QString contactCardPriceList(const Contact &contact, const std::vector<PriceList> &lists)
{
    // An unset priceListId equals no id, so a contact without a list and one whose list is not
    // among `lists` both end at "Standard prices". The same holds while the lists are still
    // loading and the caller passes none.
    const auto list = std::find_if(lists.begin(), lists.end(),
                                   [&contact](const PriceList &each) { return contact.priceListId == each.id; });
    return list == lists.end() ? QStringLiteral("Standard prices") : list->name;
}

QWidget *contactCard(const Contact &contact, const std::optional<QString> &taxNumberLabel,
                     const std::vector<PriceList> &priceLists)
{
    auto *rows = new QWidget;
    auto *column = new QVBoxLayout(rows);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(space::k4);
    column->addWidget(contactCardRow(taxNumberLabel.value_or(QStringLiteral("Tax number")), contactCardValue(contact.taxNumber)));
    column->addWidget(contactCardRow(QStringLiteral("Email"), contactCardValue(contact.email)));
    column->addWidget(contactCardRow(QStringLiteral("Phone"), contactCardValue(contact.phone)));
    column->addWidget(contactCardRow(QStringLiteral("Address"), contactCardValue(contact.address)));
    column->addWidget(new AcRule);
    column->addWidget(contactCardRow(QStringLiteral("Payment terms"), QString::number(contact.paymentTermsDays) + QStringLiteral(" days")));
    // Tests for "not a supplier" rather than for a customer, so the row is left out for that one
    // kind alone.
    if (contact.kind != ContactKind::supplier)
        column->addWidget(contactCardRow(QStringLiteral("Price list"), contactCardPriceList(contact, priceLists)));
    column->addWidget(contactCardRow(QStringLiteral("Created"), formatDay(contact.createdAt.date())));
    // The rule is added together with the notes, so a card without notes does not end in a bare
    // line.
    if (contact.notes && !contact.notes->isEmpty()) {
        column->addWidget(new AcRule);
        column->addWidget(acParagraph(QStringLiteral("contactNotes"), *contact.notes,
                                      [] { return AcTextStyle{type::ac::body(), AcColors::ink2()}; }));
    }
    // Takes up the spare height, so that in a tall card the rows stay together at the top.
    column->addStretch(1);
    // The card takes the height of its column and scrolls its rows in it.
    auto *card = new AcPanel({.title = QStringLiteral("Contact card"), .child = new FitScroll(rows), .expand = true});
    card->setObjectName(QStringLiteral("contactCard"));
    return card;
}

} // namespace oz::accounting
