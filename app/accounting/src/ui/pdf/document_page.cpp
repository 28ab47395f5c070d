/*
 * Gathers what a printed trade document says and hands it to the shared trade layout.
 * DocumentPage::layOut makes a DocumentLayout for the one call, which collects the letterhead,
 * facts, line cells, totals, mark and footer and passes them to print() together; the notes go in
 * as a function of the width they are given. The document's kind and status decide the wording
 * throughout: customer or supplier labels, payment rows, mark and footer. documentMark and
 * documentFooter need no layout and can be called alone.
 */
#include "accounting/src/ui/pdf/document_page.h"

#include "accounting/src/domain/day_text.h"
#include "accounting/src/domain/number_format.h"
#include "accounting/src/ui/pdf/document_heading.h"
#include "accounting/src/ui/pdf/document_tax_summary.h"
#include "accounting/src/ui/pdf/print_qr.h"
#include "accounting/src/ui/pdf/trade_layout.h"
#include "accounting/src/ui/pdf/zatca_payload.h"

namespace oz::accounting {

namespace {

constexpr qreal kQrSide = 78;

// Payment rows need a non-zero paid amount on a document that is not voided. Expenses and receipts
// do without them whatever their paid amount.
bool takesPaymentRows(const TradeDocument &document)
{
    return document.paidMinor != 0 && document.status != DocumentStatus::voided && document.kind != DocumentKind::expense &&
           document.kind != DocumentKind::receipt;
}

bool isCredit(DocumentKind kind)
{
    return kind == DocumentKind::creditNote || kind == DocumentKind::supplierCredit;
}

// Keeps references into the DocumentPage rather than copies, so the page must outlive it. The
// money format, regime, text setter and shared parts used below come from the base class.
class DocumentLayout final : TradeLayout
{
public:
    DocumentLayout(const DocumentPage &page, const PdfTheme &theme)
        : TradeLayout(page.settings, theme), m_page(page), m_document(page.bundle.document)
    {
    }

    PrintDocument layOut()
    {
        std::vector<std::vector<PrintCell>> lines;
        // Raised before each use, so the first line is numbered 1 and the numbers follow the
        // bundle's order.
        int position = 0;
        for (const DocumentLine &line : m_page.bundle.lines)
            lines.push_back(cellsOf(line, ++position));
        // A document without a number goes by "Draft" here and by "DRAFT" among the facts.
        return print({.letterhead = m_parts.letterhead(m_page.settings, documentHeading(m_document, m_page.settings)),
                      .partyTitle = isSales() ? QStringLiteral("Bill to") : QStringLiteral("Supplier"),
                      .contact = m_page.bundle.contact,
                      .facts = facts(),
                      .columns = columns(),
                      .lines = std::move(lines),
                      .totals = totals(),
                      .notes = [this](qreal width) { return notesColumn(width); },
                      .number = m_document.number.value_or(QStringLiteral("Draft")),
                      .footer = documentFooter(m_document, m_page.settings),
                      .mark = documentMark(m_document)});
    }

private:
    [[nodiscard]] bool isSales() const { return !isPurchase(m_document.kind); }

    std::vector<PrintFact> facts() const
    {
        // Number, date and currency are listed for every document. The facts between them are
        // added only when they have a value, so the list holds three to seven entries.
        std::vector<PrintFact> facts{{QStringLiteral("Number"), m_document.number.value_or(QStringLiteral("DRAFT"))},
                                     {QStringLiteral("Date"), formatDay(m_document.issueDate.date())}};
        if (m_document.dueDate)
            facts.push_back({QStringLiteral("Due date"), formatDay(m_document.dueDate->date())});
        if (m_document.reference && !m_document.reference->isEmpty())
            facts.push_back({isSales() ? QStringLiteral("Reference") : QStringLiteral("Supplier ref."), *m_document.reference});
        if (!m_page.projectCode.isEmpty())
            facts.push_back({QStringLiteral("Project"), m_page.projectCode});
        if (!m_page.paymentAccountName.isEmpty())
            facts.push_back({m_document.kind == DocumentKind::expense ? QStringLiteral("Paid from") : QStringLiteral("Received into"),
                             m_page.paymentAccountName});
        facts.push_back({QStringLiteral("Currency"), m_page.settings.currencyCode});
        return facts;
    }

    std::vector<PrintColumn> columns() const
    {
        // These seven columns stand in the order of the cells that cellsOf() returns; a column
        // added, dropped or moved here needs the same change there. AMOUNT is the line's net, with
        // the tax in the column before it.
        return {{QStringLiteral("#"), 18, 0, false},
                {QStringLiteral("DESCRIPTION"), 0, 5, false},
                {QStringLiteral("QTY"), 0, 1, true},
                {QStringLiteral("UNIT PRICE"), 0, 1.6, true},
                {m_regime.taxName.toUpper() + QStringLiteral(" %"), 0, 1, true},
                {m_regime.taxName.toUpper(), 0, 1.4, true},
                {QStringLiteral("AMOUNT"), 0, 1.7, true}};
    }

    std::vector<PrintCell> cellsOf(const DocumentLine &line, int position) const
    {
        QString description = line.description;
        // A discount has no column of its own, so it is told after the description.
        if (line.discountPercent != 0)
            description += QStringLiteral(" (less %1)").arg(formatPercent(line.discountPercent));
        // A line without a tax code and one whose code is not in the map both end at cend(). The
        // check below then prints "-" for the rate instead of reading past the map; the line's tax
        // amount is printed either way.
        const auto code = line.taxCodeId ? m_page.taxCodes.constFind(*line.taxCodeId) : m_page.taxCodes.cend();
        const QString rate = code == m_page.taxCodes.cend() ? QStringLiteral("-") : formatPercent(code->rate);
        return {{QString::number(position)},
                {description},
                {formatQuantity(line.quantity)},
                {m_money.plain(line.unitPriceMinor)},
                {rate},
                {m_money.plain(line.taxMinor)},
                {m_money.plain(line.netMinor)}};
    }

    // The reverse-charge sentence on a sale that has it, the notes and terms, and the ZATCA QR.
    PrintBlock notesColumn(qreal width) const
    {
        // y is the running offset from the block's top: each part is placed at it and moves it
        // down, and its last value becomes the block's height. A part that is left out therefore
        // takes no room.
        PrintBlock block{.width = width, .height = 0, .items = {}};
        qreal y = 0;
        if (isSales() && hasReverseCharge(m_page.bundle, m_page.taxCodes)) {
            y += m_setter.text(block, QPointF(0, y), width,
                               QStringLiteral("Reverse charge: the recipient is required to account for %1 on this supply.").arg(m_regime.taxName),
                               {.bold = true, .size = 8.5}, PrintInk::black);
            y += 8;
        }
        // Returns the new offset rather than a height, hence the plain assignment where the text
        // calls add.
        y = m_parts.notesAndTerms(block, y, m_document.notes, m_document.terms);
        // Without a payload, neither the code nor its caption is drawn.
        if (const std::optional<QString> payload = zatcaPayloadFor(m_document, m_page.settings)) {
            block.items.push_back(printQrOf(*payload, QRectF(0, y, kQrSide, kQrSide)));
            // The caption starts 3 below the 78 square, so a code placed at 40 has its caption at
            // 121.
            y += kQrSide + 3;
            y += m_setter.text(block, QPointF(0, y), width, QStringLiteral("ZATCA e-invoice QR"), {.size = 7.5}, PrintInk::muted);
        }
        block.height = y;
        return block;
    }

    PrintTotals totals() const
    {
        PrintTotals totals = printTotals(m_money, m_document.subtotalMinor, m_regime.taxName,
                                         taxSummary(m_page.bundle, m_regime, m_page.taxCodes), m_document.totalMinor,
                                         m_page.settings.currencyCode);
        // The paid amount is shown negated so that the column adds up: a total of 10000 with 4000
        // paid gives -4000 and a balance of 6000. Credits differ only in the first label.
        if (takesPaymentRows(m_document))
            totals.after = {{isCredit(m_document.kind) ? QStringLiteral("Applied / refunded") : QStringLiteral("Amount paid"),
                             m_money.plain(-m_document.paidMinor)},
                            {QStringLiteral("Balance due"), m_money.plain(m_document.totalMinor - m_document.paidMinor), true, true}};
        return totals;
    }

    const DocumentPage &m_page;
    const TradeDocument &m_document;
};

} // namespace

PrintDocument DocumentPage::layOut(const PdfTheme &theme) const
{
    return DocumentLayout(*this, theme).layOut();
}

std::optional<PrintMark> documentMark(const TradeDocument &document)
{
    // Only the word and its ink are chosen here; the centre is left at its default.
    switch (document.status) {
    case DocumentStatus::draft:
        return PrintMark{.centre = {}, .text = QStringLiteral("DRAFT"), .ink = PrintInk::markDraft};
    case DocumentStatus::voided:
        return PrintMark{.centre = {}, .text = QStringLiteral("VOID"), .ink = PrintInk::markVoid};
    case DocumentStatus::paid:
        if (document.kind == DocumentKind::expense || document.kind == DocumentKind::receipt)
            return std::nullopt;
        return PrintMark{.centre = {}, .text = QStringLiteral("PAID"), .ink = PrintInk::markPaid};
    case DocumentStatus::awaitingPayment:
    // A part payment gets no mark; its paid amount shows in the rows that totals() adds.
    case DocumentStatus::partiallyPaid:
        return std::nullopt;
    }
    return std::nullopt;
}

QString documentFooter(const TradeDocument &document, const BookSettings &settings)
{
    // Purchase documents carry the company name even when an invoice footer is set, so text meant
    // for customers stays off supplier bills.
    if (!isPurchase(document.kind) && !settings.invoiceFooter.isEmpty())
        return settings.invoiceFooter;
    return settings.companyName;
}

} // namespace oz::accounting
