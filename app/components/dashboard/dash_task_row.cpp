/*
 * Paints a task row either as a widget of its own or, through the static paintRow(), into a box
 * inside another widget. The widget form adds only the hover state: enter and leave set a flag and
 * ask for a repaint, and painting passes the matching tint through a colour transition. Inside a
 * row the trailing parts are placed first, from right to left, and the name and project get
 * whatever width remains.
 */
#include "components/dashboard/dash_task_row.h"

#include "components/app_icon.h"
#include "components/dashboard/dash_counter_pill.h"
#include "components/dashboard/dash_due_date.h"
#include "components/dashboard/dash_icons.h"
#include "components/dashboard/dash_theme.h"
#include "components/form_kit/colour_transition.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"

#include <QFontMetrics>
#include <QPainter>

namespace oz {

namespace {
constexpr QRgb kDashRowHairline = 0xFFEDF0F3;
constexpr QRgb kDashRowHover = 0xFFFAFAFB;
constexpr int kDashNarrowWindow = 700;
} // namespace

DashTaskRow::DashTaskRow(TaskSummary task, bool showPrinter, ScreenTheme theme, QWidget *parent, QString trailing)
    : QWidget(parent), m_task(std::move(task)), m_showPrinter(showPrinter), m_theme(std::move(theme)), m_trailing(std::move(trailing)),
      m_hoverFill(new ColourTransition(this, std::chrono::milliseconds(kHoverMs)))
{
    setObjectName(QStringLiteral("dashTaskRow"));
    // Makes Qt repaint the widget when the pointer enters or leaves it.
    setAttribute(Qt::WA_Hover);
    // A row keeps its height: a page shorter than its column scrolls instead of squeezing rows.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

// Judges the top-level window, not the row, so rows in columns of different widths switch layout
// together. A width of exactly 700 is still narrow.
bool DashTaskRow::narrowWindow(const QWidget *inside) { return inside->window()->width() <= kDashNarrowWindow; }

QSize DashTaskRow::sizeHint() const { return {320, heightFor(narrowWindow(this))}; }

// Both states share one colour and differ only in alpha, so easing between them changes the
// strength of the tint and not its hue.
QColor DashTaskRow::hoverFill(bool hovered, const ScreenTheme &theme) { return faded(theme(kDashRowHover), hovered ? 1.0 : 0.0); }

void DashTaskRow::enterEvent(QEnterEvent *event)
{
    m_hovered = true;
    update();
    QWidget::enterEvent(event);
}

void DashTaskRow::leaveEvent(QEvent *event)
{
    m_hovered = false;
    update();
    QWidget::leaveEvent(event);
}

void DashTaskRow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintRow(painter, QRectF(rect()), m_task, m_showPrinter, narrowWindow(this), m_hoverFill->follow(hoverFill(m_hovered, m_theme)), m_theme,
             m_trailing);
}

// Saves and restores the painter, so a caller painting many rows keeps its own clip, opacity and
// origin. After the translation all coordinates count from the box's top left corner. `right` is
// the free edge: each part that is present is drawn to its left and then moves it further in,
// while an absent part takes no space.
void DashTaskRow::paintRow(QPainter &painter, const QRectF &box, const TaskSummary &task, bool showPrinter, bool narrow,
                           const QColor &hoverFill, const ScreenTheme &theme, const QString &trailing)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(box.topLeft());
    const qreal width = box.width();
    const qreal height = box.height();
    if (hoverFill.alpha() > 0)
        painter.fillRect(QRectF(0, 0, width, height), hoverFill);
    // Drawn after the tint, so the dividing line stays visible under a hovered row.
    painter.fillRect(QRectF(0, height - 1, width, 1), theme(kDashRowHairline));
    const qreal mid = height / 2.0;
    painter.setPen(Qt::NoPen);
    painter.setBrush(taskStatusColor(task.status, theme));
    painter.drawEllipse(QPointF(10, mid), 3, 3);

    // Trailing parts are laid out from the right edge inwards.
    qreal right = width - 8;
    if (!trailing.isEmpty()) {
        painter.setFont(AppFonts::ui(11, 500));
        const qreal w = QFontMetrics(painter.font()).horizontalAdvance(trailing) + 2;
        painter.setPen(theme(colours::kInkMuted));
        painter.drawText(QRectF(right - w, 0, w, height), Qt::AlignVCenter | Qt::AlignRight, trailing);
        right -= w + 10;
    }
    const QString due = task.dueDate ? formatDueDate(*task.dueDate) : QString();
    // The text can be filled only when the task has a due date, so this test also covers the
    // dereference below.
    if (!due.isEmpty()) {
        const bool overdue = isDueOverdue(*task.dueDate, task.status);
        painter.setFont(AppFonts::ui(11, 600));
        const qreal w = QFontMetrics(painter.font()).horizontalAdvance(due) + 14;
        const QRectF chip(right - w, mid - 10, w, 20);
        painter.setPen(overdue ? QPen(faded(theme(colours::kDanger), 0.3), 1) : Qt::NoPen);
        painter.setBrush(overdue ? theme(colours::kDangerTint) : theme(colours::kSurfaceMuted));
        // The inset of half a point centres the one point border on the pixel grid, which keeps
        // its straight edges sharp and inside the chip.
        painter.drawRoundedRect(chip.adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
        painter.setPen(overdue ? theme(colours::kDanger) : theme(colours::kInkMuted));
        painter.drawText(chip, Qt::AlignCenter, due);
        right = chip.left() - 8;
    }
    if (task.unreadCount > 0) {
        const QString count = QString::number(task.unreadCount);
        // The minimum of 20 keeps a short count from making a sliver: a digit 7 wide would need 19
        // and gets 20, while a wider number grows with its text.
        const qreal w = std::max<qreal>(20, QFontMetrics(type::badge()).horizontalAdvance(count) + 12);
        DashCounterPill::paintPill(painter, QRectF(right - w, mid - 9, w, 18), count, QColor::fromRgba(colours::kOnPrimary), theme(colours::kPrimary));
        right -= w + 8;
    }
    if (showPrinter && task.printerName) {
        // The narrow layout drops the printer's name but keeps the icon, which still tells that a
        // printer is set.
        if (!narrow) {
            painter.setFont(AppFonts::ui(11, 500));
            // A long name is capped at 120 and elided, so it cannot take the whole row from the
            // task's name.
            const qreal w = std::min<qreal>(120, QFontMetrics(painter.font()).horizontalAdvance(*task.printerName));
            painter.setPen(theme(colours::kInkMuted));
            painter.drawText(QRectF(right - w, 0, w, height), Qt::AlignVCenter | Qt::AlignRight,
                             QFontMetrics(painter.font()).elidedText(*task.printerName, Qt::ElideRight, int(w)));
            right -= w + 4;
        }
        paintLineDrawing(painter, dashIcons::kPrinter, QRectF(right - 14, mid - 7, 14, 14), theme(colours::kInkMuted));
        right -= 22;
    }
    // The text starts at 22 and ends 2 short of the free edge. In a row 320 wide with only a 64
    // wide due chip, the chip starts at 248, `right` becomes 240 and the text gets 216, ending at
    // 238. The floor at zero covers rows too narrow for their trailing parts.
    const qreal textWidth = std::max<qreal>(0, right - 24);
    painter.setFont(AppFonts::ui(13, 600));
    painter.setPen(theme(colours::kInk));
    painter.drawText(QRectF(22, mid - 18, textWidth, 18), Qt::AlignLeft | Qt::AlignBottom,
                     QFontMetrics(painter.font()).elidedText(task.name, Qt::ElideRight, int(textWidth)));
    painter.setFont(AppFonts::ui(11, 400));
    painter.setPen(theme(colours::kInkMuted));
    painter.drawText(QRectF(22, mid + 1, textWidth, 16), Qt::AlignLeft | Qt::AlignTop,
                     QFontMetrics(painter.font()).elidedText(task.projectName, Qt::ElideRight, int(textWidth)));
    painter.restore();
}

} // namespace oz
