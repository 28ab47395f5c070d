/*
 * Builds the settings page, a header and tab bar above a body that holds either the settings form
 * or the audit trail. Settings reach the form from settingsProvider through showSettings, which
 * has the AcAsync frame render the current state and creates or reloads the form once a record is
 * there. Tab presses go through setTab, which hides the frame but deletes and rebuilds the trail.
 */
#include "accounting/src/ui/screens/settings/settings_screen.h"

#include "accounting/src/providers/settings_providers.h"
#include "accounting/src/ui/kit/ac_async.h"
#include "accounting/src/ui/kit/ac_page_header.h"
#include "accounting/src/ui/kit/ac_page_layout.h"
#include "accounting/src/ui/kit/ac_phone.h"
#include "accounting/src/ui/screens/settings/audit_log.h"
#include "accounting/src/ui/screens/settings/book_settings_form.h"
#include "core/theme/theme_tokens.h"

#include <QVBoxLayout>

namespace oz::accounting {
namespace {

// On a phone the tab's content is this high inside the scrolling page.
constexpr int kSettingsBodyPhoneHeight = 660;

} // namespace

SettingsScreen::SettingsScreen(tk::Ref ref, QWidget *parent)
    : QWidget(parent), m_ref(std::move(ref)),
      m_tabs(new AcPivotTabs<SettingsTab>({{SettingsTab::general, QStringLiteral("Company & controls")},
                                           {SettingsTab::audit, QStringLiteral("Audit trail")}},
                                          [this](const SettingsTab &tab) { setTab(tab); })),
      m_body(new QWidget), m_general(new AcAsync)
{
    setObjectName(QStringLiteral("settingsScreen"));
    m_tabs->setObjectName(QStringLiteral("settingsTabs"));
    m_tabs->setSelected(m_tab);
    m_general->setObjectName(QStringLiteral("settingsGeneral"));
    auto *header = new AcPageHeader(
        {.title = QStringLiteral("Settings"), .subtitle = QStringLiteral("Company, tax registration, period controls, numbering and data")});
    header->setObjectName(QStringLiteral("settingsHeader"));
    auto *bodyColumn = new QVBoxLayout(m_body);
    bodyColumn->setContentsMargins(0, 0, 0, 0);
    bodyColumn->addWidget(m_general);

    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    column->setSpacing(0);
    // Page padding depends on whether the layout is a phone's, so the margins are set again from
    // this callback instead of once here.
    new AcPhoneWatch(this, [this, column](bool) { column->setContentsMargins(acPagePaddingOf(this)); });
    column->addWidget(header);
    column->addSpacing(space::k14);
    column->addWidget(m_tabs);
    column->addSpacing(space::k14);
    column->addWidget(acFill(m_body, kSettingsBodyPhoneHeight), 1);
    // A phone's page taller than its content leaves the room under the body, not in the header.
    column->addStretch(0);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(acScrollOnPhone(page));

    m_ref.watch(settingsProvider, this, [this](const tk::AsyncValue<BookSettings> &settings) { showSettings(settings); });
    // Shows the state the provider holds now, so the page need not wait for the next change to
    // fill its frame.
    showSettings(m_ref.read(settingsProvider));
}

void SettingsScreen::setTab(SettingsTab tab)
{
    // Pressing the tab already shown stops here; otherwise it would replace the audit trail and
    // lose its search.
    if (tab == m_tab)
        return;
    m_tab = tab;
    m_tabs->setSelected(tab);
    // The frame is only hidden, since deleting it would take the form and its unsaved texts along.
    m_general->setVisible(tab == SettingsTab::general);
    // The old trail goes at once: the pressed tab lies outside it, and nothing may find the old
    // trail beside the new one.
    delete m_audit;
    // On the way back to the general tab nothing is built, and m_audit, a QPointer, has become
    // null through the delete, so a later delete is harmless.
    if (tab == SettingsTab::audit) {
        m_audit = new AuditLog(m_ref);
        m_body->layout()->addWidget(m_audit);
    }
}

void SettingsScreen::showSettings(const tk::AsyncValue<BookSettings> &settings)
{
    // The form is made at the first loaded record and reused for later ones, with load() deciding
    // whether unsaved edits give way. As m_form is a QPointer, it turns null if the form is ever
    // destroyed, and the next record then builds a new one.
    m_general->render(settings, [this](const BookSettings &loaded) {
        if (m_form)
            m_form->load(loaded);
        else
            m_form = new BookSettingsForm(m_ref, loaded);
        return m_form.data();
    });
}

} // namespace oz::accounting
