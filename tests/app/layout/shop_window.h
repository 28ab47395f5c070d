#pragma once
// The application's root view on the real route table, against a loopback server that answers
// with a shop's worth of data: projects and members with long names, tasks in every billing
// state with long names and amounts, printers and materials. The realtime clients stay
// unconnected, and the clock stands on a weekday morning. It opens a route as the signed-in role would find it and lets it settle.
#include "app.h"
#include "tests/app/core/testing/transport_fixture.h"

#include <toolkit/async/fake_clock.h>
#include <toolkit/state/provider_container.h>

#include <any>
#include <memory>
#include <optional>

namespace oz::test {

class ShopWindow
{
public:
    ShopWindow();
    ~ShopWindow();

    // Signs `role` in (nobody, for an empty role) and opens the root view on `route`.
    void open(const QString &role, const QString &route, const std::any &argument);
    // The window at `width` x its height, in the light or dark look, once loads, layouts and
    // animations have settled.
    void show(int width, bool dark);

    // The width the window was last asked to take.
    [[nodiscard]] int askedWidth() const { return m_askedWidth; }

    // The height the program gives the window: the pages' 720 and the menu bar, when it shows.
    [[nodiscard]] int windowHeight() const;

    // A weekday morning, so that the greeting and the date read the same on every run.
    tk::FakeClock clock{QDateTime(QDate(2026, 12, 16), QTime(10, 0))};
    TransportFixture transport;
    tk::ProviderContainer container;
    std::unique_ptr<App> app;

private:
    int m_askedWidth = 1280;
};

} // namespace oz::test
