#pragma once
// The dialog "Run report": the user composes a JournalReportSpec (which report, over which
// period, what to include, which columns, grouping and sort) and gets it back; it calls no
// server. Every control replaces the spec with a changed copy and redraws; the search text
// alone is held in its field until "Run report", which stores it trimmed.
#include "accounting/src/domain/journal_report.h"
#include "components/form_kit/modal_shell.h"
#include "components/role_button.h"

#include <toolkit/async/future.h>
#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>
#include <QStringList>

#include <QObject>
#include <QPointer>

#include <optional>

class QVBoxLayout;
class QWidget;

namespace oz::accounting {

class AcFieldButton;
class AcTextField;
class Lookups;

class JournalReportBuilder final : public QObject
{
    Q_OBJECT
public:
    JournalReportBuilder(tk::Ref ref, std::optional<JournalReportSpec> initial);
    ~JournalReportBuilder() override;

    [[nodiscard]] ModalShell *dialog() const { return m_dialog; }
    [[nodiscard]] const JournalReportSpec &spec() const { return m_spec; }
    [[nodiscard]] RoleButton *runButton() const { return m_run; }
    [[nodiscard]] AcTextField *searchField() const { return m_search; }
    [[nodiscard]] AcFieldButton *accountsField() const { return m_accounts; }

    void setSpec(const JournalReportSpec &spec);
    void pickKind(JournalReportKind kind);
    // Opens the account checklist on the chosen accounts; a returned set replaces them.
    QCoro::Task<> pickAccounts();

private:
    void render();
    [[nodiscard]] QWidget *kindColumn();
    [[nodiscard]] QWidget *optionsColumn();
    [[nodiscard]] QWidget *filterFields();
    [[nodiscard]] QString accountsText() const;
    [[nodiscard]] QWidget *layoutSection();
    void run();

    tk::Ref m_ref;
    JournalReportSpec m_spec;
    std::unique_ptr<Lookups> m_lookups;
    ModalShell *m_dialog = nullptr;
    RoleButton *m_run = nullptr;
    AcTextField *m_search = nullptr;
    AcFieldButton *m_accounts = nullptr;
    QStringList m_members;
    QVBoxLayout *m_bodySlot = nullptr;
    QPointer<QWidget> m_content;
};

// Opens the builder, prefilled with `initial` when given; completes with the chosen spec, or
// nothing when it was cancelled or dismissed.
[[nodiscard]] tk::Future<std::optional<JournalReportSpec>> showJournalReportBuilder(const QWidget *context,
                                                                                  std::optional<JournalReportSpec> initial = std::nullopt);

} // namespace oz::accounting
