/*
 * Paints one row of the board, a group's header or a printer's card. The view first hands over the
 * frame, which holds the animation time, the current time and what is hovered, and then calls
 * paint for each row it needs. A card takes its strings from textsOf and its inner rectangles from
 * PrinterCardGeometry. The view uses the same geometry for clicks, tooltips and partial repaints,
 * so a part moved there moves for both.
 */
#include "screens/printers/printer_card_delegate.h"

#include "components/app_icon.h"
#include "components/soft_shadow.h"
#include "core/theme/theme_tokens.h"
#include "screens/printers/painted_text.h"
#include "screens/printers/printer_icons.h"
#include "screens/printers/printer_look.h"
#include "screens/printers/printer_state_summary.h"
#include "screens/printers/printer_time_texts.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace oz {
namespace {

constexpr qreal kCardRadius = 12;
constexpr qreal kCardPadding = 14;
constexpr qreal kBadgeSide = 34;
constexpr qreal kMenuSide = 32;
constexpr qreal kFooterHeight = 34;
// Fill and title colour for a card whose printer is offline and not busy.
constexpr QRgb kDimmedCard = 0xFFF8FAFC;
constexpr QRgb kDimmedTitle = 0xFF475569;

} // namespace

// For a card of 320 by 188 at the origin, the badge row starts at 15 and the button is 32 square
// at (280, 16). The summary starts at 59 and the footer at 154, which leaves a summary 292 wide
// and 154 - 59 - 8 = 87 high. The footer's fields are placed from the right: run time at x 250,
// jobs at 194.
PrinterCardGeometry::PrinterCardGeometry(const QRectF &cardRect) : card(cardRect)
{
    // The 3 is the height of the colour strip along the card's top edge.
    const qreal top = card.top() + 3 + kCardPadding - 2;
    // The button reaches 6 into the right padding so that its drawing, 18 wide and centred in 32,
    // ends near the padding line: at 305 against 306 in a card 320 wide. The 1 centres it on the
    // 34 high badge.
    menuButton = QRectF(card.right() - kCardPadding + 6 - kMenuSide, top + 1, kMenuSide, kMenuSide);
    const qreal summaryTop = top + kBadgeSide + 10;
    const qreal footerTop = card.bottom() - kFooterHeight;
    summary = QRectF(card.left() + kCardPadding, summaryTop, card.width() - 2 * kCardPadding, footerTop - summaryTop - 8);
    runTime = QRectF(card.right() - kCardPadding - 56, footerTop, 56, kFooterHeight);
    jobs = QRectF(runTime.left() - 12 - 44, footerTop, 44, kFooterHeight);
}

PrinterCardDelegate::PrinterCardDelegate(ScreenTheme theme, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_theme(std::move(theme))
{
}

QSize PrinterCardDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const
{
    const PrinterBoardEntry *entry = PrinterBoardModel::rowAt(index);
    return {300, entry && entry->isHeader() ? kHeaderHeight : CardGrid::kCardHeight};
}

void PrinterCardDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const PrinterBoardEntry *entry = PrinterBoardModel::rowAt(index);
    if (!entry)
        return;
    // Rows share one painter, so the save and restore keep a row's pen, brush, font and render
    // hint from reaching the next.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (entry->isHeader())
        paintHeader(*painter, option.rect, *entry);
    else
        paintCard(*painter, option.rect, *entry);
    painter->restore();
}

// Lays label, count and description out from left to right, moving `x` by each text's measured
// width. The metrics are those of the font set at that moment, so each text has to be measured
// before the font changes. The description gets whatever width is left.
void PrinterCardDelegate::paintHeader(QPainter &painter, const QRectF &rect, const PrinterBoardEntry &entry) const
{
    const PrinterGroup group = *entry.header;
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_theme(groupColor(group)));
    painter.drawEllipse(QRectF(rect.left(), rect.center().y() - 4, 8, 8));
    qreal x = rect.left() + 8 + space::k8;
    painter.setFont(AppFonts::ui(14, 700));
    painter.setPen(m_theme(colours::kInk));
    const QString label = groupLabel(group);
    painter.drawText(QRectF(x, rect.top(), rect.width(), rect.height()), Qt::AlignLeft | Qt::AlignVCenter, label);
    x += painter.fontMetrics().horizontalAdvance(label) + space::k8;
    painter.setPen(m_theme(colours::kInkFaint));
    const QString count = QString::number(entry.count);
    painter.drawText(QRectF(x, rect.top(), rect.width(), rect.height()), Qt::AlignLeft | Qt::AlignVCenter, count);
    x += painter.fontMetrics().horizontalAdvance(count) + space::k12;
    painter.setFont(type::caption());
    painter.setPen(m_theme(colours::kInkMuted));
    drawOneLine(painter, QRectF(x, rect.top(), rect.right() - x, rect.height()), groupDescription(group));
}

PrinterCardDelegate::CardTexts PrinterCardDelegate::textsOf(const PrinterBoardEntry &entry) const
{
    const Printer &printer = entry.printer;
    // The summary is worked out for the frame's time rather than a fresh clock reading, so all
    // cards of one paint pass agree on the moment.
    const StateSummaryTexts summary = stateSummaryTexts(printer, entry.task, m_frame.now);
    CardTexts texts{.title = displayName(printer),
                    .subtitle = printer.name,
                    .summaryTitle = summary.title,
                    .summaryText = summary.text,
                    .elapsed = summary.elapsed};
    // A location made of spaces counts as none. paintCard repeats this test to choose the paler
    // ink, so the two have to stay alike.
    const bool located = printer.location && !printer.location->trimmed().isEmpty();
    texts.location = located ? *printer.location : QStringLiteral("No location");
    texts.jobs = QString::number(printer.completedJobs);
    texts.runTime = fmtMinutes(printer.workMinutes);
    return texts;
}

void PrinterCardDelegate::paintCard(QPainter &painter, const QRectF &rect, const PrinterBoardEntry &entry) const
{
    const Printer &printer = entry.printer;
    const PrinterLook look = lookOf(printer);
    const CardTexts texts = textsOf(entry);
    const PrinterCardGeometry geometry(rect);
    const bool hovered = m_frame.hoveredKey == entry.key();
    // A busy printer is not dimmed even when its status is offline, in line with groupOf, which
    // puts it under printing.
    const bool dimmed = !printer.isBusy() && printer.status == PrinterStatus::offline;
    // Half of the 1.5 wide border of a selected card, so that even the thickest outline stays
    // within `rect`.
    const QRectF card = rect.adjusted(0.75, 0.75, -0.75, -0.75);

    const bool raised = entry.selected || hovered;
    const SoftShadow shadow = raised ? SoftShadow{faded(QColor::fromRgba(colours::kShadow), m_theme.dark() ? 0.4 : 0.08), {0, 4}, 16, 0}
                                     : SoftShadow{faded(QColor::fromRgba(colours::kShadow), m_theme.dark() ? 0.25 : 0.02), {0, 1}, 2, 0};
    paintSoftShadow(painter, card, kCardRadius, shadow);
    // Selected and hovered cards share the raised shadow, but for the border selection comes
    // before hover.
    const QPen border = entry.selected ? QPen(m_theme(colours::kPrimary), 1.5)
                        : hovered      ? QPen(m_theme(colours::kBorderStrong), 1)
                                       : QPen(m_theme(colours::kBorder), 1);
    QPainterPath outline;
    outline.addRoundedRect(card, kCardRadius, kCardRadius);
    painter.fillPath(outline, m_theme(dimmed ? kDimmedCard : colours::kSurface));
    painter.save();
    // The strip is a plain rectangle and would stick out at the rounded corners without the clip.
    // The clip is dropped again before the border, whose outer half it would cut off.
    painter.setClipPath(outline);
    painter.fillRect(QRectF(card.left(), card.top(), card.width(), 3), m_theme(look.color));
    painter.restore();
    painter.setPen(border);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(outline);

    // Undoes the 1 that the geometry adds to the button's top, giving the row's top again, so that
    // badge, names and button line up.
    const qreal top = geometry.menuButton.top() - 1;
    const QRectF badge(card.left() + kCardPadding, top, kBadgeSide, kBadgeSide);
    paintPrinterBadge(painter, look, badge, m_theme);
    const qreal nameLeft = badge.right() + space::k10;
    const QRectF names(nameLeft, top, geometry.menuButton.left() - space::k6 - nameLeft, kBadgeSide);
    painter.setFont(AppFonts::ui(14, 700));
    painter.setPen(m_theme(dimmed ? kDimmedTitle : colours::kInk));
    // Title and subtitle take 19 and 15, together the badge's 34.
    drawOneLine(painter, QRectF(names.left(), names.top(), names.width(), 19), texts.title);
    painter.setFont(AppFonts::ui(11.5, 400));
    painter.setPen(m_theme(colours::kInkMuted));
    drawOneLine(painter, QRectF(names.left(), names.top() + 19, names.width(), 15), texts.subtitle);
    // menuHovered belongs to the frame and not to a card, so without `hovered` the buttons of all
    // cards would light up together.
    paintMenuButton(painter, geometry.menuButton, entry, hovered && m_frame.menuHovered);

    paintStateSummary(painter, geometry.summary, printer, {texts.summaryTitle, texts.summaryText, texts.elapsed}, true, m_frame.animationMs,
                      m_theme);
    painter.fillRect(QRectF(card.left() + kCardPadding, card.bottom() - kFooterHeight, card.width() - 2 * kCardPadding, 1),
                     m_theme(colours::kSurfaceMuted));
    const bool located = printer.location && !printer.location->trimmed().isEmpty();
    paintFooter(painter, geometry, texts, !located);
}

void PrinterCardDelegate::paintMenuButton(QPainter &painter, const QRectF &button, const PrinterBoardEntry &entry, bool hovered) const
{
    if (entry.busy) {
        // A status change in flight: a small turning arc in place of the button.
        const QRectF ring(button.center() - QPointF(7, 7), QSizeF(14, 14));
        painter.setPen(QPen(m_theme(colours::kPrimary), 2, Qt::SolidLine, Qt::RoundCap));
        painter.setBrush(Qt::NoBrush);
        // One turn takes 1000 ms: at 1250 ms the remainder 250 gives 90 degrees. drawArc counts
        // sixteenths of a degree counter-clockwise, so the minus sign makes the three-quarter arc
        // turn clockwise.
        const int start = int((m_frame.animationMs % 1000) * 360 / 1000);
        painter.drawArc(ring, -start * 16, 270 * 16);
        return;
    }
    if (hovered) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_theme(colours::kSurfaceMuted));
        painter.drawRoundedRect(button, radius::k8, radius::k8);
    }
    paintLineDrawing(painter, printerIcons::kDots, QRectF(button.center() - QPointF(9, 9), QSizeF(18, 18)), m_theme(colours::kInkMuted));
}

void PrinterCardDelegate::paintFooter(QPainter &painter, const PrinterCardGeometry &geometry, const CardTexts &texts,
                                      bool noLocation) const
{
    const QRectF &card = geometry.card;
    const qreal top = card.bottom() - kFooterHeight;
    // Centres the 14 high icons in the 34 high footer, 10 below its top.
    const qreal iconTop = top + (kFooterHeight - 14) / 2;
    paintLineDrawing(painter, printerIcons::kPin, QRectF(card.left() + kCardPadding, iconTop, 14, 14), m_theme(colours::kInkFaint));
    painter.setFont(AppFonts::ui(12, 400));
    painter.setPen(m_theme(noLocation ? colours::kInkFaint : colours::kInkMuted));
    const qreal textLeft = card.left() + kCardPadding + 14 + space::k6;
    // The location's width ends short of the jobs field, so a long one cannot run into the
    // numbers.
    drawOneLine(painter, QRectF(textLeft, top, geometry.jobs.left() - space::k8 - textLeft, kFooterHeight), texts.location);
    // The references point into `geometry` and `texts`, which outlive the array, so nothing is
    // copied.
    const struct {
        const char *icon;
        const QRectF &rect;
        const QString &value;
    } stats[] = {{printerIcons::kCheckCircle, geometry.jobs, texts.jobs}, {printerIcons::kStopwatch, geometry.runTime, texts.runTime}};
    // Set before the loop because the widths measured in it depend on this bold font.
    painter.setFont(AppFonts::ui(12, 700));
    for (const auto &stat : stats) {
        const qreal width = painter.fontMetrics().horizontalAdvance(stat.value);
        // The icon's place follows from the measured number, so the two stay together against the
        // field's right edge. With that edge at 306 and a number 20 wide, the icon starts at 272
        // less the small gap.
        const qreal left = stat.rect.right() - width - 14 - space::k4;
        paintLineDrawing(painter, stat.icon, QRectF(left, iconTop, 14, 14), m_theme(colours::kInkFaint));
        painter.setPen(m_theme(colours::kInkMuted));
        painter.drawText(stat.rect, Qt::AlignRight | Qt::AlignVCenter, stat.value);
    }
}

} // namespace oz
