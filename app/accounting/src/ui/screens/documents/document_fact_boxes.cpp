/*
 * Builds the panels of facts shown next to a trade document from one set of values and callbacks.
 * The constructor stores both and then stacks the panels, leaving out the contact and the
 * settlement where they don't apply. Whether the document is open decides both the balance and the
 * due row, so summary() and dueFactOf() share one test for it. Nothing here changes the document:
 * a click on a link or a menu goes to a callback, and the panels keep showing the facts they were
 * built from.
 */
#include "accounting/src/ui/screens/documents/document_fact_boxes.h"
#include "accounting/src/ui/screens/documents/documents_rules.h"
#include "core/theme/accounting_tokens.h"
#include "core/theme/theme_tokens.h"

#include "accounting/src/domain/day_text.h"
#include "accounting/src/domain/document_facts.h"
#include "accounting/src/ui/kit/ac_badge.h"
#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_fact_rows.h"
#include "accounting/src/ui/kit/ac_icon_buttons.h"
#include "accounting/src/ui/kit/ac_key_value.h"
#include "accounting/src/ui/kit/ac_label.h"
#include "accounting/src/ui/kit/ac_panel.h"
#include "accounting/src/ui/kit/ac_rule.h"
#include "accounting/src/ui/kit/ac_tap_target.h"
#include "accounting/src/ui/kit/ac_text.h"
#include "accounting/src/ui/kit/ac_button.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QLabel>

#include <memory>

namespace oz::accounting {
namespace {

// In any other status, draft included, the summary shows a zero balance and no due row.
bool isOpenForFacts(const TradeDocument &document)
{
    return document.status == DocumentStatus::awaitingPayment || document.status == DocumentStatus::partiallyPaid;
}

// Exactly 1 takes the singular, so 0 gives "0 days".
QString daysText(qint64 days)
{
    return QString::number(days) + (days == 1 ? QStringLiteral(" day") : QStringLiteral(" days"));
}

AcTextStyle factStrong()
{
    return {type::ac::button(), AcColors::ink2()};
}

AcTextStyle factBalance()
{
    return {type::ac::dialogTitle(), AcColors::ink()};
}

AcTextStyle factOverdue()
{
    return {type::ac::button(), AcColors::red700()};
}

AcTextStyle factLink()
{
    return {type::ac::button(), AcColors::blue()};
}

// A text in the link colour that runs `onTap`.
QWidget *factLinkTo(const QString &objectName, const QString &text, std::function<void()> onTap)
{
    auto *target = new AcTapTarget(std::move(onTap));
    target->setObjectName(objectName);
    target->setCursor(Qt::PointingHandCursor);
    auto *row = new QHBoxLayout(target);
    row->setContentsMargins(0, 0, 0, 0);
    // The stretch takes the spare width and pushes the text to the far end, in line with the
    // values of the other rows.
    row->addStretch(1);
    QLabel *label = acLabel(objectName + QStringLiteral("Text"), text, &factLink);
    // Lets the mouse events over the words go to the tap target instead of the label.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(label);
    return target;
}

} // namespace

std::optional<DueFact> dueFactOf(const TradeDocument &document, QDate today)
{
    if (!isOpenForFacts(document) || !document.dueDate)
        return std::nullopt;
    const QDate due = document.dueDate->date();
    // Positive once the due date has passed: due on 10 March and today 13 March gives 3. Due today
    // gives 0, and a due date still ahead gives a negative number.
    const qint64 late = due.daysTo(today);
    // Both tests must hold, so a document due today is not yet late and falls through to the "Due
    // in" row with 0 days.
    if (isOverdue(document, today) && late >= 1)
        return DueFact{.label = QStringLiteral("Overdue"), .value = daysText(late), .overdue = true};
    // Counted in the opposite direction to late, so that a due date five days ahead reads 5 and
    // not -5.
    return DueFact{.label = QStringLiteral("Due in"), .value = daysText(today.daysTo(due))};
}

// Both nouns follow the same count, and 0 takes the plural: "0 payments or credits".
QString settlementCountText(int count)
{
    const QString plural = count == 1 ? QString() : QStringLiteral("s");
    return QString::number(count) + QStringLiteral(" payment") + plural + QStringLiteral(" or credit") + plural;
}

DocumentFactBoxes::DocumentFactBoxes(DocumentFacts facts, DocumentFactActions actions, QWidget *parent)
    : TradeFacts(QStringLiteral("documentFacts"), parent), m_facts(std::move(facts)), m_actions(std::move(actions))
{
    // Read from m_facts, because the facts parameter has already been moved from.
    const TradeDocument &document = m_facts.bundle.document;
    // Expenses and receipts get no settlement panel in any status; the other kinds get one once
    // they are no longer drafts.
    const bool settles = document.kind != DocumentKind::expense && document.kind != DocumentKind::receipt;
    // A null entry stands for a panel that is left out. contact() dereferences the bundle's
    // contact without a check of its own, so the test here has to come before the call.
    stack({summary(), m_facts.bundle.contact ? contact() : nullptr, settles && document.status != DocumentStatus::draft ? settlement() : nullptr,
           posting()},
          space::k12);
}

QWidget *DocumentFactBoxes::summary() const
{
    const TradeDocument &document = m_facts.bundle.document;
    const std::optional<QDate> due = document.dueDate ? std::optional(document.dueDate->date()) : std::nullopt;
    std::vector<QWidget *> rows;
    rows.push_back(new AcKeyValue(QStringLiteral("Status"),
                                  new AcBadge(documentStatusBadge(document.status, due, m_facts.today))));
    rows.push_back(AcKeyValue::text(QStringLiteral("Total"), m_facts.money.format(document.totalMinor)));
    // Left out for the same two kinds that have no settlement panel, so this test and the one in
    // the constructor have to agree.
    if (document.kind != DocumentKind::expense && document.kind != DocumentKind::receipt)
        rows.push_back(AcKeyValue::text(isCredit(document.kind) ? QStringLiteral("Applied") : QStringLiteral("Paid"),
                                        m_facts.money.format(document.paidMinor)));
    rows.push_back(new AcRule);
    // The outstanding amount is asked for only while the document is open: a draft with a total of
    // 500 shows a balance of 0, not 500.
    const qint64 balance = isOpenForFacts(document) ? outstandingOf(document) : 0;
    rows.push_back(AcKeyValue::text(QStringLiteral("Balance"), m_facts.money.format(balance), &factBalance));
    if (const std::optional<DueFact> dueFact = dueFactOf(document, m_facts.today))
        rows.push_back(AcKeyValue::text(dueFact->label, dueFact->value, dueFact->overdue ? &factOverdue : &factStrong));
    return new AcPanel({.title = QStringLiteral("Summary"), .child = acFactRows(rows)});
}

QWidget *DocumentFactBoxes::contact() const
{
    const Contact &contact = *m_facts.bundle.contact;
    std::vector<QWidget *> rows = tradeContactRows(contact, m_facts.taxNumberLabel);
    rows.push_back(AcKeyValue::text(QStringLiteral("Payment terms"),
                                    QString::number(contact.paymentTermsDays) + QStringLiteral(" days")));
    // No value means no row, while a balance that is present and happens to be 0 is still shown.
    if (m_facts.contactBalance)
        rows.push_back(AcKeyValue::text(QStringLiteral("Total outstanding"), m_facts.money.format(*m_facts.contactBalance)));
    const bool sales = !isPurchase(m_facts.bundle.document.kind);
    return tradeContactBox(sales ? QStringLiteral("Customer") : QStringLiteral("Supplier"), rows, QStringLiteral("openContact"), m_actions.openContact);
}

QWidget *DocumentFactBoxes::settlement() const
{
    const std::vector<AllocationView> &allocations = m_facts.bundle.allocations;
    std::vector<QWidget *> rows;
    // An empty list keeps its panel, with this note under a subtitle that counts 0.
    if (allocations.empty())
        rows.push_back(acLabel(QStringLiteral("noPayments"), QStringLiteral("No payments yet"), &AcText::muted));
    for (const AllocationView &allocation : allocations) {
        auto *row = new QWidget;
        row->setObjectName(QStringLiteral("settlement"));
        auto *line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(space::k8);
        QLabel *what = acLabel(QStringLiteral("settlementLabel"), allocation.label, &factStrong);
        QLabel *when = acLabel(QStringLiteral("settlementDate"), formatDay(allocation.date), &AcText::muted);
        line->addWidget(acFactRows({what, when}, 2), 1);
        line->addWidget(acLabel(QStringLiteral("settlementAmount"), m_facts.money.plain(allocation.amountMinor),
                                &AcText::amount));
        // Copied, as the allocation is in the capture below, so that the click handler depends
        // neither on this object nor on the loop variable.
        const auto entries = m_actions.settlementEntries;
        // The handler needs its own button as the menu's anchor, but the button exists only once
        // acInlineIconButton() has returned. The shared slot is captured empty and filled right
        // after. The QPointer in it owns nothing, so button and handler don't keep each other
        // alive, and it turns null when the button is destroyed.
        auto anchor = std::make_shared<QPointer<QWidget>>();
        auto *menu = acInlineIconButton(AcIcon::moreVertical, QStringLiteral("Actions"), [anchor, entries, allocation] {
            // Calling an empty std::function throws, so without a settlementEntries callback the
            // click does nothing.
            if (*anchor && entries)
                (void)AcMenu::open(*anchor, entries(allocation), {});
        });
        *anchor = menu;
        menu->setObjectName(QStringLiteral("settlementMenu"));
        line->addWidget(menu);
        rows.push_back(row);
    }
    return new AcPanel({.title = QStringLiteral("Settlement"),
                        .subtitle = settlementCountText(int(allocations.size())),
                        .child = acFactRows(rows, 10)});
}

QWidget *DocumentFactBoxes::posting() const
{
    const TradeDocument &document = m_facts.bundle.document;
    std::vector<QWidget *> rows;
    // The entry's id decides whether the document shows as posted. Its number may be unknown even
    // then, and the link reads "Posted" but runs the same callback.
    if (document.journalEntryId)
        rows.push_back(new AcKeyValue(QStringLiteral("Journal"),
                                      factLinkTo(QStringLiteral("journalLink"),
                                                 m_facts.journalNumber.value_or(QStringLiteral("Posted")),
                                                 m_actions.openJournalEntry)));
    else
        rows.push_back(AcKeyValue::text(QStringLiteral("Journal"), QStringLiteral("Not posted"), &AcText::muted));
    rows.push_back(AcKeyValue::text(QStringLiteral("Amounts"), document.taxInclusive ? QStringLiteral("Tax inclusive")
                                                                                    : QStringLiteral("Tax exclusive")));
    // A missing name and an empty one are treated alike: no row.
    if (document.createdBy && !document.createdBy->isEmpty())
        rows.push_back(AcKeyValue::text(QStringLiteral("Created by"), *document.createdBy));
    // Converted to local time before the date is taken, since the day can differ: 21:00 UTC on 4
    // May is already 5 May at UTC+4.
    rows.push_back(AcKeyValue::text(QStringLiteral("Last updated"), formatDay(document.updatedAt.toLocalTime().date())));
    return new AcPanel({.title = QStringLiteral("Posting"), .child = acFactRows(rows)});
}

} // namespace oz::accounting
