#pragma once
// The root page of the Quotes section: every quote of the books under four figures, with tabs
// by state, a search over number, customer and reference, the export of what is listed, and
// the buttons that start a new quote or generate quotes from production tasks. The page's frame
// is TradeList's.
#include "accounting/src/intents/quote_intents.h"
#include "accounting/src/ui/screens/quotes/quotes_rules.h"
#include "accounting/src/ui/screens/trade/trade_list.h"

#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>
#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

namespace oz::accounting {

class QuotesScreen final : public TradeListOf<Quote, QuotesFilter, SalesDocumentMap>
{
    Q_OBJECT

public:
    explicit QuotesScreen(tk::Ref ref, QWidget *parent = nullptr);

    [[nodiscard]] std::vector<AcCsvRow> exportRows() const override;
    void setState(std::optional<QuoteState> state) { choose(&QuotesFilter::state, state); }

private:
    void showFigures(bool loading) override;
    [[nodiscard]] std::vector<Quote> passing(const QuotesFilter &filter) const override;
    QCoro::Task<> generateFromTasks();
};

} // namespace oz::accounting
