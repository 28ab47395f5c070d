/*
 * Measures and paints one card per task row, with nothing cached between calls. sizeHint and paint
 * both build the texts from the row and m_printers and then go through the same sections from top
 * to bottom, so the height reported by one has to match the steps taken by the other. A row
 * without a task gets no height and is not painted. setPrinters only stores the list and asks for
 * no repaint.
 */
#include "screens/printers/scheduled_task_card_delegate.h"

#include "components/row_list_model.h"
#include "core/models/task.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "screens/printers/painted_text.h"
#include "screens/printers/print_schedule_rules.h"
#include "screens/printers/printer_icons.h"
#include "screens/printers/schedule_card_paint.h"

#include <QAbstractItemView>
#include <QPainter>

#include <cmath>

namespace oz {
namespace {

using ScheduledRows = RowListModel<TaskRow, int>;

constexpr qreal kSectionGap = 12;
constexpr qreal kDetailHeight = 40;
constexpr qreal kStartHeight = 18;
constexpr QRgb kScheduledGreen = 0xFF10B981;

QFont scheduledNameFont() { return AppFonts::ui(15, 600); }

// Measures the name at the card's inner width, for two lines at most. paint uses the same result
// to place the divider, so font, width and line limit must stay equal to those given to drawLines.
qreal scheduledNameHeight(const ScheduledCardTexts &texts, qreal cardWidth)
{
    return linesHeight(scheduledNameFont(), texts.name, cardWidth - 2 * kScheduleCardPadding, 2);
}

// Adds up the steps by which paint advances y; change both together, or cards are cut off or leave
// a blank strip. Besides the paddings, the badge row and the name, the fixed part is 12 + 24 + 1 +
// 80 + 12 = 129.
qreal scheduledCardHeight(const ScheduledCardTexts &texts, qreal cardWidth)
{
    // badges, name, divider, two rows of cells, and the start row after a divider
    qreal height = 2 * kScheduleCardPadding + kScheduleBadgeHeight + kSectionGap + scheduledNameHeight(texts, cardWidth) + 2 * kSectionGap + 1
                   + 2 * kDetailHeight + kSectionGap;
    // The start row adds 24 + 1 + 18 = 43: a gap on either side of the divider, the divider and
    // the text.
    if (texts.start)
        height += 2 * kSectionGap + 1 + kStartHeight;
    return height;
}

} // namespace

ScheduledTaskCardDelegate::ScheduledTaskCardDelegate(ScreenTheme theme, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_theme(theme)
{
}

QSize ScheduledTaskCardDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const TaskRow *task = ScheduledRows::rowAt(index);
    const auto *view = qobject_cast<const QAbstractItemView *>(option.widget);
    // The name's wrapping, and with it the height, depends on the width, so the viewport's width
    // is preferred to the option's rectangle.
    const int width = view ? view->viewport()->width() : option.rect.width();
    if (!task || !*task)
        return {width, 0};
    // Only the width of this rectangle is used; the height is what is being worked out.
    const QRectF card = scheduleCardRect(QRect(0, 0, width, 0), 0);
    // Rounded up so that a fraction of a pixel does not cut the card's bottom. The gap added here
    // is the one paint passes to scheduleCardRect.
    return {width, int(std::ceil(scheduledCardHeight(scheduledCardTexts(**task, m_printers), card.width()))) + kGap};
}

void ScheduledTaskCardDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const TaskRow *row = ScheduledRows::rowAt(index);
    if (!row || !*row)
        return;
    const ScheduledCardTexts texts = scheduledCardTexts(**row, m_printers);
    // The half-pixel inset puts the 1 px border on whole pixels, which keeps it sharp under
    // antialiasing.
    const QRectF card = scheduleCardRect(option.rect, kGap).adjusted(0.5, 0.5, -0.5, -0.5);

    // The view paints its other rows with the same painter, so pen, brush, font and render hint
    // are restored at the end.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setBrush(m_theme(colours::kSurface));
    painter->setPen(QPen(m_theme(colours::kBorder), 1));
    painter->drawRoundedRect(card, radius::k12, radius::k12);

    const qreal left = card.left() + kScheduleCardPadding;
    const qreal width = card.width() - 2 * kScheduleCardPadding;
    qreal y = card.top() + kScheduleCardPadding;
    // The width returned places the second badge right after the first, however long the status
    // text is.
    const qreal statusWidth = paintScheduleBadge(*painter, {left, y}, texts.status, m_theme(texts.statusColour));
    paintScheduleBadge(*painter, {left + statusWidth + space::k8, y}, QStringLiteral("Scheduled"), m_theme(kScheduledGreen),
                       printerIcons::kCheck);
    painter->setFont(type::caption());
    painter->setPen(m_theme(colours::kInkMuted));
    // The id shares the badge row: its box covers the full width and only the alignment keeps it
    // to the right.
    painter->drawText(QRectF(left, y, width, kScheduleBadgeHeight), Qt::AlignRight | Qt::AlignVCenter, texts.id);
    y += kScheduleBadgeHeight + kSectionGap;

    const qreal name = scheduledNameHeight(texts, card.width());
    painter->setFont(scheduledNameFont());
    painter->setPen(m_theme(colours::kInk));
    drawLines(*painter, QRectF(left, y, width, name), texts.name, 2);
    y += name + kSectionGap;
    painter->fillRect(QRectF(left, y, width, 1), m_theme(colours::kBorder));
    y += 1 + kSectionGap;

    // One pixel is set aside for the upright divider: a width of 301 gives two halves of 150 with
    // the divider at 150.
    const qreal half = (width - 1) / 2;
    // Captures y by reference, so the second call paints its row at the y advanced after the
    // first.
    const auto cells = [&](const char *leftIcon, const QString &leftLabel, const QString &leftValue, const char *rightIcon,
                           const QString &rightLabel, const QString &rightValue) {
        paintDetail(*painter, QRectF(left, y, half - space::k12, kDetailHeight), leftIcon, leftLabel, leftValue);
        painter->fillRect(QRectF(left + half, y + 4, 1, kDetailHeight - 8), m_theme(colours::kBorder));
        paintDetail(*painter, QRectF(left + half + 1 + space::k12, y, half - space::k12, kDetailHeight), rightIcon, rightLabel,
                    rightValue);
    };
    cells(printerIcons::kPrinter, QStringLiteral("Printer"), texts.printer, printerIcons::kStopwatch, QStringLiteral("Duration"),
          texts.duration);
    y += kDetailHeight + kSectionGap;
    cells(printerIcons::kRepeat, QStringLiteral("Runs"), texts.runs, printerIcons::kBox, QStringLiteral("Quantity"), texts.quantity);
    y += kDetailHeight;

    if (texts.start) {
        y += kSectionGap;
        painter->fillRect(QRectF(left, y, width, 1), m_theme(colours::kBorder));
        y += 1 + kSectionGap;
        painter->setFont(type::caption());
        painter->setPen(m_theme(colours::kInkMuted));
        paintIconText(*painter, {left, y + kStartHeight / 2}, printerIcons::kClock, m_theme(colours::kInkMuted),
                      QStringLiteral("Scheduled Start: ") + *texts.start, width);
    }
    painter->restore();
}

// Fills a cell of kDetailHeight: the value's box starts at 18 and is 22 high, which ends exactly
// at 40. A taller value font needs that constant raised too.
void ScheduledTaskCardDelegate::paintDetail(QPainter &painter, const QRectF &cell, const char *icon, const QString &label,
                                            const QString &value) const
{
    painter.setFont(type::caption());
    painter.setPen(m_theme(colours::kInkMuted));
    paintIconText(painter, {cell.left(), cell.top() + 8}, icon, m_theme(colours::kInkMuted), label, cell.width());
    painter.setFont(AppFonts::ui(14, 700));
    painter.setPen(m_theme(colours::kInk));
    drawOneLine(painter, QRectF(cell.left(), cell.top() + 18, cell.width(), 22), value);
}

} // namespace oz
