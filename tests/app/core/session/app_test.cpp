#include "app.h"

#include "constants.h"
#include "core/services/app_session.h"
#include "core/theme/app_theme.h"
#include "tests/support/fake_host.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

#include <toolkit/state/provider_container.h>

#include <QPushButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace oz::test {
namespace {

// Whatever the start route, a page with one button of each role.
QWidget *buttonsPage(const QString &, const std::any &)
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    auto *filled = new QPushButton(QStringLiteral("Sign in"));
    filled->setProperty("buttonRole", "filled");
    auto *outlined = new QPushButton(QStringLiteral("Cancel"));
    outlined->setProperty("buttonRole", "outlined");
    layout->addWidget(filled);
    layout->addWidget(outlined);
    return page;
}

TEST(App, AppliesTheLightOrTheDarkThemeAndFollowsTheMode)
{
    FakeHost host;
    waitForTask(AppTheme::setMode(ThemeMode::light));
    tk::ProviderContainer container;
    App::setRouteGenerator(&buttonsPage);
    App app(container);
    App::setRouteGenerator({});
    app.resize(320, 160);

    EXPECT_EQ(app.palette().color(QPalette::Window), QColor(0xFFF8FAFC));
    EXPECT_FALSE(snapshot(&app, QStringLiteral("app/light")).isEmpty());

    waitForTask(AppTheme::setMode(ThemeMode::dark));
    EXPECT_EQ(app.palette().color(QPalette::Window), QColor(0xFF0B1120));
    EXPECT_FALSE(snapshot(&app, QStringLiteral("app/dark")).isEmpty());
    waitForTask(AppTheme::setMode(ThemeMode::light));
}

TEST(App, BuildsItsNavigatorWithTheCurrentKeysOnTheStartRoute)
{
    FakeHost host;
    tk::ProviderContainer container;
    QStringList asked;
    App::setRouteGenerator([&asked](const QString &name, const std::any &) -> QWidget * {
        asked.append(name);
        return new QWidget;
    });
    App app(container);
    App::setRouteGenerator({});

    EXPECT_EQ(asked, QStringList{AppSession::initialRoute()});
    EXPECT_EQ(app.navigator().routeNames(), QStringList{AppSession::initialRoute()});
    EXPECT_EQ(kNavigatorKey.navigator(), &app.navigator());
    EXPECT_EQ(app.messengerKey(), kRootScaffoldMessengerKey);
}

} // namespace
} // namespace oz::test
