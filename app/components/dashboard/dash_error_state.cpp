/*
 * Paints a tile, the title and the message by hand and places a real button below them as a child
 * widget. contentTop gives painting and resizing the same origin, so the button stays in line with
 * the painted text at every height.
 */
#include "components/dashboard/dash_error_state.h"

#include "components/app_icon.h"
#include "components/dashboard/dash_icons.h"
#include "components/role_button.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"

#include <QPainter>

namespace oz {

namespace {
// The button starts 148 below the top and is 34 high, so the content ends at 182 of these 190.
constexpr int kDashErrorBlockHeight = 190;
}

DashErrorState::DashErrorState(QString message, std::function<void()> onRetry, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_message(std::move(message))
    , m_theme(std::move(theme))
    , m_retry(new RoleButton(QStringLiteral("dashRetry"), QStringLiteral("Retry"), ButtonRole::primary, m_theme, this))
{
    setObjectName(QStringLiteral("dashErrorState"));
    m_retry->setButtonSize(ButtonSize::small);
    m_retry->setFixedHeight(34); // the dashboard's own padding around the small type
    m_retry->setKitIcon(FormIcon::Refresh);
    // An empty std::function throws when called, hence the test; without an action the click does
    // nothing.
    connect(m_retry, &QAbstractButton::clicked, this, [onRetry = std::move(onRetry)] {
        if (onRetry)
            onRetry();
    });
    setMinimumHeight(kDashErrorBlockHeight);
}

// Centres the block: at height 300 it starts at 55. At 190 or less it starts at 0, so the top is
// never cut.
qreal DashErrorState::contentTop() const { return std::max(0.0, (height() - kDashErrorBlockHeight) / 2.0); }

void DashErrorState::resizeEvent(QResizeEvent *)
{
    const QSize button = m_retry->sizeHint();
    m_retry->setGeometry(int((width() - button.width()) / 2), int(contentTop() + 148), button.width(), button.height());
}

void DashErrorState::setMessage(QString message)
{
    // Only a repaint is needed, since the button's place does not depend on the text.
    m_message = std::move(message);
    update();
}

void DashErrorState::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF tile(width() / 2.0 - 24, contentTop(), 48, 48);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_theme(colours::kDangerTint));
    painter.drawRoundedRect(tile, 12, 12);
    paintLineDrawing(painter, dashIcons::kError, tile.adjusted(12, 12, -12, -12), m_theme(colours::kDanger));
    painter.setPen(m_theme(colours::kInk));
    painter.setFont(AppFonts::ui(15, 700));
    painter.drawText(QRectF(8, tile.bottom() + 14, width() - 16, 22), Qt::AlignCenter, kTitle);
    painter.setPen(m_theme(colours::kInkMuted));
    painter.setFont(type::caption());
    // The message may wrap within 50 points, from 88 to 138, which leaves 10 above the button.
    painter.drawText(QRectF(24, tile.bottom() + 40, width() - 48, 50), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, m_message);
}

} // namespace oz
