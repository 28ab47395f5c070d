#pragma once
// The "Line items" panel of a trade document's page (a quote's, a purchase order's): the grid's
// heading over one row a line, in the lines' order, and "No records" while there are none. The
// kind gives its columns and each line's cells; the cells the kinds share are made here. A
// document has tens of lines, so the rows are widgets.
//
//   auto *panel = new TradeLinesPanel({.name = "quoteLines", .rowName = "quoteLine", .columns = columns, .subtitle = "3 lines"}, rows);
#include "accounting/src/data/schema/product.h"
#include "accounting/src/ui/kit/ac_page_layout.h"
#include "accounting/src/ui/kit/ac_text.h"

#include <QHash>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QLabel;

namespace oz::accounting {

struct TradeLinesLook {
    // The panel's name; its heading is named after it ("quoteLinesHeading").
    QString name;
    QString rowName;
    std::vector<AcGridColumn> columns;
    QString subtitle;
};

class TradeLinesPanel final : public QWidget
{
public:
    // `rows`: each line's cells, one per column.
    TradeLinesPanel(const TradeLinesLook &look, std::vector<std::vector<QWidget *>> rows, QWidget *parent = nullptr);
};

// The shares of the width the item's and the description's columns take.
struct TradeLinesShares {
    int item = 2;
    int description = 7;
};

// Item and Description, the kind's `figures` (right-aligned), the tax code under `taxLabel`, and
// Amount. Each column keeps at least the room its title and cells need (TradeLinesPanel).
[[nodiscard]] std::vector<AcGridColumn> tradeLinesColumns(const TradeLinesShares &shares, std::vector<AcGridColumn> figures,
                                                          const QString &taxLabel);
// A cell's text, in the amounts' style unless `style` says otherwise; `end` aligns it right.
[[nodiscard]] QLabel *tradeLineText(const QString &name, const QString &text, bool end = false,
                                    std::function<AcTextStyle()> style = [] { return AcText::amount(); });
// The item's code, in semibold.
[[nodiscard]] QLabel *tradeLineItem(const std::optional<Product> &product);
// The line's own text, else its product's name, over up to `maxLines` lines in `style`.
[[nodiscard]] QWidget *tradeLineDescription(const std::optional<QString> &description, const std::optional<Product> &product,
                                            std::function<AcTextStyle()> style, int maxLines);
// "3 m", or "3" without a unit.
[[nodiscard]] QString tradeLineQuantity(double quantity, const std::optional<QString> &unit);
// "3 lines", "1 line".
[[nodiscard]] QString tradeLinesCount(qsizetype count);

} // namespace oz::accounting
