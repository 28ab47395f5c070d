/*
 * Sets the page factory before the start-up steps run, because App copies the factory into its
 * navigator when built.
 */
#include "app_start.h"

#include "app.h"
#include "core/app_routes/app_routes.h"
#include "start_up.h"

namespace oz {
namespace {

QWidget *buildApp(tk::ProviderContainer &container)
{
    return new App(container);
}

} // namespace

QCoro::Task<> startApp(tk::EngineView *view, QString assets)
{
    App::setPageFactory(&AppRoutes::onGenerateRoute);
    co_await startUp(view, std::move(assets), buildApp);
}

} // namespace oz
