#pragma once
// The "Line items" panel of a quote's page: one row per line in its order (item, description,
// quantity, price, discount, tax code, amount) and, when some line was generated from tasks, a
// "Pricing" column with the line's badge and its menu. Heading and comment lines show their
// text alone. Laid out by TradeLinesPanel.
#include "accounting/src/data/schema/product.h"
#include "accounting/src/data/schema/tax_code.h"
#include "accounting/src/domain/money.h"
#include "accounting/src/intents/quote_intents.h"

#include <QHash>
#include <QWidget>

#include <functional>

namespace oz::accounting {

class AcBadge;

// What the line menu asks of the page.
struct QuoteLineMenuActions {
    std::function<void(const QuoteLine &)> refresh;
    std::function<void(const QuoteLine &)> markReviewed;
    std::function<void(const QuoteLine &)> showBreakdown;
};

struct QuoteLinesValues {
    Money money;
    QString taxLabel;
    QHash<QString, Product> products;
    QHash<QString, TaxCode> taxCodes;
    QHash<QString, LineTasks> lineTasks; // empty while loading or failed
};

// A quantity of 0, or no price on a line of neither a product nor a sale product.
[[nodiscard]] bool isQuoteHeadingLine(const QuoteLine &line);
[[nodiscard]] bool hasGeneratedLine(const QuoteBundle &bundle);
// "3 lines · 1 to review · 2 with changed tasks".
[[nodiscard]] QString quoteLinesSubtitle(const QuoteBundle &bundle, const QHash<QString, LineTasks> &lineTasks);
// The one badge the Pricing cell shows: task changed over review over source; null without a
// sale product or any of them.
[[nodiscard]] AcBadge *quotePricingBadge(const QuoteLine &line, const QHash<QString, LineTasks> &lineTasks);

[[nodiscard]] QWidget *quoteLinesPanel(const QuoteBundle &bundle, const QuoteLinesValues &values, const QuoteLineMenuActions &actions);

} // namespace oz::accounting
