#include "screens/shell/accounting_module_opener.h"

#include "components/screen_placeholder.h"
#include "providers/accounting_session_lookup.h"

#include <toolkit/navigation/navigator.h>

#include <QPointer>
#include <QVBoxLayout>

namespace oz {

QCoro::Task<> openAccountingModule(QWidget *context, tk::Ref ref)
{
    const QPointer<QWidget> alive(context);
    const std::optional<accounting::AccountingSession> session = co_await accountingSessionFor(std::move(ref));
    if (!session || !alive)
        co_return;
    if (tk::Navigator *navigator = tk::Navigator::of(alive))
        navigator->push(new AccountingModulePlaceholder(*session), AccountingModulePlaceholder::kRouteName);
}

AccountingModulePlaceholder::AccountingModulePlaceholder(accounting::AccountingSession session, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_session(std::move(session))
{
    setObjectName(QStringLiteral("accountingModule"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new ScreenPlaceholder(QStringLiteral("Accounting"), std::move(theme)));
}

} // namespace oz
