#include "accounting/src/ui/shell/accounting_module.h"

#include "accounting/src/providers/accounting_scope.h"
#include "accounting/src/providers/settings_providers.h"
#include "accounting/src/providers/shell_providers.h"
#include "accounting/src/ui/kit/ac_async.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_routes.h"
#include "accounting/src/ui/kit/ac_scope.h"
#include "accounting/src/ui/shell/accounting_shell.h"
#include "accounting/src/ui/shell/section_pages.h"
#include "components/keep_toned.h"
#include "core/theme/css_colour.h"
#include "core/theme/theme_tokens.h"

#include <toolkit/state/provider_container.h>

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace oz::accounting {
namespace {

// The module opened last and not yet gone: where a scan relayed from a phone is handed.
QPointer<AccountingModule> &openModuleSlot()
{
    static QPointer<AccountingModule> slot;
    return slot;
}

QString moduleStyleSheet()
{
    return QStringLiteral("QToolTip { color: #FFFFFFFF; background-color: %1; border: none; border-radius: 6px;"
                          " padding: 4px 8px; font-size: 12px; }")
        .arg(cssColour(AcColors::sidebar()));
}

// Under a failed load of the settings, when nothing of the module can show: the two ways on.
QWidget *settingsFailureActions(std::function<void()> retry, std::function<void()> leave)
{
    auto *actions = new QWidget;
    actions->setObjectName(QStringLiteral("acModuleFailureActions"));
    auto *row = new QHBoxLayout(actions);
    row->setContentsMargins(0, 12, 0, 0);
    row->setSpacing(space::k8);
    auto *tryAgain = acButton(QStringLiteral("Try again"), ButtonRole::primary, std::move(retry));
    tryAgain->setObjectName(QStringLiteral("acModuleRetry"));
    auto *back = acButton(QStringLiteral("Back to workspace"), ButtonRole::secondary, std::move(leave));
    back->setObjectName(QStringLiteral("acModuleBack"));
    row->addWidget(tryAgain);
    row->addWidget(back);
    return actions;
}

} // namespace

AccountingModule::AccountingModule(AccountingSession session, std::optional<BillScan> pendingScan, QWidget *parent)
    : QWidget(parent)
    , m_session(std::move(session))
    , m_container(std::make_unique<tk::ProviderContainer>(std::vector{
          sessionProvider.overrideWithValue(m_session),
          acLinksProvider.overrideWithValue(sectionLinks()),
          pendingScanProvider.overrideWith([pendingScan](tk::Ref) { return std::make_unique<PendingScanNotifier>(pendingScan); })}))
    , m_root(new AcAsync)
{
    setObjectName(QStringLiteral("accountingModule"));
    // The desktop layout's least width never holds the window wide: narrower than the phone
    // width, the shell turns to its phone layout, which fits.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    openModuleSlot() = this;
    // Dialogs opened from below build their content in this container.
    setAcScope(this, m_container->ref());
    keepStyleSheet(this, &moduleStyleSheet);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_root);
    m_root->setErrorActions(settingsFailureActions([this] { m_container->invalidate(settingsProvider); },
                                                   [this] { leaveAcModule(this); }));
    m_container->ref().watch(settingsProvider, this, [this](const tk::AsyncValue<BookSettings> &settings) { render(settings); });
}

AccountingModule::~AccountingModule()
{
    if (openModuleSlot() == this)
        openModuleSlot() = nullptr;
    // The views go before the container whose providers they watch; the container then closes
    // the books and their socket.
    delete m_root;
    m_container.reset();
}

bool AccountingModule::reviewInOpenModule(const QString &organizationId, const BillScan &scan)
{
    AccountingModule *module = openModuleSlot();
    if (!module || module->m_session.organizationId != organizationId)
        return false;
    module->m_container->notifier(pendingScanProvider).set(scan);
    return true;
}

void AccountingModule::render(const tk::AsyncValue<BookSettings> &settings)
{
    m_root->render(settings, [this](const BookSettings &value) { return pageFor(value); });
}

QWidget *AccountingModule::pageFor(const BookSettings &settings)
{
    if (settings.setupComplete) {
        if (!m_shell)
            m_shell = new AccountingShell(m_container->ref(), moduleShellOpeners(m_container->ref()));
        return m_shell;
    }
    if (!m_setup)
        m_setup = setupPage(m_container->ref());
    return m_setup;
}

void AccountingModule::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), AcColors::slate50());
}

} // namespace oz::accounting
