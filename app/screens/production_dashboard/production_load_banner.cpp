/*
 * Shows a failure message beside a retry button on a tinted, rounded strip. The owner sets the
 * text through setMessage, and a click only runs the callback given at construction: the banner
 * neither hides itself nor clears its text.
 */
#include "screens/production_dashboard/production_load_banner.h"

#include "components/plain_label.h"
#include "components/role_button.h"
#include "core/theme/theme_tokens.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace oz {

ProductionLoadBanner::ProductionLoadBanner(std::function<void()> onRetry, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_theme(std::move(theme))
    , m_message(plainParagraph(QStringLiteral("productionLoadFailure"), {}, type::bodySmall(), m_theme, colours::kDangerInk))
    , m_retry(new RoleButton(QStringLiteral("productionTryAgain"), QStringLiteral("Try again"), ButtonRole::outlined, m_theme))
{
    setObjectName(QStringLiteral("productionLoadBanner"));
    m_retry->setButtonSize(ButtonSize::small);
    // The callback is called unchecked, so it must not be empty: an empty std::function throws
    // when called.
    connect(m_retry, &RoleButton::clicked, this, [onRetry = std::move(onRetry)] { onRetry(); });
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(space::k16, space::k10, space::k12, space::k10);
    row->setSpacing(space::k12);
    // The message takes the spare width and the button keeps its own.
    row->addWidget(m_message, 1);
    row->addWidget(m_retry, 0, Qt::AlignVCenter);
}

void ProductionLoadBanner::setMessage(const QString &message)
{
    m_message->setText(message);
}

void ProductionLoadBanner::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(m_theme(colours::kDangerTint), 1));
    painter.setBrush(m_theme(colours::kDangerSoft));
    // The half-pixel inset keeps the one-pixel border whole inside the widget.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
}

} // namespace oz
