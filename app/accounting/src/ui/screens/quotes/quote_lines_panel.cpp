/*
 * Builds the read-only table of a quote's lines. quoteLinesPanel makes the cells line by line and
 * adds the pricing column when the quote has a generated line. The pricing cell combines a badge
 * chosen by quotePricingBadge with a menu that hands the line to the caller's callbacks. Cells are
 * matched to columns by position, so quoteLineColumns and quoteLineCells have to change together.
 */
#include "accounting/src/ui/screens/quotes/quote_lines_panel.h"

#include "accounting/src/domain/number_format.h"
#include "accounting/src/ui/kit/ac_badge.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_context_menu.h"
#include "accounting/src/ui/kit/ac_text.h"
#include "accounting/src/ui/kit/amount.h"
#include "accounting/src/ui/kit/quote_line_badges.h"
#include "accounting/src/ui/screens/trade/trade_fields.h"
#include "accounting/src/ui/screens/trade/trade_lines_panel.h"
#include "core/theme/accounting_tokens.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>

#include <algorithm>

namespace oz::accounting {
namespace {

// Upper bound of a badge's minimum width. A badge that wants 80 keeps a minimum of 80, while one
// that wants 180 may shrink to 104.
constexpr int kPricingBadgeLeast = 104;

std::vector<AcGridColumn> quoteLineColumns(const QString &taxLabel, bool pricing)
{
    std::vector<AcGridColumn> columns = tradeLinesColumns({.item = 2, .description = 7},
                                                          {{.header = QStringLiteral("Qty"), .flex = 2},
                                                           {.header = QStringLiteral("Unit price"), .flex = 2},
                                                           {.header = QStringLiteral("Disc"), .flex = 1}},
                                                          taxLabel);
    // The pricing column shares the width as the descriptions do: at desktop size its widest
    // badge stands whole beside the line menu.
    if (pricing)
        columns.push_back({.header = QStringLiteral("Pricing"), .flex = 7});
    return columns;
}

QWidget *quotePricingCell(const QuoteLine &line, const QuoteLinesValues &values, const QuoteLineMenuActions &actions,
                          bool withMenu)
{
    auto *cell = new QWidget;
    cell->setObjectName(QStringLiteral("pricing"));
    cell->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto *row = new QHBoxLayout(cell);
    row->setContentsMargins(8, 0, 4, 0);
    // The badge can be null, for example on a free-text line. The stretch added after it keeps the
    // menu at the right edge either way.
    if (AcBadge *badge = quotePricingBadge(line, values.lineTasks)) {
        badge->setObjectName(QStringLiteral("pricingBadge"));
        // A narrow table cuts a long badge after some words, never to its dot; its tooltip
        // holds the whole of it.
        badge->setMinimumWidth(std::min(badge->sizeHint().width(), kPricingBadgeLeast));
        badge->setToolTip(badge->accessibleName());
        row->addWidget(badge);
    }
    row->addStretch(1);
    if (withMenu) {
        const bool linked = values.lineTasks.contains(line.id);
        auto *menu = acSquareIconButton(AcIcon::moreVertical, QStringLiteral("Line actions"), {});
        menu->setObjectName(QStringLiteral("lineMenu"));
        // The press callback outlives this function, so it holds copies of the line and the
        // actions. The button is held through a QPointer, which turns null when the button is
        // destroyed.
        QPointer<RoleButton> anchor(menu);
        menu->setOnPressed([anchor, line, linked, actions] {
            if (!anchor)
                return;
            // The entries depend on the line: refreshing needs linked tasks and marking needs an
            // open review, while the breakdown is offered on each line.
            std::vector<AcRowAction> entries;
            if (linked)
                entries.push_back({.label = QStringLiteral("Refresh from tasks"), .icon = AcIcon::undo,
                                   .onTap = [actions, line] { actions.refresh(line); }});
            if (line.needsReview)
                entries.push_back({.label = QStringLiteral("Mark price reviewed"), .icon = AcIcon::check,
                                   .onTap = [actions, line] { actions.markReviewed(line); }});
            entries.push_back({.label = QStringLiteral("How it was priced"), .icon = AcIcon::info,
                               .onTap = [actions, line] { actions.showBreakdown(line); }});
            // The point (0, height) is the button's lower left corner, so the menu opens directly
            // below it.
            showAcContextMenu(anchor, anchor->mapToGlobal(QPoint(0, anchor->height())), std::move(entries));
        });
        row->addWidget(menu);
    }
    return cell;
}

std::vector<QWidget *> quoteLineCells(const QuoteLine &line, const QuoteLinesValues &values)
{
    const std::optional<Product> product = tradeFind(values.products, line.productId);
    const bool heading = isQuoteHeadingLine(line);
    // A line without a tax code and one whose code isn't in `taxCodes` both end at cend(), which
    // gives an empty cell below.
    const auto code = line.taxCodeId ? values.taxCodes.constFind(*line.taxCodeId) : values.taxCodes.cend();
    // The order follows quoteLineColumns. A heading leaves quantity, unit price and amount empty
    // instead of showing zeros; discount and tax code depend on their own values.
    return {tradeLineItem(product),
            tradeLineDescription(line.description, product, [heading] {
                // A heading takes the button font but keeps the colour of the amount style.
                const AcTextStyle style = AcText::amount();
                return heading ? AcTextStyle{type::ac::button(), style.color} : style;
            }, 3),
            tradeLineText(QStringLiteral("quantity"), heading ? QString() : tradeLineQuantity(line.quantity, line.unit), true),
            tradeLineText(QStringLiteral("unitPrice"), heading ? QString() : values.money.plain(line.unitPriceMinor), true),
            tradeLineText(QStringLiteral("discount"), line.discountPercent == 0 ? QString() : formatPercent(line.discountPercent),
                          true),
            tradeLineText(QStringLiteral("taxCode"), code == values.taxCodes.cend() ? QString() : code->code),
            tradeLineText(QStringLiteral("amount"), heading ? QString() : amountText(values.money, line.netMinor, false), true)};
}

} // namespace

bool isQuoteHeadingLine(const QuoteLine &line)
{
    // Matches the `noPrice` test in quoteRowOf, so the table and the editor agree on what a
    // heading is. Quantity 0 is enough alone. With quantity 2 and price 0, a free-text line is a
    // heading, but a line with a product is not.
    return line.quantity == 0 || (line.unitPriceMinor == 0 && !line.productId && !line.saleProductId);
}

bool hasGeneratedLine(const QuoteBundle &bundle)
{
    // One generated line is enough, and a quote without lines gives false.
    return std::any_of(bundle.lines.begin(), bundle.lines.end(), [](const QuoteLine &line) { return line.generated; });
}

QString quoteLinesSubtitle(const QuoteBundle &bundle, const QHash<QString, LineTasks> &lineTasks)
{
    QStringList parts{tradeLinesCount(qsizetype(bundle.lines.size()))};
    const auto review = std::count_if(bundle.lines.begin(), bundle.lines.end(), [](const QuoteLine &line) { return line.needsReview; });
    if (review > 0)
        parts.append(QString::number(review) + QStringLiteral(" to review"));
    // Counts the entries of `lineTasks`, not the quote's lines. With two lines to review and one
    // changed entry, the line count is followed by "2 to review · 1 with changed task".
    const auto changed = std::count_if(lineTasks.begin(), lineTasks.end(), [](const LineTasks &tasks) { return tasks.changed; });
    if (changed > 0)
        parts.append(QString::number(changed) + (changed == 1 ? QStringLiteral(" with changed task") : QStringLiteral(" with changed tasks")));
    return parts.join(QStringLiteral(" · "));
}

AcBadge *quotePricingBadge(const QuoteLine &line, const QHash<QString, LineTasks> &lineTasks)
{
    // One badge is shown, so the order of these tests is the priority: changed tasks hide a
    // pending review, and a review hides the price source. A line that has all three shows the
    // changed-task badge until that flag is gone.
    if (!line.saleProductId)
        return nullptr;
    if (const auto tasks = lineTasks.constFind(line.id); tasks != lineTasks.cend() && tasks->changed)
        return taskChangedBadge();
    if (line.needsReview)
        return reviewBadge();
    if (line.priceSource)
        return priceSourceBadge(*line.priceSource);
    return nullptr;
}

QWidget *quoteLinesPanel(const QuoteBundle &bundle, const QuoteLinesValues &values, const QuoteLineMenuActions &actions)
{
    // Decided once for the whole table, because the header and each row need the same number of
    // cells. In a mixed quote, lines that weren't generated get a pricing cell too.
    const bool pricing = hasGeneratedLine(bundle);
    std::vector<std::vector<QWidget *>> rows;
    for (const QuoteLine &line : bundle.lines) {
        rows.push_back(quoteLineCells(line, values));
        // Once the quote has an invoice, the cells are made without the line menu, so refreshing
        // and marking as reviewed are no longer offered there; the badges remain.
        if (pricing)
            rows.back().push_back(quotePricingCell(line, values, actions, !bundle.invoice));
    }
    return new TradeLinesPanel({.name = QStringLiteral("quoteLines"),
                                .rowName = QStringLiteral("quoteLine"),
                                .columns = quoteLineColumns(values.taxLabel, pricing),
                                .subtitle = quoteLinesSubtitle(bundle, values.lineTasks)},
                               std::move(rows));
}

} // namespace oz::accounting
