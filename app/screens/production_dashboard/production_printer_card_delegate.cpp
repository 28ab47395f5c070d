/*
 * Paints one printer per row as a card: icon tile, name, status with section, and a job block for
 * a printer that has a job. sizeHint and paint both fetch the printer from the model row, and the
 * texts and colours are worked out again at each paint, so the delegate holds nothing but the
 * theme. The job block is layered: a blurred progress ghost first, then the veil, then the sharp
 * job number. The gap between cards is part of each row's height and is left unpainted.
 */
#include "screens/production_dashboard/production_printer_card_delegate.h"

#include "components/app_icon.h"
#include "components/coming_soon_veil.h"
#include "components/dashboard/dash_icons.h"
#include "components/row_list_model.h"
#include "core/models/printer.h"
#include "core/theme/theme_tokens.h"
#include "screens/production_dashboard/production_dashboard_figures.h"
#include "screens/production_dashboard/production_icons.h"

#include <QImage>
#include <QPainter>

#include <algorithm>

namespace oz {

namespace {

constexpr int kPrinterTileSide = 44;
constexpr qreal kJobTextHeight = 18;
constexpr qreal kJobBarHeight = 6;

void paintPrinterCardText(QPainter &painter, const QRectF &box, const QString &text, const QFont &font, const QColor &colour)
{
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, QFontMetrics(font).elidedText(text, Qt::ElideRight, int(box.width())));
}

// The job's progress, the figure beside the job and the bar under the line, blurred: painted
// small and drawn back at full size.
void paintBlurredJobProgress(QPainter &painter, const QRectF &block, const QString &progress, const QColor &accent, const ScreenTheme &theme)
{
    constexpr qreal kShrink = 4;
    // The device's pixel ratio is counted in so that the blur looks alike on every screen. At
    // ratio 2 a block of 200 by 32 gives an image of 100 by 16, painted at a scale of 0.5.
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    // At least one pixel each way, since a null image cannot be painted on.
    QImage small((block.size() * ratio / kShrink).toSize().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels until it is filled.
    small.fill(Qt::transparent);
    {
        // The inner scope ends this painter before the image is drawn onto the card.
        QPainter inSmall(&small);
        inSmall.setRenderHint(QPainter::Antialiasing);
        inSmall.scale(ratio / kShrink, ratio / kShrink);
        const QRectF line(0, 0, block.width(), kJobTextHeight);
        inSmall.setFont(type::label());
        inSmall.setPen(theme(colours::kInk));
        inSmall.drawText(line, Qt::AlignRight | Qt::AlignVCenter, progress);
        const QRectF track(0, block.height() - kJobBarHeight, block.width(), kJobBarHeight);
        inSmall.setPen(Qt::NoPen);
        inSmall.setBrush(theme(colours::kSurfaceMuted));
        inSmall.drawRoundedRect(track, kJobBarHeight / 2, kJobBarHeight / 2);
        inSmall.setBrush(accent);
        // The filled share comes from kJobProgressPlaceholder, not from the printer's job.
        inSmall.drawRoundedRect(QRectF(track.topLeft(), QSizeF(track.width() * kJobProgressPlaceholder, kJobBarHeight)), kJobBarHeight / 2,
                                kJobBarHeight / 2);
    }
    painter.save();
    // Smooth scaling is what turns the enlarged image into a blur; without it the pixels would
    // show as blocks.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setOpacity(0.5); // a ghost of the figure: its place shows, its value does not
    painter.drawImage(block, small);
    painter.restore();
}

// The job block: the job's number at the left of its line, in the accent colour; the progress
// figure at the line's right and the bar under it, blurred under the "Coming Soon" veil.
void paintJobLine(QPainter &painter, const QRectF &block, const QString &job, const QString &progress, const QColor &accent,
                  const ScreenTheme &theme)
{
    // The order matters: the number comes last so that neither the ghost nor the veil covers it.
    paintBlurredJobProgress(painter, block, progress, accent, theme);
    const QFont font = type::label();
    // The extra 1 makes up for the text box being cut to whole pixels: a number 41.6 wide would
    // get 41 and be shortened, but with it gets 42. The cap keeps a very long number inside the
    // block.
    const qreal jobWidth = std::min(QFontMetricsF(font).horizontalAdvance(job) + 1, block.width());
    const QRectF jobText(block.left(), block.top(), jobWidth, kJobTextHeight);
    // The last rectangle is what the number leaves free on its line.
    paintComingSoonVeil(painter, block, theme, QRectF(jobText.right(), block.top(), block.right() - jobText.right(), kJobTextHeight));
    paintPrinterCardText(painter, jobText, job, font, accent);
}

} // namespace

// Expects antialiasing to be on and the rectangle to be inset by half a pixel already. Pen and
// brush stay changed afterwards.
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
    // A row is 76 + 10 = 86 high, or 126 with a job. The room follows isBusy() while paint goes by
    // texts.job, so the two have to agree or the block would run past the card. A row without a
    // printer counts as idle.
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
    // The view lends its painter to every row, so all changes are undone at the end; the early
    // return above comes before the save and needs no restore.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // Leaves the gap free at the bottom: in a row of 86 the card runs from 0.5 to 75.5.
    const QRectF card = QRectF(option.rect).adjusted(0.5, 0.5, -0.5, -0.5 - kGap);
    paintProductionCardFace(*painter, card, m_theme);

    const QRectF inner = card.adjusted(space::k16, space::k16, -space::k16, -space::k16);
    const QRectF tile(inner.left(), inner.top(), kPrinterTileSide, kPrinterTileSide);
    painter->setPen(Qt::NoPen);
    painter->setBrush(m_theme(look.light));
    painter->drawRoundedRect(tile, 12, 12);
    paintLineDrawing(*painter, dashIcons::kPrinter, tile.adjusted(11, 11, -11, -11), accent);

    const qreal left = tile.right() + space::k14;
    // Keeps 28 free at the right, 20 for the chevron and 8 before it.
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
    // The section starts where the status ends and takes the rest of the line, so it is the part
    // that gets shortened.
    const qreal sectionLeft = statusLine.left() + 14 + statusWidth;
    paintPrinterCardText(*painter, QRectF(sectionLeft, statusLine.top(), statusLine.right() - sectionLeft, statusLine.height()),
                         QStringLiteral("  •  ") + texts.section, type::caption(), m_theme(colours::kInkMuted));
    if (texts.job)
        paintJobLine(*painter, QRectF(left, tile.bottom() + space::k8, width, kJobLineHeight - space::k8), *texts.job, texts.jobProgress,
                     accent, m_theme);
    // Centred on the whole card, so it moves down when a job makes the card taller.
    paintLineDrawing(*painter, productionIcons::kChevronRight, QRectF(inner.right() - 20, card.center().y() - 10, 20, 20),
                     m_theme(colours::kInkFaint));
    painter->restore();
}

} // namespace oz
