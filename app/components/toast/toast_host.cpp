/*
 * Holds the card of the toast that was current when the host was built and plays its exit. When
 * the manager reports that no toast is current, follow() starts the animation and a timer beside
 * it; the timer then has the manager remove the entry. The manager must therefore set its current
 * toast before it creates a host.
 */
#include "components/toast/toast_host.h"

#include "components/toast/toast_card.h"
#include "components/toast/toast_manager.h"

#include <QGraphicsOpacityEffect>
#include <QVariantAnimation>

namespace oz {

namespace {

constexpr std::chrono::milliseconds kExitAnimation{160};
// Longer than the 160 ms animation, so the card has finished fading before its entry is removed.
constexpr std::chrono::milliseconds kExitWatch{220};
constexpr qreal kExitSlide = 0.35;

} // namespace

ToastHost::ToastHost(ToastManager &manager, QWidget *parent)
    : QWidget(parent), m_manager(manager)
{
    setObjectName(QStringLiteral("toastHost"));
    m_exitWatcher.setSingleShot(true);
    m_exitWatcher.setInterval(kExitWatch);
    connect(&m_exitWatcher, &tk::Timer::timeout, this, [this] { m_manager.removeIfIdle(); });
    connect(&manager, &ToastManager::currentChanged, this, &ToastHost::follow);
    if (manager.current()) {
        m_card = new ToastCard(*manager.current(), manager, this);
        m_fade = new QGraphicsOpacityEffect(m_card);
        m_fade->setOpacity(1);
        m_card->setGraphicsEffect(m_fade);
    }
}

int ToastHost::heightForWidth(int width) const
{
    return m_card ? m_card->heightForWidth(width) : 0;
}

QSize ToastHost::sizeHint() const
{
    return m_card ? m_card->sizeHint() : QSize();
}

void ToastHost::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A resize during the exit keeps the progress reached; before any exit the card simply fills
    // the host.
    placeCard(m_exit ? m_exit->currentValue().toReal() : 0);
}

void ToastHost::follow()
{
    // A newer toast gets an entry of its own; this host only ever sees its toast leave.
    if (!m_manager.current() && m_card && !m_exit)
        leave();
}

void ToastHost::leave()
{
    m_exit = new QVariantAnimation(this);
    m_exit->setDuration(static_cast<int>(kExitAnimation.count()));
    m_exit->setStartValue(0.0);
    m_exit->setEndValue(1.0);
    m_exit->setEasingCurve(QEasingCurve::InCubic);
    connect(m_exit, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        placeCard(value.toReal());
    });
    connect(m_exit, &QVariantAnimation::finished, m_card, &QWidget::hide);
    m_exit->start();
    m_exitWatcher.start();
}

void ToastHost::placeCard(qreal leaving)
{
    if (!m_card)
        return;
    m_fade->setOpacity(1 - leaving);
    // At the end a card 60 high sits 21 lower (60 * 0.35), fully transparent.
    m_card->setGeometry(0, qRound(height() * kExitSlide * leaving), width(), height());
}

} // namespace oz
