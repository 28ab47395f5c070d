/*
 * Draws a rounded pill holding a dot and a label, both coloured by the stage's look in the theme.
 * The size hint and the painting add up the same paddings, dot, gap and font separately, so a
 * change to one must be made in the other or the label no longer fits.
 */
#include "screens/task_detail/stage_pill.h"

#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"

#include <QFontMetrics>
#include <QPainter>

namespace oz {
namespace {

constexpr int kStageDot = 7;
constexpr int kStagePadding = space::k10;

QFont stageFont()
{
    return AppFonts::ui(12, 700);
}

} // namespace

StagePill::StagePill(ScreenTheme theme, QWidget *parent) : QWidget(parent), m_theme(std::move(theme))
{
    setObjectName(QStringLiteral("stagePill"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void StagePill::setStage(TaskStatus status)
{
    // An empty accessible name means no stage was set yet, so the first call goes through even
    // when it brings the status the pill already holds.
    if (status == m_status && !accessibleName().isEmpty())
        return;
    m_status = status;
    setAccessibleName(label());
    updateGeometry();
    update();
}

QString StagePill::label() const
{
    return stageInfo(m_status, m_theme).label;
}

QSize StagePill::sizeHint() const
{
    return {2 * kStagePadding + kStageDot + space::k6 + QFontMetrics(stageFont()).horizontalAdvance(label()), kHeight};
}

void StagePill::paintEvent(QPaintEvent *)
{
    const DesignStageInfo stage = stageInfo(m_status, m_theme);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(faded(stage.color, 0.25), 1));
    painter.setBrush(stage.backgroundColor);
    // The half-pixel inset keeps the one-pixel outline whole inside the widget.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), height() / 2.0, height() / 2.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(stage.color);
    painter.drawEllipse(QRectF(kStagePadding, (height() - kStageDot) / 2.0, kStageDot, kStageDot));
    painter.setFont(stageFont());
    painter.setPen(stage.color);
    painter.drawText(QRect(kStagePadding + kStageDot + space::k6, 0, width(), height()), Qt::AlignLeft | Qt::AlignVCenter, stage.label);
}

} // namespace oz
