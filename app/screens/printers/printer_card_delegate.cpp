#include "screens/printers/printer_card_delegate.h"

#include "components/app_icon.h"
#include "components/soft_shadow.h"
#include "core/models/task.h"
#include "core/theme/theme_tokens.h"
#include "screens/printers/printer_icons.h"
#include "screens/printers/printer_look.h"
#include "screens/printers/printer_time_texts.h"

#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

#include <cmath>

namespace oz {
namespace {

constexpr qreal kCardRadius = 12;
constexpr qreal kCardPadding = 14;
constexpr qreal kBadgeSide = 34;
constexpr qreal kMenuSide = 32;
constexpr qreal kFooterHeight = 34;
constexpr QRgb kDimmedCard = 0xFFF8FAFC;
constexpr QRgb kDimmedTitle = 0xFF475569;
constexpr QRgb kSummaryTitle = 0xFF334155;
constexpr qint64 kPulseHalfMs = 900;
constexpr qint64 kBarRunMs = 1400;

struct SummaryWords {
    QString title;
    QString text;
    bool boxed;
};

SummaryWords summaryWords(PrinterStatus status)
{
    switch (status) {
    case PrinterStatus::active:
        return {QStringLiteral("Ready for the next job"), QStringLiteral("Idle · can be assigned"), false};
    case PrinterStatus::maintenance:
        return {QStringLiteral("Under maintenance"), QStringLiteral("Not accepting jobs until set back to Ready"), true};
    case PrinterStatus::offline:
        return {QStringLiteral("Offline"), QStringLiteral("Powered off or unreachable"), false};
    case PrinterStatus::error:
        return {QStringLiteral("Fault reported"), QStringLiteral("Check the printer before assigning jobs"), true};
    }
    return {};
}

std::optional<DateTime> startOf(const TaskRow &task)
{
    if (!task)
        return std::nullopt;
    return task->actualProductionStartTime ? task->actualProductionStartTime : task->productionStartTime;
}

// Writes `text` in at most `maxLines` lines of the rectangle's width, the last cut with an
// ellipsis when the text goes on; answers the height taken.
qreal drawLines(QPainter &painter, const QRectF &rect, const QString &text, int maxLines)
{
    const QFontMetricsF metrics(painter.font());
    QTextLayout layout(text, painter.font());
    layout.beginLayout();
    qreal y = rect.top();
    for (int line = 0; line < maxLines; ++line) {
        QTextLine textLine = layout.createLine();
        if (!textLine.isValid())
            break;
        textLine.setLineWidth(rect.width());
        const bool last = line == maxLines - 1;
        QString shown = text.mid(textLine.textStart(), textLine.textLength());
        if (last && textLine.textStart() + textLine.textLength() < text.size())
            shown = metrics.elidedText(text.mid(textLine.textStart()), Qt::ElideRight, rect.width());
        painter.drawText(QRectF(rect.left(), y, rect.width(), metrics.height()), Qt::AlignLeft | Qt::AlignVCenter, shown.trimmed());
        y += metrics.height();
    }
    layout.endLayout();
    return y - rect.top();
}

void drawOneLine(QPainter &painter, const QRectF &rect, const QString &text, Qt::Alignment align = Qt::AlignLeft)
{
    painter.drawText(rect, align | Qt::AlignVCenter, QFontMetricsF(painter.font()).elidedText(text, Qt::ElideRight, rect.width()));
}

void paintBadge(QPainter &painter, const PrinterLook &look, const QRectF &square, const ScreenTheme &theme)
{
    const qreal side = square.width();
    painter.setPen(QPen(faded(theme(look.color), 0.22), 1));
    painter.setBrush(theme(look.tint));
    painter.drawRoundedRect(square.adjusted(0.5, 0.5, -0.5, -0.5), 0.28 * side, 0.28 * side);
    const qreal icon = 0.48 * side;
    paintLineDrawing(painter, printerIcons::kPrinter, QRectF(square.center() - QPointF(icon / 2, icon / 2), QSizeF(icon, icon)),
                     theme(look.color));
}

} // namespace

PrinterCardGeometry::PrinterCardGeometry(const QRectF &cardRect) : card(cardRect)
{
    const qreal top = card.top() + 3 + kCardPadding - 2;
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
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (entry->isHeader())
        paintHeader(*painter, option.rect, *entry);
    else
        paintCard(*painter, option.rect, *entry);
    painter->restore();
}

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
    CardTexts texts{.title = displayName(printer), .subtitle = printer.name};
    if (printer.isBusy()) {
        texts.summaryTitle = QStringLiteral("NOW PRINTING");
        texts.summaryText = entry.task && !entry.task->name.isEmpty()
                                ? entry.task->name
                                : QStringLiteral("Task #%1").arg(printer.currentJobId().value_or(0));
        if (const std::optional<DateTime> start = startOf(entry.task))
            texts.elapsed = elapsedText(*start, m_frame.now);
    } else {
        const SummaryWords words = summaryWords(printer.status);
        texts.summaryTitle = words.title;
        texts.summaryText = words.text;
    }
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
    const bool dimmed = !printer.isBusy() && printer.status == PrinterStatus::offline;
    const QRectF card = rect.adjusted(0.75, 0.75, -0.75, -0.75);

    const bool raised = entry.selected || hovered;
    const SoftShadow shadow = raised ? SoftShadow{faded(QColor::fromRgba(colours::kShadow), m_theme.dark() ? 0.4 : 0.08), {0, 4}, 16, 0}
                                     : SoftShadow{faded(QColor::fromRgba(colours::kShadow), m_theme.dark() ? 0.25 : 0.02), {0, 1}, 2, 0};
    paintSoftShadow(painter, card, kCardRadius, shadow);
    const QPen border = entry.selected ? QPen(m_theme(colours::kPrimary), 1.5)
                        : hovered      ? QPen(m_theme(colours::kBorderStrong), 1)
                                       : QPen(m_theme(colours::kBorder), 1);
    QPainterPath outline;
    outline.addRoundedRect(card, kCardRadius, kCardRadius);
    painter.fillPath(outline, m_theme(dimmed ? kDimmedCard : colours::kSurface));
    painter.save();
    painter.setClipPath(outline);
    painter.fillRect(QRectF(card.left(), card.top(), card.width(), 3), m_theme(look.color));
    painter.restore();
    painter.setPen(border);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(outline);

    const qreal top = geometry.menuButton.top() - 1;
    const QRectF badge(card.left() + kCardPadding, top, kBadgeSide, kBadgeSide);
    paintBadge(painter, look, badge, m_theme);
    const qreal nameLeft = badge.right() + space::k10;
    const QRectF names(nameLeft, top, geometry.menuButton.left() - space::k6 - nameLeft, kBadgeSide);
    painter.setFont(AppFonts::ui(14, 700));
    painter.setPen(m_theme(dimmed ? kDimmedTitle : colours::kInk));
    drawOneLine(painter, QRectF(names.left(), names.top(), names.width(), 19), texts.title);
    painter.setFont(AppFonts::ui(11.5, 400));
    painter.setPen(m_theme(colours::kInkMuted));
    drawOneLine(painter, QRectF(names.left(), names.top() + 19, names.width(), 15), texts.subtitle);
    paintMenuButton(painter, geometry.menuButton, entry, hovered && m_frame.menuHovered);

    paintSummary(painter, geometry.summary, entry, texts);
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

void PrinterCardDelegate::paintSummary(QPainter &painter, const QRectF &area, const PrinterBoardEntry &entry,
                                       const CardTexts &texts) const
{
    if (entry.printer.isBusy()) {
        paintPrinting(painter, area, entry, texts);
        return;
    }
    const PrinterLook look = lookOf(entry.printer);
    const bool boxed = summaryWords(entry.printer.status).boxed;
    QRectF inner = area;
    if (boxed) {
        painter.setPen(QPen(faded(m_theme(look.color), 0.25), 1));
        painter.setBrush(m_theme(look.tint));
        painter.drawRoundedRect(area.adjusted(0.5, 0.5, -0.5, -0.5), radius::k10, radius::k10);
        inner = area.adjusted(space::k10, space::k8, -space::k10, -space::k8);
    }
    paintLineDrawing(painter, look.icon, QRectF(inner.left(), inner.top() + 1, 18, 18), m_theme(look.color));
    const QRectF words = inner.adjusted(18 + space::k8, 0, 0, 0);
    painter.setFont(AppFonts::ui(13, 600));
    painter.setPen(m_theme(boxed ? look.ink : kSummaryTitle));
    const qreal used = drawLines(painter, words, texts.summaryTitle, 2);
    painter.setFont(AppFonts::ui(12, 400));
    painter.setPen(m_theme(colours::kInkMuted));
    drawLines(painter, words.adjusted(0, used + 2, 0, 0), texts.summaryText, 2);
}

void PrinterCardDelegate::paintPrinting(QPainter &painter, const QRectF &area, const PrinterBoardEntry &entry,
                                        const CardTexts &texts) const
{
    const PrinterLook look = printingLook();
    const QColor colour = m_theme(look.color);
    painter.setPen(QPen(faded(colour, 0.18), 1));
    painter.setBrush(m_theme(look.tint));
    painter.drawRoundedRect(area.adjusted(0.5, 0.5, -0.5, -0.5), radius::k10, radius::k10);
    const QRectF inner = area.adjusted(space::k10, space::k8, -space::k10, -space::k8);

    // The dot's opacity swings 0.35 to 1 and back, 900 ms each way.
    const qint64 swing = m_frame.animationMs % (2 * kPulseHalfMs);
    const qreal t = swing < kPulseHalfMs ? qreal(swing) / kPulseHalfMs : qreal(2 * kPulseHalfMs - swing) / kPulseHalfMs;
    painter.setPen(Qt::NoPen);
    painter.setBrush(faded(colour, 0.35 + 0.65 * t));
    painter.drawEllipse(QRectF(inner.left(), inner.top() + 5, 6, 6));
    QFont caps = AppFonts::ui(10.5, 700);
    caps.setLetterSpacing(QFont::AbsoluteSpacing, 0.8);
    painter.setFont(caps);
    painter.setPen(m_theme(look.ink));
    painter.drawText(QRectF(inner.left() + 12, inner.top(), inner.width(), 16), Qt::AlignLeft | Qt::AlignVCenter, texts.summaryTitle);
    if (!texts.elapsed.isEmpty()) {
        painter.setFont(AppFonts::ui(11.5, 600));
        painter.drawText(QRectF(inner.left(), inner.top(), inner.width(), 16), Qt::AlignRight | Qt::AlignVCenter, texts.elapsed);
    }
    painter.setFont(AppFonts::ui(13, 600));
    painter.setPen(m_theme(colours::kInk));
    drawOneLine(painter, QRectF(inner.left(), inner.top() + 20, inner.width(), 20), texts.summaryText);

    // A bar without a value: a third of the track runs across it and starts again.
    const QRectF track(inner.left(), inner.bottom() - 3, inner.width(), 3);
    painter.setPen(Qt::NoPen);
    painter.setBrush(faded(colour, 0.15));
    painter.drawRoundedRect(track, 1.5, 1.5);
    const qreal run = qreal(m_frame.animationMs % kBarRunMs) / kBarRunMs;
    const qreal segment = track.width() / 3;
    const QRectF moving(track.left() - segment + run * (track.width() + segment), track.top(), segment, 3);
    painter.save();
    painter.setClipRect(track);
    painter.setBrush(colour);
    painter.drawRoundedRect(moving, 1.5, 1.5);
    painter.restore();
}

void PrinterCardDelegate::paintFooter(QPainter &painter, const PrinterCardGeometry &geometry, const CardTexts &texts,
                                      bool noLocation) const
{
    const QRectF &card = geometry.card;
    const qreal top = card.bottom() - kFooterHeight;
    const qreal iconTop = top + (kFooterHeight - 14) / 2;
    paintLineDrawing(painter, printerIcons::kPin, QRectF(card.left() + kCardPadding, iconTop, 14, 14), m_theme(colours::kInkFaint));
    painter.setFont(AppFonts::ui(12, 400));
    painter.setPen(m_theme(noLocation ? colours::kInkFaint : colours::kInkMuted));
    const qreal textLeft = card.left() + kCardPadding + 14 + space::k6;
    drawOneLine(painter, QRectF(textLeft, top, geometry.jobs.left() - space::k8 - textLeft, kFooterHeight), texts.location);
    const struct {
        const char *icon;
        const QRectF &rect;
        const QString &value;
    } stats[] = {{printerIcons::kCheckCircle, geometry.jobs, texts.jobs}, {printerIcons::kStopwatch, geometry.runTime, texts.runTime}};
    painter.setFont(AppFonts::ui(12, 700));
    for (const auto &stat : stats) {
        const qreal width = painter.fontMetrics().horizontalAdvance(stat.value);
        const qreal left = stat.rect.right() - width - 14 - space::k4;
        paintLineDrawing(painter, stat.icon, QRectF(left, iconTop, 14, 14), m_theme(colours::kInkFaint));
        painter.setPen(m_theme(colours::kInkMuted));
        painter.drawText(stat.rect, Qt::AlignRight | Qt::AlignVCenter, stat.value);
    }
}

} // namespace oz
