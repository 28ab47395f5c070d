#include "screens/production_dashboard/production_printer_card_delegate.h"

#include "components/app_icon.h"
#include "components/dashboard/dash_icons.h"
#include "components/row_list_model.h"
#include "core/models/printer.h"
#include "core/theme/theme_tokens.h"
#include "screens/production_dashboard/production_dashboard_figures.h"
#include "screens/production_dashboard/production_icons.h"

#include <QPainter>

namespace oz {

namespace {

constexpr int kPrinterTileSide = 44;

void paintPrinterCardText(QPainter &painter, const QRectF &box, const QString &text, const QFont &font, const QColor &colour)
{
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, QFontMetrics(font).elidedText(text, Qt::ElideRight, int(box.width())));
}

} // namespace

void paintProductionCardFace(QPainter &painter, const QRectF &card, const ScreenTheme &theme)
{
    painter.setPen(QPen(theme(colours::kBorder), 1));
    painter.setBrush(theme(colours::kSurface));
    painter.drawRoundedRect(card, 14, 14);
}

ProductionPrinterCardDelegate::ProductionPrinterCardDelegate(ScreenTheme theme, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_theme(std::move(theme))
{
}

QSize ProductionPrinterCardDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const Printer *printer = RowListModel<Printer, QString>::rowAt(index);
    const int job = printer && printer->isBusy() ? kJobLineHeight : 0;
    return {option.rect.width(), kCardHeight + job + kGap};
}

void ProductionPrinterCardDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const Printer *printer = RowListModel<Printer, QString>::rowAt(index);
    if (!printer)
        return;
    const ProductionPrinterCardTexts texts = productionPrinterCardTexts(*printer);
    const ProductionLook look = productionPrinterLook(*printer);
    const QColor accent = m_theme(look.accent);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QRectF card = QRectF(option.rect).adjusted(0.5, 0.5, -0.5, -0.5 - kGap);
    paintProductionCardFace(*painter, card, m_theme);

    const QRectF inner = card.adjusted(space::k16, space::k16, -space::k16, -space::k16);
    const QRectF tile(inner.left(), inner.top(), kPrinterTileSide, kPrinterTileSide);
    painter->setPen(Qt::NoPen);
    painter->setBrush(m_theme(look.light));
    painter->drawRoundedRect(tile, 12, 12);
    paintLineDrawing(*painter, dashIcons::kPrinter, tile.adjusted(11, 11, -11, -11), accent);

    const qreal left = tile.right() + space::k14;
    const qreal width = inner.right() - 28 - left;
    paintPrinterCardText(*painter, QRectF(left, inner.top(), width, 22), texts.name, type::heading(), m_theme(colours::kInk));
    const QRectF statusLine(left, inner.top() + 24, width, 20);
    painter->setPen(Qt::NoPen);
    painter->setBrush(accent);
    painter->drawEllipse(QPointF(statusLine.left() + 4, statusLine.center().y()), 4, 4);
    const QFont statusFont = type::label();
    const qreal statusWidth = QFontMetricsF(statusFont).horizontalAdvance(texts.status) + 1;
    paintPrinterCardText(*painter, QRectF(statusLine.left() + 14, statusLine.top(), statusWidth, statusLine.height()), texts.status,
                         statusFont, accent);
    const qreal sectionLeft = statusLine.left() + 14 + statusWidth;
    paintPrinterCardText(*painter, QRectF(sectionLeft, statusLine.top(), statusLine.right() - sectionLeft, statusLine.height()),
                         QStringLiteral("  •  ") + texts.section, type::caption(), m_theme(colours::kInkMuted));
    if (texts.job) {
        const QRectF jobLine(left, tile.bottom() + space::k6, width, kJobLineHeight - space::k6);
        painter->setPen(Qt::NoPen);
        painter->setBrush(faded(accent, 0.1));
        const qreal jobWidth = QFontMetricsF(type::label()).horizontalAdvance(*texts.job) + 20;
        const QRectF pill(jobLine.left(), jobLine.top(), std::min<qreal>(jobWidth, jobLine.width()), jobLine.height());
        painter->drawRoundedRect(pill, pill.height() / 2, pill.height() / 2);
        painter->setFont(type::label());
        painter->setPen(accent);
        painter->drawText(pill, Qt::AlignCenter, *texts.job);
    }
    paintLineDrawing(*painter, productionIcons::kChevronRight, QRectF(inner.right() - 20, card.center().y() - 10, 20, 20),
                     m_theme(colours::kInkFaint));
    painter->restore();
}

} // namespace oz
