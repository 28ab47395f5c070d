#include "app.h"

#include "components/theme_cross_fade.h"
#include "components/toast/app_toast.h"
#include "components/window_close_guard.h"
#include "core/app_routes/root_key_providers.h"
#include "core/app_routes/workspace_host.h"
#include "core/services/app_session.h"
#include "core/theme/app_theme.h"
#include "core/theme/material_themes.h"
#include "core/theme/platform_brightness_observer.h"
#include "go_menu_bar.h"
#include "providers/session_provider.h"

#include <QEvent>
#include <QVBoxLayout>

namespace oz {

namespace {

QWidget *noPage(tk::Ref, const QString &, const std::any &)
{
    return nullptr;
}

App::PageFactory &pageFactory()
{
    static App::PageFactory factory = &noPage;
    return factory;
}

tk::RouteGenerator routesFor(tk::Ref ref)
{
    return [factory = pageFactory(), ref = std::move(ref)](const QString &name, const std::any &arguments) {
        return factory(ref, name, arguments);
    };
}

} // namespace

App::App(tk::ProviderContainer &container, QWidget *parent)
    : QWidget(parent), m_messengerKey(container.read(rootScaffoldMessengerKeyProvider)),
      m_navigator(new tk::Navigator(container.read(navigatorKeyProvider), routesFor(container.ref()), this)),
      m_menuBar(new GoMenuBar({.showView = [this](const routes::Reach &row) { showWorkspaceView(row.view); },
                               .push = [this](const routes::Reach &row, const std::any &argument) { push(row.route, argument); },
                               .selectedProject = [this] { return workspaceProjectId(); }},
                              this))
{
    setObjectName(QStringLiteral("App"));
    // Toasts go to this session's root navigator; once it is gone they are dropped until the
    // next session's App binds its own.
    AppToast::init(container.read(navigatorKeyProvider));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_menuBar);
    layout->addWidget(m_navigator);
    m_menuBar->installEventFilter(this);
    container.ref().watch(currentUserProvider, this, [this](const CurrentUserState &state) {
        m_menuBar->setRole(state.user ? std::optional<QString>(state.user->role) : std::nullopt);
    });
    m_navigator->pushNamed(AppSession::initialRoute());
    setAutoFillBackground(true);
    applyTheme();
    auto *crossFade = new ThemeCrossFade(this);
    new PlatformBrightnessObserver(this);
    new WindowCloseGuard(this);
    connect(&AppTheme::notifier(), &AppTheme::modeChanged, this, &App::applyTheme);
    // Only the dark flag changes the look; the picture of the old one is taken before it flips.
    connect(&AppTheme::notifier(), &AppTheme::darkAboutToChange, crossFade, &ThemeCrossFade::start);
    connect(&AppTheme::notifier(), &AppTheme::darkChanged, this, &App::applyTheme);
}

void App::setPageFactory(PageFactory factory)
{
    pageFactory() = factory ? std::move(factory) : &noPage;
}

void App::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_menuBar->setNarrow(width() <= routes::kPhoneMaxWidth);
}

bool App::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_menuBar && (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent))
        keepPagesSize(event->type() == QEvent::ShowToParent ? m_menuBar->sizeHint().height() : -m_menuBar->sizeHint().height());
    return QWidget::eventFilter(watched, event);
}

void App::keepPagesSize(int barHeight) const
{
    QWidget *shown = window();
    // A window not shown yet is sized when it opens, with the bars it has then; a maximised or
    // full-screen window keeps the screen's size.
    if (!shown->isVisible() || (shown->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        return;
    if (shown->minimumHeight() > 0)
        shown->setMinimumHeight(shown->minimumHeight() + barHeight);
    shown->resize(shown->width(), shown->height() + barHeight);
}

void App::showWorkspaceView(const QString &view) const
{
    m_navigator->popUntilFirst();
    if (auto *host = dynamic_cast<WorkspaceHost *>(m_navigator->currentPage()))
        host->showWorkspaceView(view);
}

void App::push(const QString &route, const std::any &argument) const
{
    // The page on show already, chosen again, stays as it is.
    if (!argument.has_value() && m_navigator->routeNames().value(m_navigator->depth() - 1) == route)
        return;
    m_navigator->pushNamed(route, argument);
}

std::optional<QString> App::workspaceProjectId() const
{
    // The shell is the first page of the sessions that have one, and stays below what is pushed.
    const QList<QWidget *> shown = m_navigator->findChildren<QWidget *>();
    for (QWidget *widget : shown)
        if (const auto *host = dynamic_cast<const WorkspaceHost *>(widget))
            return host->workspaceProjectId();
    return std::nullopt;
}

void App::applyTheme()
{
    applyMaterialTheme(*this);
}

} // namespace oz
