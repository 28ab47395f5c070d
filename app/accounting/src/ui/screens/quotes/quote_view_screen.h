#pragma once
// The read-only page of one quote: its state, customer, dates and totals, its lines with where
// each generated price came from, and the actions that move it on. A superseded quote points
// to its latest revision, an expired one suggests a fresh copy. Everything comes from live
// providers, so the page redraws itself whenever the books report a change; deleting the quote
// from here closes the page.
#include "accounting/src/intents/quote_intents.h"
#include "accounting/src/ui/screens/trade/trade_view.h"

#include <toolkit/state/ref.h>

#include <QHash>
#include <QWidget>

namespace oz::accounting {

class QuoteViewScreen final : public TradeViewOf<QuoteBundle>
{
    Q_OBJECT

public:
    QuoteViewScreen(tk::Ref ref, QString quoteId, QWidget *parent = nullptr);

    [[nodiscard]] const QString &quoteId() const { return documentId(); }

private:
    [[nodiscard]] QWidget *bodyFor(const QuoteBundle &bundle) override;
    [[nodiscard]] QWidget *bannerFor(const QuoteBundle &bundle);
    [[nodiscard]] QWidget *linesColumn(const QuoteBundle &bundle);
    [[nodiscard]] QHash<QString, LineTasks> lineTasks(const QuoteBundle &bundle);

    bool m_watchingTasks = false;
};

} // namespace oz::accounting
