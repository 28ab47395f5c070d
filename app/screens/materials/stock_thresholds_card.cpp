/*
 * Stacks two number fields, each with its note below, in one column and passes the unit on to
 * both. The notes come from one helper and keep the texts and colour keys given at construction,
 * so `setUnit` has only the two suffixes to change.
 */
#include "screens/materials/stock_thresholds_card.h"

#include "components/form_kit/num_field.h"
#include "components/plain_label.h"
#include "components/tinted_tile.h"
#include "core/theme/theme_tokens.h"
#include "screens/materials/bordered_box.h"
#include "screens/materials/material_icons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace oz {
namespace {

// The paragraph is named after the box, so "reorderHint" holds "reorderHintText". The tile has the
// same fill as the box, which leaves just its icon to be seen, and it is aligned to the top so
// that it stays beside the first line when the text wraps.
QWidget *hintBox(const QString &name, const char *icon, QRgb fill, QRgb border, QRgb ink, const QString &text, const ScreenTheme &theme)
{
    auto *box = new BorderedBox(name, {.fill = fill, .border = border, .radius = radius::k8}, theme);
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(space::k10, space::k8, space::k10, space::k8);
    row->setSpacing(space::k8);
    auto *mark = new TintedTile({.fill = fill, .radius = radius::k4, .icon = icon, .iconColour = ink, .iconSide = 14}, theme);
    mark->setFixedSize(16, 16);
    row->addWidget(mark, 0, Qt::AlignTop);
    row->addWidget(plainParagraph(name + QStringLiteral("Text"), text, type::caption(), theme, ink), 1);
    return box;
}

} // namespace

StockThresholdsCard::StockThresholdsCard(const QString &unit, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_reorder(new NumField({.label = QStringLiteral("Reorder Point"), .hint = QStringLiteral("e.g. 20"), .suffix = unit}))
    , m_minimum(new NumField({.label = QStringLiteral("Minimum Stock Level"), .hint = QStringLiteral("e.g. 5"), .suffix = unit}))
{
    setObjectName(QStringLiteral("stockThresholdsCard"));
    m_reorder->setObjectName(QStringLiteral("reorderPoint"));
    m_minimum->setObjectName(QStringLiteral("minimumStockLevel"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(space::k8);
    // The fields are made without a parent; adding them to this widget's layout makes them the
    // card's children, deleted with it.
    column->addWidget(m_reorder);
    column->addWidget(hintBox(QStringLiteral("reorderHint"), materialIcons::kInfo, colours::kPrimarySoft, colours::kPrimaryTint, colours::kPrimary,
                              QStringLiteral("When stock drops to this level, a \"Reorder\" badge appears on the material – signal to place a new order."),
                              theme));
    // Comes on top of the column's own spacing, so that each note reads as part of the field above
    // it.
    column->addSpacing(space::k8);
    column->addWidget(m_minimum);
    // Fill and border share one colour here, so this note shows no separate outline, unlike the
    // one above.
    column->addWidget(hintBox(QStringLiteral("minimumHint"), materialIcons::kWarning, colours::kWarningSoft, colours::kWarningSoft, colours::kWarningInk,
                              QStringLiteral("When stock falls to this level, the material is marked \"Low stock\" or \"Out of stock\" and highlighted in red."),
                              theme));
}

void StockThresholdsCard::setUnit(const QString &unit)
{
    // Both change in one call, so it cannot leave the two thresholds in different units.
    m_reorder->setSuffix(unit);
    m_minimum->setSuffix(unit);
}

} // namespace oz
