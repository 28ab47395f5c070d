#pragma once
// The production side's way into the accounting module: the push of the module's page with the
// session of the signed-in administrator (accountingSessionFor). Anyone else, a user without an
// organization or a missing token gets no session, and the opener then does nothing, without a
// message.
//
//   tk::launch(this, openAccountingModule(this, m_ref));
#include "accounting/src/session/accounting_session.h"
#include "components/screen_theme.h"

#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>
#include <QWidget>

namespace oz {

// Pushes the accounting module with the session on the navigator `context` is shown in; nothing
// when there is no session or `context` went meanwhile.
[[nodiscard]] QCoro::Task<> openAccountingModule(QWidget *context, tk::Ref ref);

// The accounting module's page while the module is being built: its placeholder, holding the
// session it was opened with.
class AccountingModulePlaceholder final : public QWidget
{
    Q_OBJECT
public:
    static inline const QString kRouteName = QStringLiteral("accountingModule");

    explicit AccountingModulePlaceholder(accounting::AccountingSession session, ScreenTheme theme = ScreenTheme::current(),
                                         QWidget *parent = nullptr);

    [[nodiscard]] const accounting::AccountingSession &session() const { return m_session; }

private:
    accounting::AccountingSession m_session;
};

} // namespace oz
