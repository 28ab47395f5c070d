#pragma once
// How one generated line of a quote was priced, as the rows of its dialog: the area, the rate
// and where it came from, the small-area multiplier, the calculated and the rounded unit price,
// a minimum charge and a price typed over the generated one; and whether the product is priced
// from an estimate. Read from the line's breakdown as the books server sent it.
#include "accounting/src/domain/money.h"
#include "accounting/src/intents/quote_intents.h"

#include <toolkit/async/future.h>

#include <QString>
#include <QWidget>

#include <any>
#include <vector>

namespace oz::accounting {

struct QuoteBreakdownRow {
    QString label;
    QString value;

    friend bool operator==(const QuoteBreakdownRow &, const QuoteBreakdownRow &) = default;
};

[[nodiscard]] std::vector<QuoteBreakdownRow> quoteBreakdownRows(const QuoteLine &line, const Money &money);
// The breakdown says the price rests on an estimate.
[[nodiscard]] bool breakdownNeedsReview(const QuoteLine &line);

// "How this line was priced": the rows, the estimate's warning, and "Close".
class QuoteBreakdownDialog final : public QWidget
{
    Q_OBJECT
public:
    QuoteBreakdownDialog(const QuoteLine &line, const Money &money, QWidget *parent = nullptr);
};

// Completes once the dialog is closed.
tk::Future<std::any> showQuoteBreakdown(const QWidget *context, const QuoteLine &line, const Money &money);

} // namespace oz::accounting
