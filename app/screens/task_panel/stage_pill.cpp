/*
 * Shows a task's stage as a coloured pill that sizes itself to its label. setStage and setBusy
 * store the new state and refresh the accessible name, the size and the picture. While busy a
 * spinner takes the dot's place and the text changes, but the colours stay those of the stage.
 */
#include "screens/task_panel/stage_pill.h"

#include "components/progress_ring.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"

#include <QFontMetrics>
#include <QPainter>

namespace oz {
namespace {

constexpr int kStageDot = 7;
constexpr int kStageSpinner = 10;
constexpr int kStagePadding = space::k10;

QFont stageFont()
{
    return AppFonts::ui(12, 700);
}

} // namespace

StagePill::StagePill(ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_theme(std::move(theme))
    , m_spinner(new ProgressRing([this] { return stageInfo(m_status, m_theme).color; }, 1.5, kStageSpinner, this))
{
    setObjectName(QStringLiteral("stagePill"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The ring is 3 wider than the dot and moves left by 3 / 2 = 1, so it sits about centred on
    // the dot's place and the text need not shift.
    m_spinner->setGeometry(kStagePadding - (kStageSpinner - kStageDot) / 2, (kHeight - kStageSpinner) / 2, kStageSpinner, kStageSpinner);
    m_spinner->hide();
}

void StagePill::setBusy(bool busy)
{
    if (busy == m_busy)
        return;
    m_busy = busy;
    m_spinner->setVisible(busy);
    setAccessibleName(label());
    updateGeometry();
    update();
}

void StagePill::setStage(TaskStatus status)
{
    // The empty name marks the first call, which must go through even if the status equals the
    // initial one.
    if (status == m_status && !accessibleName().isEmpty())
        return;
    m_status = status;
    setAccessibleName(label());
    updateGeometry();
    update();
}

QString StagePill::label() const
{
    return m_busy ? QStringLiteral("Updating…") : stageInfo(m_status, m_theme).label;
}

QSize StagePill::sizeHint() const
{
    // label() depends on the busy state as well as the stage, so both setters call
    // updateGeometry() to have this width read again.
    return {2 * kStagePadding + kStageDot + space::k6 + QFontMetrics(stageFont()).horizontalAdvance(label()), kHeight};
}

void StagePill::paintEvent(QPaintEvent *)
{
    const DesignStageInfo stage = stageInfo(m_status, m_theme);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(faded(stage.color, 0.25), 1));
    painter.setBrush(stage.backgroundColor);
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), height() / 2.0, height() / 2.0);
    if (!m_busy) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(stage.color);
        painter.drawEllipse(QRectF(kStagePadding, (height() - kStageDot) / 2.0, kStageDot, kStageDot));
    }
    painter.setFont(stageFont());
    painter.setPen(stage.color);
    painter.drawText(QRect(kStagePadding + kStageDot + space::k6, 0, width(), height()), Qt::AlignLeft | Qt::AlignVCenter, label());
}

} // namespace oz
