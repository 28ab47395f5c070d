#pragma once
// A window in the root view's look with the application's root navigator on the real route table
// (pages built with the fixture's provider container), toasts bound to it,
// and the transport fixture's loopback server behind ApiClient::http(): what a test of a
// screen's flow from request to navigation stands on.
#include "tests/app/core/testing/transport_fixture.h"

#include <toolkit/navigation/navigator.h>
#include <toolkit/state/provider_container.h>

#include <QStringList>
#include <QWidget>

#include <chrono>
#include <vector>

namespace oz::test {

class ScreenFlowFixture
{
public:
    // `overrides` replace providers of the session's container (a realtime client, a feed).
    explicit ScreenFlowFixture(std::vector<tk::Override> overrides = {});
    ~ScreenFlowFixture();

    // Waits until the navigator holds exactly `names`; false when it does not in time.
    [[nodiscard]] bool waitForRoutes(const QStringList &names,
                                     std::chrono::milliseconds timeout = std::chrono::seconds(5)) const;
    // The text of the toast on screen, empty when there is none.
    [[nodiscard]] static QString toast();
    // The title of the placeholder page on top, empty when the top page is no placeholder.
    [[nodiscard]] QString placeholderTitle() const;

    TransportFixture transport;
    // The session's container: the pages are built with its Ref, and go before it.
    tk::ProviderContainer container;
    QWidget window;
    tk::Navigator *navigator;
};

} // namespace oz::test
