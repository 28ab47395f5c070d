/*
 * Paints one row of the move-back menu from left to right: position, dot, label and undo mark. The
 * running value `left` carries the free x position from part to part, while the undo mark is
 * measured from the right edge and the label gets what lies between. MenuEntry takes the click
 * callback and supplies the lit state.
 */
#include "screens/task_panel/stage_back_row.h"

#include "components/stage_table.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "screens/task_panel/panel_icons.h"
#include "screens/task_panel/stage_back_rules.h"

#include <QPainter>

#include <chrono>

namespace oz {
namespace {

constexpr int kRowPositionColumn = 18;
constexpr int kRowDot = 7;
constexpr int kRowUndo = 14;

} // namespace

StageBackRow::StageBackRow(TaskStatus status, bool isLast, std::function<void()> picked, ScreenTheme theme, QWidget *parent)
    : MenuEntry(std::move(picked), kHeight, parent)
    , m_status(status)
    , m_isLast(isLast)
    , m_theme(std::move(theme))
    , m_undo(this, std::chrono::milliseconds(100))
{
    setObjectName(QStringLiteral("stageBackRow"));
    setAccessibleName(label());
}

QString StageBackRow::label() const
{
    return stageBackLabel(m_status);
}

void StageBackRow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (isLit())
        painter.fillRect(rect(), m_theme(colours::kPage));
    // Painted after the lit ground, so the dividing line stays visible on a lit row.
    if (!m_isLast)
        painter.fillRect(QRect(0, height() - 1, width(), 1), m_theme(colours::kSurfaceMuted));

    int left = space::k12;
    // Qt 6.4 cannot ask a font for tabular figures: the column's width keeps them in line.
    painter.setFont(AppFonts::ui(11, 500));
    painter.setPen(m_theme(colours::kInkFaint));
    // A status beside the path has no position; its column stays blank but keeps its width, so the
    // dots line up.
    const std::optional<int> position = pathPosition(m_status);
    painter.drawText(QRect(left, 0, kRowPositionColumn, height()), Qt::AlignLeft | Qt::AlignVCenter,
                     position ? QString::number(*position) : QString());
    left += kRowPositionColumn + space::k4;
    painter.setPen(Qt::NoPen);
    painter.setBrush(stageInfo(m_status, m_theme).color);
    painter.drawEllipse(QRectF(left, (height() - kRowDot) / 2.0, kRowDot, kRowDot));
    left += kRowDot + space::k10;

    const int undoLeft = width() - space::k12 - kRowUndo;
    painter.setFont(AppFonts::ui(12.5, 500));
    painter.setPen(m_theme(colours::kInk));
    painter.drawText(QRect(left, 0, undoLeft - left - space::k8, height()), Qt::AlignLeft | Qt::AlignVCenter,
                     painter.fontMetrics().elidedText(label(), Qt::ElideRight, undoLeft - left - space::k8));
    // Both targets are the same ink, at its own strength or at zero opacity, so the mark changes
    // in opacity and not in hue. m_undo is told the target at each paint.
    const QColor undo = m_undo.follow(isLit() ? m_theme(colours::kInkMuted) : faded(m_theme(colours::kInkMuted), 0));
    paintPanelIcon(painter, PanelIcon::Undo, QRectF(undoLeft, (height() - kRowUndo) / 2.0, kRowUndo, kRowUndo), undo);
}

} // namespace oz
