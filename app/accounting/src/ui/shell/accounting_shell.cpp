#include "accounting/src/ui/shell/accounting_shell.h"

#include "accounting/src/providers/accounting_scope.h"
#include "accounting/src/providers/settings_providers.h"
#include "accounting/src/providers/shell_providers.h"
#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_day_format.h"
#include "accounting/src/ui/kit/ac_phone.h"
#include "accounting/src/ui/kit/ac_routes.h"
#include "accounting/src/ui/kit/ac_section_scope.h"
#include "accounting/src/ui/kit/go_to_section.h"
#include "accounting/src/ui/shell/ac_phone_shell.h"
#include "accounting/src/ui/shell/command_palette.h"
#include "accounting/src/ui/shell/create_menu.h"
#include "accounting/src/ui/shell/global_bar.h"
#include "accounting/src/ui/shell/nav_pane.h"
#include "accounting/src/ui/shell/section_pages.h"
#include "accounting/src/ui/shell/status_bar.h"

#include <toolkit/navigation/navigator.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QShortcut>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>

namespace oz::accounting {
namespace {

// Section stacks are given built pages only; no route has a name.
QWidget *noNamedRoutes(const QString &, const std::any &)
{
    return nullptr;
}

} // namespace

ShellOpeners moduleShellOpeners(tk::Ref ref)
{
    auto menu = std::make_shared<CreateMenu>(ref);
    return {.commandPalette = [ref](QWidget *context) { showCommandPalette(context, ref); },
            .createMenu = [menu](QWidget *anchor) { menu->toggle(anchor); }};
}

AccountingShell::AccountingShell(tk::Ref ref, ShellOpeners openers, QWidget *parent)
    : QWidget(parent), m_ref(std::move(ref)), m_openers(std::move(openers)), m_layouts(new QStackedLayout(this))
{
    setObjectName(QStringLiteral("accountingShell"));
    m_userName = m_ref.read(sessionProvider).userName; // the module's session, fixed for its life
    m_desktop = desktopFrame();
    setFocusPolicy(Qt::StrongFocus);
    m_layouts->addWidget(m_desktop);

    // The palette's keys, wherever the focus is in the shell; Command on a Mac, and Control too.
    for (const QKeySequence &keys : {QKeySequence(Qt::CTRL | Qt::Key_K), QKeySequence(Qt::META | Qt::Key_K)}) {
#ifndef Q_OS_MACOS
        if (keys == QKeySequence(Qt::META | Qt::Key_K))
            continue;
#endif
        auto *shortcut = new QShortcut(keys, this);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, [this] {
            if (!isPhoneLayout())
                openPalette();
        });
    }

    m_ref.listen(sectionProvider, this, [this](const AcSection &, const AcSection &next) {
        if (!isPhoneLayout())
            showSection(next);
    });
    showSection(m_ref.read(sectionProvider));
    m_ref.watch(settingsProvider, this, [this](const tk::AsyncValue<BookSettings> &settings) { render(settings); });
    m_ref.listen(settingsProvider, this,
                 [this](const tk::AsyncValue<BookSettings> &, const tk::AsyncValue<BookSettings> &next) { followDayFormat(next); },
                 {.fireImmediately = true});
    m_ref.listen(pendingScanProvider, this, [this](const std::optional<BillScan> &, const std::optional<BillScan> &next) {
        if (next)
            openPendingScan();
    });
    m_watch = new AcPhoneWatch(this, [this](bool phone) { arrange(phone); });
    // A scan the module was opened with waits for the shell's first turn.
    QTimer::singleShot(0, this, &AccountingShell::openPendingScan);
}

QWidget *AccountingShell::desktopFrame()
{
    auto *frame = new QWidget;
    m_navPane = new NavPane(m_ref, [this] { leaveModule(); });
    m_globalBar = new GlobalBar([this] { openPalette(); }, [this](QWidget *anchor) {
        if (m_openers.createMenu)
            m_openers.createMenu(anchor);
    });
    m_statusBar = new StatusBar;
    m_sectionArea = new QWidget;
    m_sectionArea->setObjectName(QStringLiteral("acSectionArea"));
    auto *area = new QVBoxLayout(m_sectionArea);
    area->setContentsMargins(0, 0, 0, 0);
    auto *main = new QVBoxLayout;
    main->setSpacing(0);
    main->addWidget(m_globalBar);
    main->addWidget(m_sectionArea, 1);
    main->addWidget(m_statusBar);
    auto *row = new QHBoxLayout(frame);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(m_navPane);
    row->addLayout(main, 1);
    return frame;
}

bool AccountingShell::isPhoneLayout() const
{
    return m_phoneLayout;
}

void AccountingShell::arrange(bool phone)
{
    const bool widened = m_phoneLayout && !phone;
    m_phoneLayout = phone;
    if (phone && !m_phoneShell) {
        m_phoneShell = new AcPhoneShell(m_ref, {.leave = [this] { leaveModule(); }, .search = [this](QWidget *context) {
                                                    if (m_openers.commandPalette)
                                                        m_openers.commandPalette(context);
                                                }});
        m_layouts->addWidget(m_phoneShell);
    }
    // The frame not on show asks for no room: a desktop frame's least width would keep the
    // window from narrowing to a phone's.
    m_desktop->setSizePolicy(phone ? QSizePolicy::Ignored : QSizePolicy::Preferred, phone ? QSizePolicy::Ignored : QSizePolicy::Preferred);
    m_layouts->setCurrentWidget(phone ? static_cast<QWidget *>(m_phoneShell) : m_desktop);
    // The phone stack and its pages go as the window widens, so section changes come here again.
    if (!phone)
        delete m_phoneShell.data();
    // The desktop frame's stack is built only while it shows; it starts again at the root.
    if (widened)
        showSection(m_ref.read(sectionProvider));
    // While the shell is being made its first turn does it, once the shell is in its window.
    if (m_watch)
        openPendingScan();
}

void AccountingShell::showSection(AcSection section)
{
    // The section left takes its pages with it; the new one starts at its root.
    delete m_stack.data();
    auto *stack = new tk::Navigator(acSectionKey(section), &noNamedRoutes);
    stack->setObjectName(QStringLiteral("acSectionStack"));
    setAcSectionScope(stack, sectionLabel(section));
    m_sectionArea->layout()->addWidget(stack);
    stack->push(acPageRoute(sectionRootPage(m_ref, section)));
    m_stack = stack;
}

void AccountingShell::render(const tk::AsyncValue<BookSettings> &settings)
{
    const BookSettings *value = settings.value();
    GlobalBarInputs inputs{.userName = m_userName};
    if (value) {
        inputs.companyName = value->companyName;
        inputs.fiscalYear = value->currentFiscalYear();
        inputs.lockDate = value->lockDate;
    }
    m_globalBar->render(inputs);
    m_statusBar->render(value ? std::optional(*value) : std::nullopt);
}

void AccountingShell::followDayFormat(const tk::AsyncValue<BookSettings> &settings)
{
    // Only a change from one format to another: a first load writes every date in its format.
    const BookSettings *value = settings.value();
    if (!value)
        return;
    const bool changed = m_dayFormat && *m_dayFormat != value->dateFormat;
    m_dayFormat = value->dateFormat;
    if (changed)
        redrawDayFormatted(this);
}

void AccountingShell::openPendingScan()
{
    const std::optional<BillScan> scan = m_ref.read(pendingScanProvider);
    if (!scan)
        return;
    if (isPhoneLayout()) {
        // The phone stack takes the section and the bill at once.
        goToSection(m_ref, AcSection::purchases, scannedBillEditor(m_ref, *scan));
        m_ref.notifier(pendingScanProvider).set(std::nullopt);
        return;
    }
    if (m_ref.read(sectionProvider) != AcSection::purchases)
        goToSection(m_ref, AcSection::purchases); // the stack is built as the section changes
    if (!m_stack)
        return;
    m_stack->push(acPageRoute(scannedBillEditor(m_ref, *scan)));
    // Cleared only once the bill is open, so a scan is never lost on the way.
    m_ref.notifier(pendingScanProvider).set(std::nullopt);
}

void AccountingShell::openPalette()
{
    if (m_openers.commandPalette)
        m_openers.commandPalette(this);
}

void AccountingShell::leaveModule()
{
    leaveAcModule(this);
}

void AccountingShell::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The shortcuts work as soon as the shell shows.
    if (!isAncestorOf(QApplication::focusWidget()))
        setFocus(Qt::OtherFocusReason);
}

} // namespace oz::accounting
