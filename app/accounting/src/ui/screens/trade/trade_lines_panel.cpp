/*
 * Builds the read-only grid of a trade document's lines and the pieces its callers fill it with. A
 * caller takes its columns from tradeLinesColumns, makes each line's cells with the text, item,
 * description and quantity helpers, and hands both to the panel's constructor. The cells have to
 * come in the columns' order, because a row pairs them by position. The constructor builds
 * everything once; a changed document needs a new panel.
 */
#include "accounting/src/ui/screens/trade/trade_lines_panel.h"

#include "accounting/src/domain/number_format.h"
#include "accounting/src/ui/kit/ac_clamped_label.h"
#include "accounting/src/ui/kit/ac_grid_row.h"
#include "accounting/src/ui/kit/ac_label.h"
#include "accounting/src/ui/kit/ac_panel.h"
#include "core/theme/accounting_tokens.h"
#include "core/theme/theme_tokens.h"

#include <QLabel>
#include <QVBoxLayout>

#include <utility>

namespace oz::accounting {

TradeLinesPanel::TradeLinesPanel(const TradeLinesLook &look, std::vector<std::vector<QWidget *>> rows, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(look.name);
    // Each column keeps the room its title and its widest cell need; the descriptions share the
    // rest, and a grid given less than that scrolls sideways.
    std::vector<AcGridColumn> columns = look.columns;
    // Works on a copy, since the look is const. It must run before the heading and the rows are
    // built, so that both get the same fitted columns, and before the loop below moves the cells
    // out of `rows`.
    acFitGridColumns(columns, rows);
    auto *grid = new QWidget;
    auto *column = new QVBoxLayout(grid);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(acGridHeading(columns, look.name + QStringLiteral("Heading")).row);
    const bool empty = rows.empty();
    for (std::vector<QWidget *> &cells : rows) {
        auto *row = new AcGridRow(columns, std::move(cells));
        row->setObjectName(look.rowName);
        column->addWidget(row);
    }
    if (empty)
        column->addWidget(tradeLineText(QStringLiteral("noLines"), QStringLiteral("No records"), false, [] { return AcText::muted(); }));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    // The minimum width comes from the fitted columns, not from look.columns, so it matches the
    // grid inside.
    outer->addWidget(new AcPanel({.title = QStringLiteral("Line items"), .subtitle = look.subtitle,
                                  .child = acWideGrid(grid, acGridMinWidth(columns)), .insets = {}}));
}

std::vector<AcGridColumn> tradeLinesColumns(const TradeLinesShares &shares, std::vector<AcGridColumn> figures, const QString &taxLabel)
{
    std::vector<AcGridColumn> columns{{.header = QStringLiteral("Item"), .flex = shares.item},
                                      {.header = QStringLiteral("Description"), .flex = shares.description}};
    for (AcGridColumn &figure : figures) {
        // Overrides whatever alignment the caller gave the figure.
        figure.alignEnd = true;
        columns.push_back(std::move(figure));
    }
    // With the default shares and figures of fixed width, the flexible columns are 2, 7, 2 and 2,
    // so the description gets 7 parts of 13.
    columns.push_back({.header = taxLabel, .flex = 2});
    columns.push_back({.header = QStringLiteral("Amount"), .flex = 2, .alignEnd = true});
    return columns;
}

QLabel *tradeLineText(const QString &name, const QString &text, bool end, std::function<AcTextStyle()> style)
{
    QLabel *label = acLabel(name, text, std::move(style));
    // The same side margins as the description's box, so texts line up across the columns.
    label->setContentsMargins(space::k10, 0, space::k10, 0);
    if (end)
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QLabel *tradeLineItem(const std::optional<Product> &product)
{
    // Without a product the label is empty but still made, so the row keeps one cell per column.
    return tradeLineText(QStringLiteral("item"), product ? product->sku : QString(), false,
                         [] { return AcTextStyle{type::ac::button(), AcText::amount().color}; });
}

QWidget *tradeLineDescription(const std::optional<QString> &description, const std::optional<Product> &product,
                              std::function<AcTextStyle()> style, int maxLines)
{
    // An empty description counts as none: "" with a product named "Cable" shows "Cable", and with
    // no product the cell stays blank.
    const QString text = description && !description->isEmpty() ? *description : product ? product->name : QString();
    auto *label = new AcClampedLabel(text, std::move(style), maxLines);
    label->setObjectName(QStringLiteral("description"));
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // The box fills its cell, so the text wraps at the column's width only.
    auto *box = new QWidget;
    box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(space::k10, space::k8, space::k10, space::k8);
    column->addWidget(label);
    return box;
}

QString tradeLineQuantity(double quantity, const std::optional<QString> &unit)
{
    QString text = formatQuantity(quantity);
    // An empty unit is skipped too, so no space trails the number.
    if (unit && !unit->isEmpty())
        text += QLatin1Char(' ') + *unit;
    return text;
}

QString tradeLinesCount(qsizetype count)
{
    // Only 1 is singular; 0 gives "0 lines".
    return QString::number(count) + (count == 1 ? QStringLiteral(" line") : QStringLiteral(" lines"));
}

} // namespace oz::accounting
