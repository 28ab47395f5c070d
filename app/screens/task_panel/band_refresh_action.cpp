/*
 * Runs one refresh at a time and shows it by a turning icon. A tap sets m_busy, starts the turn
 * and launches runRefresh, which clears m_busy when the refresh ends. The turn and the refresh run
 * independently: the icon may stop while the refresh goes on, staying blue, or still turn after it
 * is done. Painting reads both states anew each time.
 */
#include "screens/task_panel/band_refresh_action.h"

#include "core/theme/theme_tokens.h"
#include "screens/task_panel/panel_icons.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/guarded_call.h>
#include <toolkit/async/launch.h>

#include <QPainter>
#include <QVariantAnimation>

namespace oz {
namespace {

constexpr int kRefreshIconSide = 15;

} // namespace

BandRefreshAction::BandRefreshAction(const QString &label, std::function<QCoro::Task<>()> refresh, ScreenTheme theme, QWidget *parent)
    : QAbstractButton(parent)
    , m_refresh(std::move(refresh))
    , m_theme(std::move(theme))
    , m_hover(this)
    , m_turn(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("bandRefreshAction"));
    setAccessibleName(label);
    setToolTip(label);
    setFixedSize(kSide, kSide);
    setCursor(Qt::PointingHandCursor);
    // Makes Qt repaint the button when the pointer enters or leaves, which the frame and the
    // icon's colour depend on.
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QAbstractButton::clicked, this, &BandRefreshAction::tap);
    m_turn->setDuration(kTurnMs);
    connect(m_turn, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
}

void BandRefreshAction::tap()
{
    if (m_busy)
        return;
    m_busy = true;
    ++m_turns;
    // A refresh done in 100 ms allows a new tap while the first turn still runs, and start() does
    // nothing on a running animation; stopping first lets the new turn begin at 0.
    m_turn->stop();
    m_turn->setStartValue(0.0);
    m_turn->setEndValue(1.0);
    m_turn->start();
    update();
    tk::launch(this, runRefresh());
}

QCoro::Task<> BandRefreshAction::runRefresh()
{
    // The section reports its own failures; the action only becomes idle again.
    const tk::ErrorHandler reportedBySection = [](std::exception_ptr) {};
    // Without rethrow the coroutine continues after a failure too, so m_busy is cleared either
    // way.
    auto refreshing = tk::guarded(this, m_refresh());
    (void)co_await tk::guardedCall(std::move(refreshing), reportedBySection);
    m_busy = false;
    update();
}


void BandRefreshAction::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool hovered = m_hover.isOn();
    if (hovered) {
        painter.setPen(QPen(m_theme(colours::kBorder), 1));
        painter.setBrush(m_theme(colours::kSurface));
        // The one-point pen is centred on the outline; the half-point inset keeps its outer half
        // inside the widget.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius::k6, radius::k6);
    }
    // With the default linear easing, 125 of the 500 ms give 0.25, a rotation of 90 degrees.
    const qreal turn = m_turn->state() == QAbstractAnimation::Running ? m_turn->currentValue().toReal() : 0.0;
    // The origin moves to the middle so that the icon turns about its own centre; the frame, drawn
    // before, stays still.
    painter.translate(width() / 2.0, height() / 2.0);
    painter.rotate(360.0 * turn);
    paintPanelIcon(painter, PanelIcon::Refresh, QRectF(-kRefreshIconSide / 2.0, -kRefreshIconSide / 2.0, kRefreshIconSide, kRefreshIconSide),
                   m_busy || hovered ? m_theme(colours::kPrimary) : m_theme(colours::kInkFaint));
}

} // namespace oz
