#include "app.h"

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

TEST(App, AppliesTheLightOrTheDarkThemeAndFollowsTheMode)
{
    FakeHost host;
    waitForTask(AppTheme::setMode(ThemeMode::light));
    tk::ProviderContainer container;
    App app(container);
    auto *layout = new QVBoxLayout(&app);
    auto *filled = new QPushButton(QStringLiteral("Sign in"));
    filled->setProperty("buttonRole", "filled");
    auto *outlined = new QPushButton(QStringLiteral("Cancel"));
    outlined->setProperty("buttonRole", "outlined");
    layout->addWidget(filled);
    layout->addWidget(outlined);
    app.resize(320, 160);

    EXPECT_EQ(app.palette().color(QPalette::Window), QColor(0xFFF8FAFC));
    EXPECT_FALSE(snapshot(&app, QStringLiteral("app/light")).isEmpty());

    waitForTask(AppTheme::setMode(ThemeMode::dark));
    EXPECT_EQ(app.palette().color(QPalette::Window), QColor(0xFF0B1120));
    EXPECT_FALSE(snapshot(&app, QStringLiteral("app/dark")).isEmpty());
    waitForTask(AppTheme::setMode(ThemeMode::light));
}

} // namespace
} // namespace oz::test
