#include "accounting/src/ui/screens/quotes/quote_lines_panel.h"

#include "accounting/src/domain/number_format.h"
#include "accounting/src/ui/kit/ac_badge.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_clamped_label.h"
#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_context_menu.h"
#include "accounting/src/ui/kit/ac_grid_row.h"
#include "accounting/src/ui/kit/ac_label.h"
#include "accounting/src/ui/kit/ac_panel.h"
#include "accounting/src/ui/kit/ac_text.h"
#include "accounting/src/ui/kit/amount.h"
#include "accounting/src/ui/kit/quote_line_badges.h"
#include "core/theme/accounting_tokens.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include <algorithm>

namespace oz::accounting {
namespace {

QString quoteLinePlural(qsizetype count, const QString &noun)
{
    return QString::number(count) + noun + (count == 1 ? QString() : QStringLiteral("s"));
}

// At desktop size each figure's column is wide enough for its heading and a long amount, the
// pricing column for its widest badge beside the line menu.
std::vector<AcGridColumn> quoteLineColumns(const QString &taxLabel, bool pricing)
{
    std::vector<AcGridColumn> columns{{.header = QStringLiteral("Item"), .flex = 2},
                                      {.header = QStringLiteral("Description"), .flex = 5},
                                      {.header = QStringLiteral("Qty"), .flex = 2, .alignEnd = true},
                                      {.header = QStringLiteral("Unit price"), .flex = 3, .alignEnd = true},
                                      {.header = QStringLiteral("Disc"), .flex = 2, .alignEnd = true},
                                      {.header = taxLabel, .flex = 2},
                                      {.header = QStringLiteral("Amount"), .flex = 3, .alignEnd = true}};
    if (pricing)
        columns.push_back({.header = QStringLiteral("Pricing"), .flex = 7});
    return columns;
}

QLabel *quoteLineText(const QString &name, const QString &text, bool end = false,
                      std::function<AcTextStyle()> style = [] { return AcText::amount(); })
{
    QLabel *label = acLabel(name, text, std::move(style));
    label->setContentsMargins(10, 0, 10, 0);
    if (end)
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QWidget *quotePricingCell(const QuoteLine &line, const QuoteLinesValues &values, const QuoteLineMenuActions &actions,
                          bool withMenu)
{
    auto *cell = new QWidget;
    cell->setObjectName(QStringLiteral("pricing"));
    cell->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto *row = new QHBoxLayout(cell);
    row->setContentsMargins(8, 0, 4, 0);
    if (AcBadge *badge = quotePricingBadge(line, values.lineTasks)) {
        badge->setObjectName(QStringLiteral("pricingBadge"));
        row->addWidget(badge);
    }
    row->addStretch(1);
    if (withMenu) {
        const bool linked = values.lineTasks.contains(line.id);
        auto *menu = acSquareIconButton(AcIcon::moreVertical, QStringLiteral("Line actions"), {});
        menu->setObjectName(QStringLiteral("lineMenu"));
        QPointer<RoleButton> anchor(menu);
        menu->setOnPressed([anchor, line, linked, actions] {
            if (!anchor)
                return;
            std::vector<AcRowAction> entries;
            if (linked)
                entries.push_back({.label = QStringLiteral("Refresh from tasks"), .icon = AcIcon::undo,
                                   .onTap = [actions, line] { actions.refresh(line); }});
            if (line.needsReview)
                entries.push_back({.label = QStringLiteral("Mark price reviewed"), .icon = AcIcon::check,
                                   .onTap = [actions, line] { actions.markReviewed(line); }});
            entries.push_back({.label = QStringLiteral("How it was priced"), .icon = AcIcon::info,
                               .onTap = [actions, line] { actions.showBreakdown(line); }});
            showAcContextMenu(anchor, anchor->mapToGlobal(QPoint(0, anchor->height())), std::move(entries));
        });
        row->addWidget(menu);
    }
    return cell;
}

std::vector<QWidget *> quoteLineCells(const QuoteLine &line, const QuoteLinesValues &values)
{
    const auto product = line.productId ? values.products.constFind(*line.productId) : values.products.cend();
    const bool known = product != values.products.cend();
    const bool heading = isQuoteHeadingLine(line);
    const QString description = line.description && !line.description->isEmpty() ? *line.description
                                : known                                           ? product->name
                                                                                  : QString();
    auto *descriptionCell = new AcClampedLabel(description, [heading] {
        const AcTextStyle style = AcText::amount();
        return heading ? AcTextStyle{type::ac::button(), style.color} : style;
    }, 3);
    descriptionCell->setObjectName(QStringLiteral("description"));
    auto *descriptionBox = new QWidget;
    auto *descriptionColumn = new QVBoxLayout(descriptionBox);
    descriptionColumn->setContentsMargins(10, 8, 10, 8);
    descriptionCell->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    descriptionColumn->addWidget(descriptionCell);
    QString quantity;
    if (!heading) {
        quantity = formatQuantity(line.quantity);
        if (line.unit && !line.unit->isEmpty())
            quantity += QLatin1Char(' ') + *line.unit;
    }
    const auto code = line.taxCodeId ? values.taxCodes.constFind(*line.taxCodeId) : values.taxCodes.cend();
    return {quoteLineText(QStringLiteral("item"), known ? product->sku : QString(), false,
                          [] { return AcTextStyle{type::ac::button(), AcText::amount().color}; }),
            descriptionBox,
            quoteLineText(QStringLiteral("quantity"), quantity, true),
            quoteLineText(QStringLiteral("unitPrice"), heading ? QString() : values.money.plain(line.unitPriceMinor), true),
            quoteLineText(QStringLiteral("discount"), line.discountPercent == 0 ? QString() : formatPercent(line.discountPercent),
                          true),
            quoteLineText(QStringLiteral("taxCode"), code == values.taxCodes.cend() ? QString() : code->code),
            quoteLineText(QStringLiteral("amount"), heading ? QString() : amountText(values.money, line.netMinor, false), true)};
}

} // namespace

bool isQuoteHeadingLine(const QuoteLine &line)
{
    return line.quantity == 0 || (line.unitPriceMinor == 0 && !line.productId && !line.saleProductId);
}

bool hasGeneratedLine(const QuoteBundle &bundle)
{
    return std::any_of(bundle.lines.begin(), bundle.lines.end(), [](const QuoteLine &line) { return line.generated; });
}

QString quoteLinesSubtitle(const QuoteBundle &bundle, const QHash<QString, LineTasks> &lineTasks)
{
    QStringList parts{quoteLinePlural(qsizetype(bundle.lines.size()), QStringLiteral(" line"))};
    const auto review = std::count_if(bundle.lines.begin(), bundle.lines.end(), [](const QuoteLine &line) { return line.needsReview; });
    if (review > 0)
        parts.append(QString::number(review) + QStringLiteral(" to review"));
    const auto changed = std::count_if(lineTasks.begin(), lineTasks.end(), [](const LineTasks &tasks) { return tasks.changed; });
    if (changed > 0)
        parts.append(quoteLinePlural(changed, QStringLiteral(" with changed task")));
    return parts.join(QStringLiteral(" · "));
}

AcBadge *quotePricingBadge(const QuoteLine &line, const QHash<QString, LineTasks> &lineTasks)
{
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

QuoteLinesPanel::QuoteLinesPanel(const QuoteBundle &bundle, const QuoteLinesValues &values, QuoteLineMenuActions actions,
                                 QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("quoteLines"));
    const bool pricing = hasGeneratedLine(bundle);
    const std::vector<AcGridColumn> columns = quoteLineColumns(values.taxLabel, pricing);
    auto *grid = new QWidget;
    auto *rows = new QVBoxLayout(grid);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    rows->addWidget(acGridHeading(columns, QStringLiteral("quoteLinesHeading")).row);
    for (const QuoteLine &line : bundle.lines) {
        std::vector<QWidget *> cells = quoteLineCells(line, values);
        if (pricing)
            cells.push_back(quotePricingCell(line, values, actions, !bundle.invoice));
        auto *row = new AcGridRow(columns, std::move(cells));
        row->setObjectName(QStringLiteral("quoteLine"));
        rows->addWidget(row);
    }
    if (bundle.lines.empty())
        rows->addWidget(quoteLineText(QStringLiteral("noLines"), QStringLiteral("No records"), false, [] { return AcText::muted(); }));
    auto *panel = new AcPanel({.title = QStringLiteral("Line items"),
                               .subtitle = quoteLinesSubtitle(bundle, values.lineTasks),
                               .child = grid,
                               .insets = {}});
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(panel);
}

} // namespace oz::accounting
