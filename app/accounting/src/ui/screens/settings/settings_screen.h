#pragma once
// The root page of the Settings section: the book settings under "Company & controls", with
// the quotation logo, the backup actions and the administrators' data links, and the audit
// trail under "Audit trail". The tab lasts as long as the page; the settings form lives as long
// as the page too, so a look at the audit trail keeps what was being typed, while the audit
// trail starts afresh, with an empty search, each time its tab is chosen.
#include "accounting/src/domain/book_settings.h"
#include "accounting/src/ui/kit/ac_pivot_tabs.h"

#include <toolkit/state/async_value.h>
#include <toolkit/state/ref.h>

#include <QPointer>
#include <QWidget>

namespace oz::accounting {

class AcAsync;
class AuditLog;
class BookSettingsForm;

enum class SettingsTab { general, audit };

class SettingsScreen final : public QWidget
{
    Q_OBJECT
public:
    explicit SettingsScreen(tk::Ref ref, QWidget *parent = nullptr);

    [[nodiscard]] SettingsTab tab() const { return m_tab; }
    void setTab(SettingsTab tab);

    [[nodiscard]] AcPivotTabs<SettingsTab> *tabs() const { return m_tabs; }
    // The frame of the settings while they load, fail or show.
    [[nodiscard]] AcAsync *general() const { return m_general; }

private:
    void showSettings(const tk::AsyncValue<BookSettings> &settings);

    tk::Ref m_ref;
    SettingsTab m_tab = SettingsTab::general;
    AcPivotTabs<SettingsTab> *m_tabs;
    QWidget *m_body;
    AcAsync *m_general;
    QPointer<BookSettingsForm> m_form;
    QPointer<AuditLog> m_audit;
};

} // namespace oz::accounting
