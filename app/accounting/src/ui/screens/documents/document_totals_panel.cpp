/*
 * Lays out a computed document as a column of label and amount rows, turning its integer amounts
 * into text through the Money that arrives with the figures. setFigures empties the column and
 * fills it again, so no row outlives a call and the panel itself keeps only its layout. When the
 * figures carry a scanned total, a tinted box closes the column and compares it with the computed
 * one. That box settles its verdict once, in its constructor, and its text, icon and background
 * all follow it.
 */
#include "accounting/src/ui/screens/documents/document_totals_panel.h"

#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_icon_view.h"
#include "accounting/src/ui/kit/ac_label.h"
#include "accounting/src/ui/kit/ac_rule.h"
#include "accounting/src/ui/kit/ac_text.h"
#include "accounting/src/ui/screens/documents/document_editor_rules.h"
#include "core/theme/theme_tokens.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace oz::accounting {
namespace {

AcTextStyle totalsEmphasis()
{
    AcTextStyle style = AcText::sectionTitle();
    style.font.setWeight(QFont::Bold);
    return style;
}

QWidget *totalsRow(const QString &name, const QString &amount, bool emphasised = false, const QString &note = {})
{
    auto *row = new QWidget;
    auto *column = new QVBoxLayout(row);
    column->setContentsMargins(0, 3, 0, 3);
    column->setSpacing(space::k2);
    auto *line = new QHBoxLayout;
    line->setSpacing(space::k12);
    const auto style = emphasised ? std::function<AcTextStyle()>(&totalsEmphasis) : std::function<AcTextStyle()>(&AcText::amount);
    QLabel *label = acLabel(QStringLiteral("totalsLabel"), name, style);
    QLabel *value = acLabel(QStringLiteral("totalsAmount"), amount, emphasised ? style : std::function<AcTextStyle()>(&AcText::amount));
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setAccessibleName(name);
    value->setAccessibleName(name);
    // The stretch goes to the label alone, so the amount keeps its natural width and the amounts
    // of all rows end at the same right edge.
    line->addWidget(label, 1);
    line->addWidget(value);
    column->addLayout(line);
    if (!note.isEmpty())
        column->addWidget(acLabel(QStringLiteral("totalsNote"), note, &AcText::muted));
    return row;
}

} // namespace

DocumentTotalsPanel::DocumentTotalsPanel(QWidget *parent) : QWidget(parent), m_rows(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("documentTotals"));
    m_rows->setContentsMargins(0, 0, 0, 0);
    m_rows->setSpacing(space::k2);
}

void DocumentTotalsPanel::setFigures(const DocumentTotalsFigures &figures)
{
    // takeAt hands over the item but a layout item does not own its widget, so both are deleted.
    // Spacings have no widget, and deleting null does nothing. The old rows are gone at once, so
    // nothing may hold on to a row between calls.
    while (QLayoutItem *item = m_rows->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const Money &money = figures.money;
    const DocumentTotals &totals = figures.computed.totals;
    m_rows->addWidget(totalsRow(QStringLiteral("Subtotal"), money.plain(totals.subtotal)));
    const auto rows = taxRows(figures.computed, figures.lines, figures.taxCodes, figures.taxName);
    for (const auto &[name, amount] : rows)
        m_rows->addWidget(totalsRow(name, money.plain(amount)));
    // A document without any tax row still shows the tax by its name with a zero amount, so the
    // column never jumps from the subtotal straight to the total.
    if (rows.empty())
        m_rows->addWidget(totalsRow(figures.taxName, money.plain(0)));
    // Tested against zero rather than for a positive amount, so a negative self-assessed tax gets
    // its row too.
    if (totals.selfAssessedTax != 0)
        m_rows->addWidget(totalsRow(QStringLiteral("Reverse charge ") + figures.taxName, money.plain(totals.selfAssessedTax), false,
                                    QStringLiteral("Self-assessed – not payable to the supplier")));
    m_rows->addSpacing(space::k4);
    m_rows->addWidget(new AcRule);
    m_rows->addWidget(totalsRow(QStringLiteral("Total"), money.format(totals.total()), true));
    // Two rules set k2 apart draw the double underline that closes a column of figures.
    m_rows->addWidget(new AcRule);
    m_rows->addSpacing(space::k2);
    m_rows->addWidget(new AcRule);
    // Tests whether a scanned total exists, not its value: a printed total of 0 is still compared.
    if (figures.scannedTotal) {
        m_rows->addSpacing(space::k10);
        m_rows->addWidget(new InvoiceTotalCheckView(totals.total(), *figures.scannedTotal, int(figures.lines.size()), money));
    }
}

InvoiceTotalCheckView::InvoiceTotalCheckView(qint64 computedTotal, qint64 scannedTotal, int lineCount, const Money &money,
                                             QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("invoiceTotalCheck"));
    const InvoiceTotalCheck check = checkInvoiceTotal(computedTotal, scannedTotal, lineCount);
    m_matches = check.matches;
    // Takes the verdict by value, so m_matches must be set before this line. The colour is looked
    // up at each call, not fixed here.
    const auto ink = [matches = m_matches] { return matches ? AcColors::green700() : AcColors::red700(); };
    const QString text = m_matches ? QStringLiteral("Matches the invoice total")
                                   : QStringLiteral("Invoice total ") + money.format(scannedTotal) + QStringLiteral(" · off by ") +
                                         money.format(check.difference);
    m_text = acLabel(QStringLiteral("invoiceTotalCheckText"), text, [ink] { return AcText::muted().withColor(ink()); });
    m_text->setWordWrap(true);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(10, 8, 10, 8);
    row->setSpacing(space::k8);
    // Aligned to the top so that the icon stays beside the first line when the text wraps.
    row->addWidget(new AcIconView(m_matches ? AcIcon::checkCircle : AcIcon::errorCircle, 16, ink), 0, Qt::AlignTop);
    row->addWidget(m_text, 1);
}

// Fills the whole widget behind its children; the layout's margins of 10 and 8 keep the icon and
// text off the rounded edge.
void InvoiceTotalCheckView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), 8, 8);
    painter.fillPath(shape, m_matches ? AcColors::green50() : AcColors::red50());
}

} // namespace oz::accounting
