#pragma once
// Creates an accounting project or edits one: code (the next automatic one for a new project),
// name, customers, status, dates, budgets, an external reference and a description; and deletes
// the edited project at once, without a question. It sends what was typed as it stands and
// leaves the rules to the server, whose message a failure shows while everything typed stays.
// Save and Delete are busy while their request runs. An edit saves the whole list of customer
// links, so Save waits until the project's links have loaded, which the dialog starts from:
// saving sooner would take every customer off the project.
//
//   showProjectDialog(this, project);   // std::nullopt for a new project
#include "accounting/src/data/reply_values.h"
#include "accounting/src/data/schema/project.h"
#include "accounting/src/intents/project_intents.h"
#include "accounting/src/providers/lookups.h"
#include "components/form_kit/modal_shell.h"
#include "components/role_button.h"
#include "components/wrap_row.h"

#include <toolkit/state/async_value.h>
#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>
#include <QDate>
#include <QObject>
#include <QStringList>

#include <optional>

class QVBoxLayout;
class QWidget;

namespace oz::accounting {

class AcDateField;
class AcMoneyField;
class AcTextField;
template<class T>
class AcDropdown;
template<class T>
class AcPickerField;

class ProjectDialog final : public QObject
{
    Q_OBJECT
public:
    static constexpr int kWidth = 620;

    ProjectDialog(tk::Ref ref, std::optional<Project> project);

    [[nodiscard]] ModalShell *dialog() const { return m_dialog; }
    [[nodiscard]] AcTextField *codeField() const { return m_code; }
    [[nodiscard]] AcTextField *nameField() const { return m_name; }
    [[nodiscard]] AcPickerField<Contact> *customerPicker() const { return m_customerPicker; }
    // The chips of the chosen customers, in order.
    [[nodiscard]] QWidget *chips() const { return m_chips; }
    [[nodiscard]] AcDropdown<ProjectStatus> *statusDropdown() const { return m_statusDropdown; }
    [[nodiscard]] AcDateField *startField() const { return m_startField; }
    [[nodiscard]] AcDateField *endField() const { return m_endField; }
    [[nodiscard]] AcMoneyField *budgetRevenueField() const { return m_budgetRevenue; }
    [[nodiscard]] AcMoneyField *budgetCostField() const { return m_budgetCost; }
    [[nodiscard]] AcTextField *referenceField() const { return m_reference; }
    [[nodiscard]] AcTextField *descriptionField() const { return m_description; }
    // Null for a new project.
    [[nodiscard]] RoleButton *deleteButton() const { return m_delete; }
    [[nodiscard]] RoleButton *saveButton() const { return m_save; }
    [[nodiscard]] const QStringList &contactIds() const { return m_contactIds; }
    [[nodiscard]] ProjectInput input() const;

    void addCustomer(const QString &contactId);
    void removeCustomer(const QString &contactId);

private:
    void takeLinks(const tk::AsyncValue<TextListMap> &links);
    void showCustomers();
    void showSaveState();
    QCoro::Task<> save();
    QCoro::Task<> remove();

    tk::Ref m_ref;
    std::optional<Project> m_project;
    Lookups m_lookups;
    QStringList m_contactIds;
    // An edit's links have been taken (always true for a new project).
    bool m_linksTaken;
    ProjectStatus m_status;
    std::optional<QDate> m_start;
    std::optional<QDate> m_end;
    bool m_busy = false;
    AcTextField *m_code = nullptr;
    AcTextField *m_name = nullptr;
    AcPickerField<Contact> *m_customerPicker = nullptr;
    QVBoxLayout *m_customerColumn = nullptr;
    QWidget *m_chips = nullptr;
    AcDropdown<ProjectStatus> *m_statusDropdown = nullptr;
    AcDateField *m_startField = nullptr;
    AcDateField *m_endField = nullptr;
    AcMoneyField *m_budgetRevenue = nullptr;
    AcMoneyField *m_budgetCost = nullptr;
    AcTextField *m_reference = nullptr;
    AcTextField *m_description = nullptr;
    RoleButton *m_delete = nullptr;
    RoleButton *m_save = nullptr;
    ModalShell *m_dialog = nullptr;
};

void showProjectDialog(const QWidget *context, const std::optional<Project> &project);

} // namespace oz::accounting
