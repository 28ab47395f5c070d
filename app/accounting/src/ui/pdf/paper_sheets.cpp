/*
 * Paints laid-out pages as a column of paper sheets, scaled from page points to the width at hand.
 * The height reported to the layout and the rectangles painted both start from sheetWidth, so they
 * agree. A new document announces its size before it asks for a repaint, and painting passes over
 * sheets outside the exposed area.
 */
#include "accounting/src/ui/pdf/paper_sheets.h"

#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/pdf/pdf_theme.h"
#include "accounting/src/ui/pdf/print_painter.h"
#include "accounting/src/ui/pdf/print_palette.h"

#include <QPaintEvent>
#include <QtMath>
#include <QPainter>

namespace oz::accounting {

namespace {

constexpr int kSheetGap = 16;
constexpr int kShadow = 6; // room kept around each sheet for its shadow
constexpr int kMaxSheetWidth = 880;

} // namespace

PaperSheets::PaperSheets(QWidget *parent) : QWidget(parent)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setMaximumWidth(kMaxSheetWidth + 2 * kShadow);
}

void PaperSheets::setDocument(PrintDocument document)
{
    m_document = std::move(document);
    // The page count may have changed, and with it the height the parent layout has to give.
    updateGeometry();
    update();
}

qreal PaperSheets::sheetWidth(int width) const
{
    // The shadow's room comes off both sides: 600 leaves 588, 1000 is first cut to 892 and leaves
    // 880, and 12 or less gives 0.
    return qMax(0, qMin(width, kMaxSheetWidth + 2 * kShadow) - 2 * kShadow);
}

QRectF PaperSheets::sheetRect(int index) const
{
    const qreal width = sheetWidth(this->width());
    const qreal height = width * m_document.pageSize.height() / m_document.pageSize.width();
    // For a 600 by 800 page in a widget 612 wide, sheet 0 starts at 6 and sheet 1 at 6 + 816 =
    // 822.
    return {qreal(kShadow), kShadow + index * (height + kSheetGap), width, height};
}

int PaperSheets::heightForWidth(int width) const
{
    const int pages = int(m_document.pages.size());
    if (pages == 0)
        return 0;
    const qreal sheet = sheetWidth(width) * m_document.pageSize.height() / m_document.pageSize.width();
    // Gaps stand only between sheets: two of 800 need 1600 + 16 + 12 = 1628. Rounding up keeps a
    // fractional height from being cut.
    return qCeil(pages * sheet + (pages - 1) * kSheetGap + 2 * kShadow);
}

QSize PaperSheets::sizeHint() const
{
    const int width = kMaxSheetWidth + 2 * kShadow;
    return {width, heightForWidth(width)};
}

void PaperSheets::paintEvent(QPaintEvent *event)
{
    // Must come before the theme is fetched: DocumentPaper sets an empty document when the faces
    // fail to load, and booksPdfTheme() would throw again here, inside an event handler.
    if (m_document.pages.empty())
        return;
    const PdfTheme &theme = booksPdfTheme();
    const PrintPalette palette = PrintPalette::screen();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int index = 0; index < int(m_document.pages.size()); ++index) {
        const QRectF sheet = sheetRect(index);
        if (!sheet.adjusted(-kShadow, -kShadow, kShadow, kShadow).intersects(event->rect()))
            continue;
        // A soft shadow: a few widening, fading outlines under the sheet.
        for (int step = kShadow; step > 0; --step) {
            QColor shadow(0, 0, 0, AcColors::isDark() ? 10 : 6);
            painter.setPen(Qt::NoPen);
            painter.setBrush(shadow);
            painter.drawRoundedRect(sheet.adjusted(-step, -step + 2, step, step + 2), step, step);
        }
        painter.fillRect(sheet, palette.paper);
        // Page items are placed in points, so the origin and scale hold for them alone; restoring
        // before the border keeps its line from being scaled too.
        painter.save();
        painter.setClipRect(sheet);
        painter.translate(sheet.topLeft());
        painter.scale(sheet.width() / m_document.pageSize.width(), sheet.height() / m_document.pageSize.height());
        paintPrintPage(painter, m_document.pages[std::size_t(index)], theme, palette);
        painter.restore();
        painter.setPen(QPen(AcColors::line(), 1));
        painter.setBrush(Qt::NoBrush);
        // Half a unit inward keeps the 1-wide line within the sheet's edge.
        painter.drawRect(sheet.adjusted(0.5, 0.5, -0.5, -0.5));
    }
}

} // namespace oz::accounting
