#include "app.h"

#include "components/theme_cross_fade.h"
#include "components/toast/app_toast.h"
#include "components/window_close_guard.h"
#include "core/app_routes/root_key_providers.h"
#include "core/services/app_session.h"
#include "core/theme/app_theme.h"
#include "core/theme/material_themes.h"
#include "core/theme/platform_brightness_observer.h"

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
      m_navigator(new tk::Navigator(container.read(navigatorKeyProvider), routesFor(container.ref()), this))
{
    setObjectName(QStringLiteral("App"));
    // Toasts go to this session's root navigator; once it is gone they are dropped until the
    // next session's App binds its own.
    AppToast::init(container.read(navigatorKeyProvider));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_navigator);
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

void App::applyTheme()
{
    applyMaterialTheme(*this);
}

} // namespace oz
