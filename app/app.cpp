#include "app.h"

#include "components/app_toast.h"
#include "components/theme_cross_fade.h"
#include "core/services/app_session.h"
#include "core/theme/app_theme.h"
#include "core/theme/platform_brightness_observer.h"
#include "providers/root_key_providers.h"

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
    connect(&AppTheme::notifier(), &AppTheme::modeChanged, this, &App::applyTheme);
    // Only the dark flag changes the look; the picture of the old one is taken before it flips.
    connect(&AppTheme::notifier(), &AppTheme::darkAboutToChange, crossFade, &ThemeCrossFade::start);
    connect(&AppTheme::notifier(), &AppTheme::darkChanged, this, &App::applyTheme);
}

MaterialTheme App::lightTheme()
{
    return {
        .dark = false,
        .scaffoldBackground = QColor(0xFFF8FAFC),
        .canvas = QColor(Qt::white),
        .card = QColor(Qt::white),
        .divider = QColor(0xFFF0F2FE),
        .primary = QColor(0xFF2563EB),
        .onPrimary = QColor(Qt::white),
        .secondary = QColor(0xFF00BCD4),
        .onSecondary = QColor(Qt::black),
        .error = QColor(0xFFF44336),
        .onError = QColor(Qt::white),
        .surface = QColor(Qt::white),
        .onSurface = QColor(Qt::black),
        .background = QColor(0xFFFAFAFA),
        .onBackground = QColor(Qt::black),
        .appBarBackground = QColor(Qt::white),
        .appBarSurfaceTint = QColor(Qt::white),
        .textButton = {.foreground = QColor(0xFF2563EB)},
        .outlinedButton = {.foreground = QColor(0xFF616161),
                           .fontSize = 17,
                           .fontWeight = 700,
                           .padding = QMargins(18, 18, 18, 18),
                           .cornerRadius = 8},
        .filledButton = {.foreground = QColor(Qt::white),
                         .background = QColor(0xFF2563EB),
                         .fontSize = 14,
                         .fontWeight = 700,
                         .padding = QMargins(12, 6, 12, 6),
                         .cornerRadius = 8},
    };
}

void App::setPageFactory(PageFactory factory)
{
    pageFactory() = factory ? std::move(factory) : &noPage;
}

void App::applyTheme()
{
    const MaterialTheme theme = AppTheme::isDark() ? AppTheme::darkMaterialTheme() : lightTheme();
    // The style sheet first: setting one makes the widget take back the palette it had before.
    setStyleSheet(theme.styleSheet());
    setPalette(theme.palette());
}

} // namespace oz
