#pragma once
// The printed pages of a trade document (an invoice or bill, a quote), as each kind's layout
// derives from them: the books' tax regime and money, the setter on the theme, the flow of A4
// pages and the shared parts at the flow's width, and the order every such document prints in.
#include "accounting/src/data/schema/contact.h"
#include "accounting/src/domain/book_settings.h"
#include "accounting/src/domain/money.h"
#include "accounting/src/ui/pdf/pdf_theme.h"
#include "accounting/src/ui/pdf/print_block.h"
#include "accounting/src/ui/pdf/print_flow.h"
#include "accounting/src/ui/pdf/print_page.h"
#include "accounting/src/ui/pdf/print_parts.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace oz::accounting {

// What sets one document's pages apart.
struct TradePrintout {
    PrintBlock letterhead;
    // Over the party's box: "Bill to", "Supplier", "Prepared for".
    QString partyTitle;
    std::optional<Contact> contact;
    std::vector<PrintFact> facts;
    std::vector<PrintColumn> columns;
    std::vector<std::vector<PrintCell>> lines;
    PrintTotals totals;
    // The notes column, made at the width the totals leave.
    std::function<PrintBlock(qreal width)> notes;
    // In the top bar of every page, then the footer's text and the word over the pages.
    QString number;
    QString footer;
    std::optional<PrintMark> mark;
};

class TradeLayout
{
protected:
    TradeLayout(const BookSettings &settings, const PdfTheme &theme);

    // The letterhead, 18 under it the party's box beside the facts, 18 under those the lines'
    // table (its header again on every page it continues on), 12 under it the notes beside the
    // totals; then the pages are finished.
    [[nodiscard]] PrintDocument print(const TradePrintout &printout);

    const TaxRegime &m_regime;
    Money m_money;
    PrintSetter m_setter;
    PrintFlow m_flow;
    PrintParts m_parts;
};

} // namespace oz::accounting
