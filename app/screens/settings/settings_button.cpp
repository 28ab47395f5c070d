/*
 * Wraps a RoleButton and adds an exchangeable action, a loading spinner and a dimmed look. What
 * the button shows follows from two things, whether it has an action and whether it is loading;
 * setAction and setLoading change one of them and then call apply, which works out the whole look
 * anew. The click handler checks both once more before it runs the action.
 */
#include "screens/settings/settings_button.h"

#include "components/keep_toned.h"
#include "components/role_button.h"
#include "core/theme/theme_tokens.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QVariantAnimation>

namespace oz::settings {
namespace {

constexpr int kSpinMs = 900;

// Ghost danger has no role of its own: it takes the plain ghost role, and the constructor lays the
// red colours over it. The return after the switch covers a value outside the enumerators.
ButtonRole roleOf(ButtonStyle style)
{
    switch (style) {
    case ButtonStyle::primary:
        return ButtonRole::primary;
    case ButtonStyle::outline:
        return ButtonRole::outlined;
    case ButtonStyle::danger:
        return ButtonRole::destructive;
    case ButtonStyle::ghostDanger:
        return ButtonRole::ghost;
    }
    return ButtonRole::outlined;
}

} // namespace

Button::Button(const QString &objectName, const QString &label, std::optional<KitIcon> icon, std::function<void()> action,
               ButtonStyle style, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_button(new RoleButton(objectName, label, roleOf(style), theme, this))
    , m_opacity(new QGraphicsOpacityEffect(m_button))
    , m_spin(new QVariantAnimation(this))
    , m_icon(std::move(icon))
    , m_action(std::move(action))
{
    // The inner button carries the plain object name, so a search by that name finds the clickable
    // widget and not this frame.
    setObjectName(objectName + QStringLiteral("Frame"));
    m_button->setButtonSize(ButtonSize::small);
    m_button->setGraphicsEffect(m_opacity);
    if (style == ButtonStyle::ghostDanger) {
        // Red ink on no fill, a light red fill under the pointer: colours taken toned, again
        // after every change of look.
        keepToned(m_button, [button = m_button, theme] {
            const QRgb ink = theme(colours::kDanger).rgba();
            const QRgb hover = theme(colours::kDangerSoft).rgba();
            button->setColours(ButtonColours{.fill = {0u, 0u}, .ink = {ink, ink}, .hoverFill = ButtonColours::Pair(hover, hover)});
        });
    }
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_button);
    // One run from 0 to 1 is one turn of the icon; the loop count of -1 repeats it until apply
    // stops it.
    m_spin->setStartValue(0.0);
    m_spin->setEndValue(1.0);
    m_spin->setDuration(kSpinMs);
    m_spin->setLoopCount(-1);
    connect(m_spin, &QVariantAnimation::valueChanged, m_button, [this](const QVariant &turn) { m_button->setIconTurn(turn.toDouble()); });
    connect(m_button, &QAbstractButton::clicked, this, [this] {
        // A loading button stays enabled and shuts out only the mouse, so a key press can still
        // click it; this check keeps the action from running twice.
        if (m_action && !m_loading)
            m_action();
    });
    apply();
}

void Button::setAction(std::function<void()> action)
{
    m_action = std::move(action);
    apply();
}

void Button::setLoading(bool loading)
{
    if (loading == m_loading)
        return;
    m_loading = loading;
    apply();
}

void Button::setLabel(const QString &label)
{
    m_button->setLabel(label);
}

void Button::apply()
{
    // Three cases: an action and no loading is live; loading is enabled and opaque but deaf to the
    // mouse, with or without an action; neither is disabled at half opacity.
    const bool live = m_action && !m_loading;
    // A loading button keeps its enabled look; it only ignores clicks.
    m_button->setEnabled(m_action || m_loading);
    m_opacity->setOpacity(m_action || m_loading ? 1.0 : 0.5);
    m_button->setCursor(live ? Qt::PointingHandCursor : Qt::ArrowCursor);
    m_button->setAttribute(Qt::WA_TransparentForMouseEvents, !live);
    if (m_loading) {
        m_button->setKitIcon(FormIcon::Refresh);
        // setAction during loading comes through here as well; starting an animation that already
        // runs does nothing, so the spinner does not jump.
        m_spin->start();
    } else {
        m_spin->stop();
        // Without this the button's own icon would stay tilted at the angle where the spinner
        // stopped.
        m_button->setIconTurn(0);
        m_button->setKitIcon(m_icon);
    }
}

} // namespace oz::settings
