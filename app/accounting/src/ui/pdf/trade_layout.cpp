/*
 * Sets up the shared tools of a trade document and places its blocks down the page in a fixed
 * order.
 */
#include "accounting/src/ui/pdf/trade_layout.h"

namespace oz::accounting {

// The flow is built on the setter, and the parts on the setter and the flow's width, so the
// members' declaration order matters. The parts also keep a reference to m_setter, which a copied
// layout would still share with the first.
TradeLayout::TradeLayout(const BookSettings &settings, const PdfTheme &theme)
    : m_regime(settings.regime()), m_money(settings.money()), m_setter(theme), m_flow(m_setter), m_parts(m_setter, m_flow.contentWidth())
{
}

PrintDocument TradeLayout::print(const TradePrintout &printout)
{
    m_flow.place(printout.letterhead);
    m_flow.space(18);
    m_flow.place(m_parts.partyAndFacts(printout.partyTitle, printout.contact, m_regime.taxNumberLabel, printout.facts));
    m_flow.space(18);
    std::vector<PrintBlock> rows;
    rows.reserve(printout.lines.size());
    for (const std::vector<PrintCell> &cells : printout.lines)
        rows.push_back(m_parts.tableRow(printout.columns, cells));
    m_flow.placeTable(m_parts.tableHeader(printout.columns), rows);
    m_flow.space(12);
    m_flow.place(m_parts.closingRow(printout.notes, m_parts.totals(printout.totals)));
    return m_flow.finish(printout.number, printout.footer, printout.mark);
}

} // namespace oz::accounting
