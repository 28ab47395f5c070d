/*
 * Draws the review cards with QPainter, so no widget is made per material. sizeHint() reserves the
 * card and the gap beneath it, and paint() works inward from the card's rectangle: number square
 * on the left, check on the right, text between them and the figures' box in the height that
 * remains.
 */
#include "screens/materials/materials_preview_card_delegate.h"

#include "components/app_icon.h"
#include "components/row_list_model.h"
#include "core/models/material_model.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "screens/materials/material_icons.h"
#include "screens/materials/materials_stock_rules.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace oz {
namespace {

// Label and value share one rectangle, drawn from opposite edges. The value gets at most half the
// width and loses its beginning when too long, so the unit at its end stays readable.
void paintPreviewDetail(QPainter &painter, const QRect &line, const QString &label, const QString &value, const ScreenTheme &theme)
{
    painter.setFont(type::caption());
    painter.setPen(theme(colours::kInkMuted));
    painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, label);
    const QFont font = AppFonts::ui(13, 600);
    painter.setFont(font);
    painter.setPen(theme(colours::kInk));
    painter.drawText(line, Qt::AlignRight | Qt::AlignVCenter, QFontMetrics(font).elidedText(value, Qt::ElideLeft, line.width() / 2));
}

} // namespace

MaterialsPreviewCardDelegate::MaterialsPreviewCardDelegate(ScreenTheme theme, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_theme(std::move(theme))
{
}

QSize MaterialsPreviewCardDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    // 142 for the card and 12 for the gap make 154; paint() starts the card at the row's top, so
    // the gap falls below it.
    return {option.rect.width(), kPreviewCardHeight + kPreviewCardGap};
}

void MaterialsPreviewCardDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const MaterialModel *material = RowListModel<MaterialModel, QString>::rowAt(index);
    if (!material)
        return;
    // The view lends its painter, so fonts, pens and hints are undone by restore(). The early
    // return above comes before save() and keeps the two in balance.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QRect card(option.rect.left() + space::k16, option.rect.top(), option.rect.width() - 2 * space::k16, kPreviewCardHeight);
    QPainterPath outline;
    // Moved in by half a pixel, the one-pixel border covers whole pixels instead of blurring
    // across two.
    outline.addRoundedRect(QRectF(card).adjusted(0.5, 0.5, -0.5, -0.5), radius::k12, radius::k12);
    painter->fillPath(outline, m_theme(colours::kSurface));
    painter->setPen(QPen(m_theme(colours::kBorder), 1));
    painter->drawPath(outline);

    const QRect inner = card.adjusted(space::k16, space::k16, -space::k16, -space::k16);
    const QRect position(inner.left(), inner.top(), 32, 32);
    QPainterPath square;
    square.addRoundedRect(QRectF(position), radius::k8, radius::k8);
    painter->fillPath(square, m_theme(colours::kPrimarySoft));
    painter->setFont(AppFonts::ui(13, 700));
    painter->setPen(m_theme(colours::kPrimary));
    painter->drawText(position, Qt::AlignCenter, QString::number(index.row() + 1));

    // QRect::right() is the last pixel inside, so 22 wide from right() - 21 ends on the inner
    // edge. The 5 centres the check against the 32 square: (32 - 22) / 2.
    const QRect check(inner.right() - 21, inner.top() + 5, 22, 22);
    paintLineDrawing(*painter, materialIcons::kCheckCircle, QRectF(check), m_theme(colours::kSuccess));

    const int textLeft = position.right() + 1 + space::k12;
    const int textWidth = check.left() - space::k12 - textLeft;
    const bool described = !material->description.value_or(QString()).isEmpty();
    const QFont nameFont = AppFonts::ui(15, 600);
    painter->setFont(nameFont);
    painter->setPen(m_theme(colours::kInk));
    // With a description the name takes 20 pixels, starting 2 above the square, and the
    // description the 18 after it; alone, the name is centred on the square's height.
    const QRect nameLine(textLeft, described ? inner.top() - 2 : position.top(), textWidth, described ? 20 : position.height());
    painter->drawText(nameLine, Qt::AlignLeft | Qt::AlignVCenter, QFontMetrics(nameFont).elidedText(material->name(), Qt::ElideRight, textWidth));
    if (described) {
        const QFont descriptionFont = type::bodySmall();
        painter->setFont(descriptionFont);
        painter->setPen(m_theme(colours::kInkMuted));
        // A true `described` means the optional holds a value, so it can be dereferenced.
        // simplified() turns line breaks into spaces, which keeps the text on one line.
        painter->drawText(QRect(textLeft, inner.top() + 18, textWidth, 18), Qt::AlignLeft | Qt::AlignVCenter,
                          QFontMetrics(descriptionFont).elidedText(material->description->simplified(), Qt::ElideRight, textWidth));
    }

    const QRect details(inner.left(), position.bottom() + 1 + space::k12, inner.width(), inner.bottom() - position.bottom() - space::k12);
    QPainterPath box;
    box.addRoundedRect(QRectF(details), radius::k8, radius::k8);
    painter->fillPath(box, m_theme(colours::kSurfaceMuted));
    const QRect lines = details.adjusted(space::k12, space::k6, -space::k12, -space::k6);
    // An odd height leaves its spare pixel to the second line: 55 splits into 27 and 28.
    const int half = lines.height() / 2;
    paintPreviewDetail(*painter, QRect(lines.left(), lines.top(), lines.width(), half), QStringLiteral("Initial Stock"),
                       stockFigureWithUnit(*material, material->currentStock), m_theme);
    paintPreviewDetail(*painter, QRect(lines.left(), lines.top() + half, lines.width(), lines.height() - half), QStringLiteral("Min Stock Level"),
                       stockFigureWithUnit(*material, material->minStockLevel), m_theme);
    painter->restore();
}

} // namespace oz
