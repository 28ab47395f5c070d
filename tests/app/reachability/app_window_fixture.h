#pragma once
// The application's root view at 1280 x 720 on the real route table, against a loopback server
// that answers what the homes and dashboards ask when they open (empty lists, where a test wants
// no more), with the realtime clients left unconnected. It clicks the menu bar's entries as a
// user does and reads what is shown.
#include "app.h"
#include "go_menu_bar.h"
#include "tests/app/core/testing/transport_fixture.h"

#include <toolkit/navigation/navigator.h>
#include <toolkit/state/provider_container.h>

#include <memory>

namespace oz::test {

class AppWindowFixture
{
public:
    AppWindowFixture();
    ~AppWindowFixture();

    // Builds the root view on the start route; `start` overrides it ("/home" for a user already
    // signed in by signIn).
    void open(const std::optional<QString> &start = std::nullopt);
    // The user of a sign-in that has happened: the current user, and the token stored.
    void signIn(const QString &role);

    // Opens the "Go" menu with a click on the bar and clicks its entry `label`; false when the
    // menu did not open or has no such entry, enabled.
    [[nodiscard]] bool clickGo(const QString &label) const;
    // Clicks the mouse's back button on the page on top, as a user leaves a pushed page.
    void clickBack() const;
    // Waits until the page on top, or the shell's workspace view, is named `objectName`.
    [[nodiscard]] bool waitForShown(const QString &objectName) const;
    [[nodiscard]] QString shownName() const;

    [[nodiscard]] tk::Navigator &navigator() const { return app->navigator(); }
    [[nodiscard]] GoMenuBar &menuBar() const { return *app->menuBar(); }
    // The entry of the Go menu that shows `label`, or none.
    [[nodiscard]] QAction *goEntry(const QString &label) const;

    TransportFixture transport;
    tk::ProviderContainer container;
    std::unique_ptr<App> app;
};

} // namespace oz::test
