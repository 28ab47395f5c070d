#pragma once
// The parts the accounting PDFs share, each a block of a given width: the letterhead, a
// titled box, the frame of facts, the lines table's header and rows, and the rows of the
// totals column. Sizes in points; the document PDF and the quote PDF are made of them.
#include "accounting/src/data/schema/contact.h"
#include "accounting/src/domain/book_settings.h"
#include "accounting/src/domain/company_logo.h"
#include "accounting/src/domain/money.h"
#include "accounting/src/ui/pdf/document_tax_summary.h"
#include "accounting/src/ui/pdf/print_block.h"

#include <QString>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace oz::accounting {

struct PrintFact {
    QString label;
    QString value;
};

// One column of a lines table: a fixed width, or a share of what the fixed ones leave.
struct PrintColumn {
    QString header;
    qreal fixedWidth = 0;
    qreal share = 0;
    bool right = false;
};

struct PrintCell {
    QString text;
    bool bold = false;
};

// One row of the totals column: the label at the left, the amount at the right.
struct PrintTotalsRow {
    QString label;
    QString amount;
    bool strong = false;
    bool band = false;
};

// What the totals column under a document's lines says: the subtotal, a row per tax rate, the
// total in bold over a double rule, and what comes after it (paid, balance due).
struct PrintTotals {
    QString subtotal;
    std::vector<PrintTotalsRow> taxes;
    PrintTotalsRow total;
    std::vector<PrintTotalsRow> after;
};

// The totals of a document or a quote as the books keep them: the subtotal, a row per rate
// ("VAT 5%"), and the total as "Total AED".
[[nodiscard]] PrintTotals printTotals(const Money &money, qint64 subtotalMinor, const QString &taxName,
                                      const std::vector<TaxRateTotal> &rates, qint64 totalMinor, const QString &currencyCode);

class PrintParts final
{
public:
    PrintParts(const PrintSetter &setter, qreal width) : m_setter(setter), m_width(width) {}

    // The company at the left (the logo at its own size when given, 8 under it the name;
    // address; phone and e-mail; tax-number label and number), the heading in capitals at the
    // right.
    [[nodiscard]] PrintBlock letterhead(const BookSettings &settings, const QString &heading,
                                        const std::optional<CompanyLogo> &logo = std::nullopt) const;

    // "NOTES" and "TERMS" in small caps, each over its text, into `block` from `y` down at
    // the block's width; a missing or blank text is left out. The y under what was written.
    qreal notesAndTerms(PrintBlock &block, qreal y, const std::optional<QString> &notes,
                        const std::optional<QString> &terms) const;

    // A framed box of `width` with a title strip and `content` under it, padded 8; at least
    // `minHeight` high.
    [[nodiscard]] PrintBlock box(const QString &title, const PrintBlock &content, qreal width, qreal minHeight = 0) const;
    // What a party box holds: "-" without a contact, else the name, the address and the tax
    // number after its label.
    [[nodiscard]] PrintBlock partyContent(const std::optional<QString> &name, const std::optional<QString> &address,
                                          const std::optional<QString> &taxNumber, const QString &taxNumberLabel, qreal width) const;
    // A frame with a row per fact: the label in a 90-wide tinted cell, the value beside it.
    [[nodiscard]] PrintBlock facts(const std::vector<PrintFact> &facts, qreal width, qreal minHeight = 0) const;
    // The party's box under `title` (its name, address and tax number, "-" without one) beside
    // the facts, as a trade document opens.
    [[nodiscard]] PrintBlock partyAndFacts(const QString &title, const std::optional<Contact> &contact, const QString &taxNumberLabel,
                                           const std::vector<PrintFact> &facts) const;
    // Two blocks side by side with equal heights, 14 apart; `left` and `right` make each at a
    // width and a least height.
    template <typename Left, typename Right>
    [[nodiscard]] PrintBlock halves(Left left, Right right) const
    {
        const qreal half = (m_width - kHalvesGap) / 2;
        const qreal height = std::max(left(half, 0.0).height, right(half, 0.0).height);
        PrintBlock row{.width = m_width, .height = height, .items = {}};
        row.place(left(half, height), QPointF(0, 0));
        row.place(right(half, height), QPointF(half + kHalvesGap, 0));
        return row;
    }

    // The widths of `columns` over the whole width.
    [[nodiscard]] std::vector<qreal> columnWidths(const std::vector<PrintColumn> &columns) const;
    [[nodiscard]] PrintBlock tableHeader(const std::vector<PrintColumn> &columns) const;
    [[nodiscard]] PrintBlock tableRow(const std::vector<PrintColumn> &columns, const std::vector<PrintCell> &cells) const;

    // One row of the totals column, `width` wide: the label at the left, the amount at the
    // right, 9 (10 and bold when strong); on a tinted band when `band`.
    [[nodiscard]] PrintBlock totalsRow(const QString &label, const QString &amount, qreal width, bool strong = false,
                                       bool band = false) const;
    // A rule 0.8 thick in the middle of 6 of height; and the double rule under a total.
    [[nodiscard]] static PrintBlock totalsRule(qreal width);
    [[nodiscard]] static PrintBlock totalsDoubleRule(qreal width);
    // The totals column, kTotalsWidth wide; the rows after the total stand 4 under it.
    [[nodiscard]] PrintBlock totals(const PrintTotals &totals) const;
    // What closes a document: `notes` (made at the width `notesOf` is given) at the left and
    // `totals` at the right of the whole width, kClosingGap apart.
    template <typename Notes>
    [[nodiscard]] PrintBlock closingRow(Notes notesOf, const PrintBlock &totals) const
    {
        const PrintBlock notes = notesOf(m_width - kClosingGap - totals.width);
        PrintBlock row{.width = m_width, .height = std::max(notes.height, totals.height), .items = {}};
        row.place(notes, QPointF(0, 0));
        row.place(totals, QPointF(m_width - totals.width, 0));
        return row;
    }

    static constexpr qreal kHalvesGap = 14;
    static constexpr qreal kTotalsWidth = 210;
    static constexpr qreal kClosingGap = 20;

private:
    const PrintSetter &m_setter;
    qreal m_width;
};

} // namespace oz::accounting
