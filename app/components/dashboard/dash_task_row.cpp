#include "components/dashboard/dash_task_row.h"

#include "components/app_icon.h"
#include "components/dashboard/dash_counter_pill.h"
#include "components/dashboard/dash_due_date.h"
#include "components/dashboard/dash_icons.h"
#include "components/dashboard/dash_theme.h"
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

DashTaskRow::DashTaskRow(TaskSummary task, bool showPrinter, ScreenTheme theme, QWidget *parent)
    : QWidget(parent), m_task(std::move(task)), m_showPrinter(showPrinter), m_theme(std::move(theme))
{
    setObjectName(QStringLiteral("dashTaskRow"));
    setAttribute(Qt::WA_Hover);
}

bool DashTaskRow::narrow() const { return window()->width() <= kDashNarrowWindow; }

QSize DashTaskRow::sizeHint() const { return {320, narrow() ? 52 : 46}; }

QString DashTaskRow::dueText() const { return m_task.dueDate ? formatDueDate(*m_task.dueDate) : QString(); }

bool DashTaskRow::dueOverdue() const { return m_task.dueDate && isDueOverdue(*m_task.dueDate, m_task.status); }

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
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_hovered)
        painter.fillRect(rect(), m_theme(kDashRowHover));
    painter.fillRect(QRectF(0, height() - 1, width(), 1), m_theme(kDashRowHairline));
    const qreal mid = height() / 2.0;
    painter.setPen(Qt::NoPen);
    painter.setBrush(taskStatusColor(m_task.status, m_theme));
    painter.drawEllipse(QPointF(10, mid), 3, 3);

    // Trailing parts are laid out from the right edge inwards.
    qreal right = width() - 8;
    const QString due = dueText();
    if (!due.isEmpty()) {
        const bool overdue = dueOverdue();
        painter.setFont(AppFonts::ui(11, 600));
        const qreal w = QFontMetrics(painter.font()).horizontalAdvance(due) + 14;
        const QRectF chip(right - w, mid - 10, w, 20);
        painter.setPen(overdue ? QPen(faded(m_theme(colours::kDanger), 0.3), 1) : Qt::NoPen);
        painter.setBrush(overdue ? m_theme(colours::kDangerTint) : m_theme(colours::kSurfaceMuted));
        painter.drawRoundedRect(chip.adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
        painter.setPen(overdue ? m_theme(colours::kDanger) : m_theme(colours::kInkMuted));
        painter.drawText(chip, Qt::AlignCenter, due);
        right = chip.left() - 8;
    }
    if (m_task.unreadCount > 0) {
        const QString count = QString::number(m_task.unreadCount);
        const qreal w = std::max<qreal>(20, QFontMetrics(AppFonts::ui(11, 700)).horizontalAdvance(count) + 12);
        DashCounterPill::paintPill(painter, QRectF(right - w, mid - 9, w, 18), count, m_theme(colours::kOnPrimary), m_theme(colours::kPrimary));
        right -= w + 8;
    }
    if (m_showPrinter && m_task.printerName) {
        if (!narrow()) {
            painter.setFont(AppFonts::ui(11, 500));
            const qreal w = std::min<qreal>(120, QFontMetrics(painter.font()).horizontalAdvance(*m_task.printerName));
            painter.setPen(m_theme(colours::kInkMuted));
            painter.drawText(QRectF(right - w, 0, w, height()), Qt::AlignVCenter | Qt::AlignRight,
                             QFontMetrics(painter.font()).elidedText(*m_task.printerName, Qt::ElideRight, int(w)));
            right -= w + 4;
        }
        paintLineDrawing(painter, dashIcons::kPrinter, QRectF(right - 14, mid - 7, 14, 14), m_theme(colours::kInkMuted));
        right -= 22;
    }
    const qreal textWidth = std::max<qreal>(0, right - 24);
    painter.setFont(AppFonts::ui(13, 600));
    painter.setPen(m_theme(colours::kInk));
    painter.drawText(QRectF(22, mid - 18, textWidth, 18), Qt::AlignLeft | Qt::AlignBottom,
                     QFontMetrics(painter.font()).elidedText(m_task.name, Qt::ElideRight, int(textWidth)));
    painter.setFont(AppFonts::ui(11, 400));
    painter.setPen(m_theme(colours::kInkMuted));
    painter.drawText(QRectF(22, mid + 1, textWidth, 16), Qt::AlignLeft | Qt::AlignTop,
                     QFontMetrics(painter.font()).elidedText(m_task.projectName, Qt::ElideRight, int(textWidth)));
}

} // namespace oz
