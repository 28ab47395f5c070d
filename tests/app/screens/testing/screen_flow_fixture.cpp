/*
 * Builds the window, navigator and toasts that screen flow tests run on, and undoes the state
 * shared by the whole process afterwards. The navigator and the toasts use the same navigator key
 * from the container, and the pages get their providers from that container's Ref. The current
 * user and the toast manager outlive a fixture, so both are dealt with here.
 */
#include "components/toast/toast_manager.h"
#include "screen_flow_fixture.h"

#include "components/screen_placeholder.h"
#include "components/toast/app_toast.h"
#include "core/app_routes/app_routes.h"
#include "core/app_routes/root_key_providers.h"
#include "core/models/current_user.h"
#include "tests/app/core/testing/app_look.h"
#include "tests/support/wait_for.h"

#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

namespace oz::test {

ScreenFlowFixture::ScreenFlowFixture(std::vector<tk::Override> overrides) : container(std::move(overrides))
{
    // Starts signed out, whatever ran before. A test that needs a user must set one after this
    // constructor.
    CurrentUser::clear();
    navigator = new tk::Navigator(container.read(navigatorKeyProvider), AppRoutes::generatorFor(container.ref()), &window);
    AppToast::init(container.read(navigatorKeyProvider));
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(navigator);
    wearAppLook(window);
    window.resize(1280, 720);
    window.show();
}

ScreenFlowFixture::~ScreenFlowFixture()
{
    // The manager is a singleton, so a toast left showing would be seen by the next test's
    // toast().
    ToastManager::instance().dismiss();
    CurrentUser::clear();
}

bool ScreenFlowFixture::waitForRoutes(const QStringList &names, std::chrono::milliseconds timeout) const
{
    return oz::test::waitUntil([&] { return navigator->routeNames() == names; }, static_cast<int>(timeout.count()));
}

QString ScreenFlowFixture::toast()
{
    const std::optional<ToastData> &current = ToastManager::instance().current();
    return current ? current->message : QString();
}

QString ScreenFlowFixture::placeholderTitle() const
{
    // The cast fails for a real screen, which is how an empty title tells that the top page is no
    // placeholder.
    auto *placeholder = qobject_cast<ScreenPlaceholder *>(navigator->currentPage());
    if (!placeholder)
        return {};
    const auto *title = placeholder->findChild<QLabel *>(QStringLiteral("title"));
    return title ? title->text() : QString();
}

} // namespace oz::test
