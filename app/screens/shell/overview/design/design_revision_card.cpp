/*
 * Shows revision tasks as ordinary row widgets under a heading that the card paints itself. The
 * layout's top margin keeps the rows clear of the painted band, so the margin and the band's
 * height must stay in step through kBandHeight. The rows and the count are fixed at construction;
 * a changed list needs a new card.
 */
#include "screens/shell/overview/design/design_revision_card.h"

#include "components/app_icon.h"
#include "components/dashboard/dash_card.h"
#include "components/dashboard/dash_counter_pill.h"
#include "components/dashboard/dash_icons.h"
#include "components/dashboard/dash_task_row.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace oz {

DesignRevisionCard::DesignRevisionCard(const std::vector<TaskSummary> &tasks, ScreenTheme theme, QWidget *parent)
    : QWidget(parent), m_count(qint64(tasks.size())), m_theme(std::move(theme))
{
    setObjectName(QStringLiteral("designRevisionCard"));
    auto *column = new QVBoxLayout(this);
    // The rows run to the card's outline; one point more at the foot for its shadow.
    column->setContentsMargins(1, kBandHeight, 1, 2);
    column->setSpacing(0);
    for (const TaskSummary &task : tasks)
        column->addWidget(new DashTaskRow(task, false, m_theme));
}

void DesignRevisionCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    DashCard::paintSurface(painter, QRectF(rect()), m_theme);
    painter.setRenderHint(QPainter::Antialiasing);
    // Inset by one point to leave the card's outline visible. It runs from 1 to 1 + 45 = 46,
    // exactly where the layout's top margin lets the first row begin.
    const QRectF band(1, 1, width() - 2.0, kBandHeight - 1.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_theme(colours::kDangerTint));
    painter.drawPath(DashCard::bandPath(band, m_count == 0));

    const QColor red = m_theme(colours::kDanger);
    const qreal mid = band.center().y();
    paintLineDrawing(painter, dashIcons::kReplay, QRectF(16, mid - 8, 16, 16), red);
    painter.setFont(AppFonts::ui(13, 700));
    const QString title = QStringLiteral("Revision");
    const qreal titleLeft = 40;
    painter.setPen(red);
    painter.drawText(QRectF(titleLeft, band.top(), width() - titleLeft, band.height()), Qt::AlignLeft | Qt::AlignVCenter, title);
    // The pill follows the title's measured width, so this relies on the title's font still being
    // set on the painter.
    const qreal pillLeft = titleLeft + QFontMetrics(painter.font()).horizontalAdvance(title) + 10;
    DashCounterPill::paintCount(painter, QRectF(pillLeft, mid - 10, DashCounterPill::widthFor(m_count), 20), m_count, red, m_theme);
}

} // namespace oz
