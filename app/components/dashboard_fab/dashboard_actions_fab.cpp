/*
 * Runs a round button that opens a column of shortcuts, with the open flag and the animation kept
 * in a helper that must outlive the button. Constructing the button initializes the helper, and
 * destroying it disposes of the animation, so a later button can initialize the helper again. A
 * click flips the flag and starts the animation, whose values come back through follow to fade the
 * rows and swap the main label. Choosing a row closes the fan before navigating to its route.
 */
#include "components/dashboard_fab/dashboard_actions_fab.h"

#include "components/role_button.h"
#include "core/app_routes/app_routes.h"
#include "core/args/route_names.h"
#include "core/theme/app_fonts.h"
#include "core/models/user_permissions.h"
#include "core/theme/theme_tokens.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>

#include <QEasingCurve>
#include <QGraphicsOpacityEffect>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <stdexcept>

namespace oz {

const std::vector<DashboardShortcut> &dashboardShortcuts()
{
    static const std::vector<DashboardShortcut> shortcuts{
        {QStringLiteral("New Project"), 0xFF8B5CF6, UserPermission::addProjectAction, routes::kProjectsAdd},
        {QStringLiteral("Schedule Print"), 0xFF10B981, UserPermission::schedulePrintAction, routes::kPrintScheduleStages},
        {QStringLiteral("Add Printer"), 0xFFF59E0B, UserPermission::addPrinterAction, routes::kPrintersAdd},
    };
    return shortcuts;
}

std::vector<DashboardShortcut> allowedDashboardShortcuts(const User &user)
{
    std::vector<DashboardShortcut> allowed;
    for (const DashboardShortcut &shortcut : dashboardShortcuts())
        if (can(user, shortcut.permission))
            allowed.push_back(shortcut);
    return allowed;
}

void DashboardActionsFabHelper::initialize(QObject *owner)
{
    if (m_fabCtrl)
        return;
    // The owner is the animation's parent and would delete it too, so dispose has to run before
    // the owner's children are destroyed.
    m_fabCtrl = new QVariantAnimation(owner);
    m_fabCtrl->setDuration(kAnimationMs);
    m_fabCtrl->setStartValue(0.0);
    m_fabCtrl->setEndValue(1.0);
}

QVariantAnimation &DashboardActionsFabHelper::fabCtrl() const
{
    if (!m_fabCtrl)
        throw std::logic_error("AnimationController not initialized");
    return *m_fabCtrl;
}

qreal DashboardActionsFabHelper::fabRotation() const
{
    const qreal value = fabCtrl().currentValue().toDouble();
    // The easing is applied here, not on the animation, so the rows still fade linearly. At value
    // 0.5 the curve gives 0.875, a turn of about 0.328.
    return kOpenTurns * QEasingCurve(QEasingCurve::OutCubic).valueForProgress(value);
}

void DashboardActionsFabHelper::dispose()
{
    delete m_fabCtrl;
    // Cleared so that initialize can create a new animation and setOpen does not touch the deleted
    // one.
    m_fabCtrl = nullptr;
}

void DashboardActionsFabHelper::setOpen(bool open)
{
    // Recorded before the check, so the flag changes even when there is no animation.
    m_open = open;
    if (!m_fabCtrl)
        return;
    // Starting from stopped runs the whole range, forward from 0 or backward from 1, even if the
    // previous run was cut half way.
    m_fabCtrl->stop();
    m_fabCtrl->setDirection(open ? QAbstractAnimation::Forward : QAbstractAnimation::Backward);
    m_fabCtrl->start();
}

void DashboardActionsFabHelper::closeFromBackground()
{
    // Without this check a tap while closed would replay the closing run from fully open.
    if (m_open)
        setOpen(false);
}

DashboardActionsFab::DashboardActionsFab(DashboardActionsFabHelper *helper, const User &user, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_helper(helper)
    , m_theme(std::move(theme))
    , m_main(new RoleButton(QStringLiteral("fabMain"), QStringLiteral("+"), ButtonRole::primary, m_theme))
{
    setObjectName(QStringLiteral("dashboardActionsFab"));
    // Must come before the connection to fabCtrl below, which throws while there is no animation.
    m_helper->initialize(this);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 20, 24);
    column->setSpacing(10);
    column->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    // Rows left out for roles without the permission; the others keep their place while closed.
    for (const DashboardShortcut &shortcut : allowedDashboardShortcuts(user)) {
        // Each shortcut in its own colour.
        auto *row = new RoleButton(QStringLiteral("fabShortcut"), shortcut.label, ButtonRole::tonal, m_theme);
        row->setButtonSize(ButtonSize::small);
        row->setAccent(shortcut.colour);
        auto *fade = new QGraphicsOpacityEffect(row);
        row->setGraphicsEffect(fade);
        connect(row, &QAbstractButton::clicked, this, [this, shortcut] { choose(shortcut); });
        column->addWidget(row, 0, Qt::AlignRight);
        m_rows.emplace_back(shortcut, row);
    }
    column->addSpacing(4);
    m_main->setLabelFont(AppFonts::ui(28, 500)); // the plus is a glyph, drawn large
    m_main->setRound(true);
    m_main->setFixedSize(56, 56);
    connect(m_main, &QAbstractButton::clicked, this, [this] { toggle(); });
    column->addWidget(m_main, 0, Qt::AlignRight);
    connect(&m_helper->fabCtrl(), &QVariantAnimation::valueChanged, this, [this](const QVariant &v) { follow(v.toDouble()); });
    // The animation has not run yet, so the closed look is set by hand.
    follow(0.0);
}

DashboardActionsFab::~DashboardActionsFab()
{
    // Runs before QWidget deletes its children, so the helper drops its pointer while the
    // animation still exists.
    m_helper->dispose();
}

QStringList DashboardActionsFab::shortcutLabels() const
{
    QStringList labels;
    for (const auto &[shortcut, row] : m_rows)
        labels << shortcut.label;
    return labels;
}

void DashboardActionsFab::toggle()
{
    m_helper->setOpen(!m_helper->isOpen());
}

void DashboardActionsFab::choose(const DashboardShortcut &shortcut)
{
    // Closed rows are only transparent and still receive clicks, so the flag decides.
    if (!m_helper->isOpen())
        return;
    m_helper->setOpen(false);
    tk::launch(this, openShortcut(shortcut.route));
}

// The route is taken by value so that the coroutine keeps its own copy across the wait.
QCoro::Task<> DashboardActionsFab::openShortcut(QString route)
{
    (void)co_await tk::guarded(this, AppRoutes::navigateTo(this, route));
    follow(m_helper->fabCtrl().currentValue().toDouble());
}

// The label changes once the turn passes 0.1875. The eased curve gets there at a value of about
// 0.21, so the cross appears early in the opening.
void DashboardActionsFab::follow(qreal value)
{
    for (const auto &[shortcut, row] : m_rows)
        if (auto *fade = static_cast<QGraphicsOpacityEffect *>(row->graphicsEffect()))
            fade->setOpacity(value);
    // The plus turns by fabRotation; a text glyph shows the open state as a cross.
    m_main->setLabel(m_helper->fabRotation() > DashboardActionsFabHelper::kOpenTurns / 2 ? QStringLiteral("×") : QStringLiteral("+"));
}

} // namespace oz
