/*
 * Waits for the accounting session, then pushes the module's route with it if the asking widget
 * still exists and has a navigator.
 */
#include "screens/shell/accounting_module_opener.h"

#include "core/app_routes/app_routes.h"
#include "core/args/accounting_module_args.h"
#include "providers/accounting_session_lookup.h"

#include <toolkit/navigation/navigator.h>

#include <QPointer>

namespace oz {

QCoro::Task<> openAccountingModule(QWidget *context, tk::Ref ref)
{
    // The widget can be destroyed during the wait below; the pointer then reads null.
    const QPointer<QWidget> alive(context);
    const std::optional<accounting::AccountingSession> session = co_await accountingSessionFor(std::move(ref));
    if (!session || !alive || !tk::Navigator::of(alive))
        co_return;
    AppRoutes::navigateTo(alive, routes::kAccounting, AccountingModuleArgs{.session = *session});
}

} // namespace oz
