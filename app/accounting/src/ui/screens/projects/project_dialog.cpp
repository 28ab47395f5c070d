/*
 * Builds the form for one accounting project and turns its fields into a save or a delete request.
 * The constructor fills the fields from the project, or from defaults for a new one, and puts them
 * in a modal shell that then owns the ProjectDialog object. Status, dates and customers live in
 * members that the field callbacks update, while texts and budgets are read from their widgets
 * when input() runs. Customer changes are redrawn by showCustomers(), and showSaveState() derives
 * the buttons from m_linksTaken and m_busy. The coroutines save() and remove() close the dialog
 * only after success.
 */
#include "accounting/src/ui/screens/projects/project_dialog.h"

#include "accounting/src/data/dates.h"
#include "accounting/src/intents/project_intents.h"
#include "accounting/src/providers/directory_providers.h"
#include "accounting/src/providers/settings_providers.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_date_field.h"
#include "accounting/src/ui/kit/ac_dialog.h"
#include "accounting/src/ui/kit/ac_dropdown.h"
#include "accounting/src/ui/kit/ac_form_grid.h"
#include "accounting/src/ui/kit/ac_money_field.h"
#include "accounting/src/ui/kit/ac_picker_field.h"
#include "accounting/src/ui/kit/ac_text_field.h"
#include "accounting/src/ui/kit/run_guarded.h"
#include "accounting/src/ui/screens/projects/project_customer_chip.h"
#include "accounting/src/ui/screens/projects/project_figures.h"
#include "components/wrap_row.h"
#include "core/theme/theme_tokens.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>

#include <QVBoxLayout>

namespace oz::accounting {
namespace {

// A budget of 0 shows as an empty field. input() falls back to 0 for text that does not parse, so
// an untouched budget stays as it was.
QString projectBudgetText(const Money &money, qint64 minor)
{
    return minor != 0 ? money.editable(minor) : QString();
}

// Counts 0 as long as the list has no value. With 12 projects loaded, the suggested code is
// PRJ-013.
std::size_t projectsLoaded(const tk::AsyncValue<std::vector<Project>> &projects)
{
    return projects.value() ? projects.value()->size() : 0;
}

} // namespace

// The initialisers read m_project and not the moved-from parameter, which works because m_project
// is declared before the members derived from it. A new project starts as active, today and
// without an end; an edited project without a start date keeps none instead of getting today's.
ProjectDialog::ProjectDialog(tk::Ref ref, std::optional<Project> project)
    : m_ref(std::move(ref)), m_project(std::move(project)), m_lookups(m_ref, this, [this] { showCustomers(); }),
      m_linksTaken(!m_project), m_status(m_project ? m_project->status : ProjectStatus::active),
      m_start(m_project ? (m_project->startDate ? std::optional(m_project->startDate->date()) : std::nullopt) : std::optional(today())),
      m_end(m_project && m_project->endDate ? std::optional(m_project->endDate->date()) : std::nullopt)
{
    const Money money = m_ref.read(moneyProvider);
    const std::optional<Project> &p = m_project;
    // The project list is read once and not watched, so projects that arrive later do not change a
    // code the user may already have typed over.
    m_code = new AcTextField({.label = QStringLiteral("Code"),
                              .text = p ? p->code : nextProjectCode(projectsLoaded(m_ref.read(projectsProvider)))});
    m_code->setObjectName(QStringLiteral("projectCode"));
    m_name = new AcTextField({.label = QStringLiteral("Name"), .text = p ? p->name : QString(), .autofocus = !p});
    m_name->setObjectName(QStringLiteral("projectName"));

    // This picker only adds: a chosen contact goes to addCustomer(), and showCustomers() then
    // empties the picker again. The check skips a change to no contact.
    m_customerPicker = new AcPickerField<Contact>({.label = QStringLiteral("Customers"),
                                                   .labelOf = [](const Contact &contact) { return contact.name; },
                                                   .onChanged =
                                                       [this](const std::optional<Contact> &contact) {
                                                           if (contact)
                                                               addCustomer(contact->id);
                                                       }});
    m_customerPicker->setObjectName(QStringLiteral("projectCustomers"));
    // Picker and chips share one column so that together they fill a single place in the form
    // grid; showCustomers() appends the chips below the picker.
    auto *customers = new QWidget;
    m_customerColumn = new QVBoxLayout(customers);
    m_customerColumn->setContentsMargins(0, 0, 0, 0);
    m_customerColumn->setSpacing(space::k6);
    m_customerColumn->addWidget(m_customerPicker);

    std::vector<std::pair<ProjectStatus, QString>> statuses;
    for (const ProjectStatus status : enumValues<ProjectStatus>())
        statuses.emplace_back(status, QString(label(status)));
    m_statusDropdown = new AcDropdown<ProjectStatus>({.label = QStringLiteral("Status"),
                                                      .value = m_status,
                                                      .items = std::move(statuses),
                                                      .onChanged = [this](const ProjectStatus &status) {
                                                          // The member is what input() sends and setValue() is
                                                          // what the field displays, so both are updated. The
                                                          // date fields below follow the same pattern.
                                                          m_status = status;
                                                          m_statusDropdown->setValue(status);
                                                      }});
    m_statusDropdown->setObjectName(QStringLiteral("projectStatus"));
    m_startField = new AcDateField({.label = QStringLiteral("Start"), .value = m_start, .onChanged = [this](std::optional<QDate> day) {
                                        // A cleared date arrives as none and is sent as none.
                                        m_start = day;
                                        m_startField->setValue(day);
                                    }, .clearable = true});
    m_startField->setObjectName(QStringLiteral("projectStart"));
    m_endField = new AcDateField({.label = QStringLiteral("End"), .value = m_end, .onChanged = [this](std::optional<QDate> day) {
                                      m_end = day;
                                      m_endField->setValue(day);
                                  }, .clearable = true});
    m_endField->setObjectName(QStringLiteral("projectEnd"));
    m_budgetRevenue = new AcMoneyField(
        {.label = QStringLiteral("Budgeted revenue"), .text = p ? projectBudgetText(money, p->budgetRevenueMinor) : QString()}, money);
    m_budgetRevenue->setObjectName(QStringLiteral("projectBudgetRevenue"));
    m_budgetCost = new AcMoneyField({.label = QStringLiteral("Budgeted cost"), .text = p ? projectBudgetText(money, p->budgetCostMinor) : QString()},
                                    money);
    m_budgetCost->setObjectName(QStringLiteral("projectBudgetCost"));
    m_reference = new AcTextField({.label = QStringLiteral("External reference"),
                                   .text = p ? p->reference.value_or(QString()) : QString(),
                                   .help = QStringLiteral("Optional – e.g. the job number in your project tracker")});
    m_reference->setObjectName(QStringLiteral("projectReference"));
    m_description = new AcTextField(
        {.label = QStringLiteral("Description"), .text = p ? p->description.value_or(QString()) : QString(), .maxLines = 2});
    m_description->setObjectName(QStringLiteral("projectDescription"));

    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(space::k12);
    column->addWidget(new AcFormGrid(
        {m_code, m_name, customers, m_statusDropdown, m_startField, m_endField, m_budgetRevenue, m_budgetCost}, 2, 14));
    column->addWidget(m_reference);
    column->addWidget(m_description);

    std::vector<QWidget *> actions;
    if (m_project) {
        // Only an edit gets this button, so m_delete stays null for a new project and has to be
        // checked before use.
        m_delete = acButton(QStringLiteral("Delete"), ButtonRole::ghost, [this] {
            if (!m_busy)
                tk::launch(this, remove());
        });
        m_delete->setObjectName(QStringLiteral("projectDelete"));
        actions.push_back(m_delete);
    }
    // m_dialog is still null when this lambda is made; it is read through this when the button is
    // pressed, after acDialog() has set it.
    actions.push_back(acButton(QStringLiteral("Cancel"), ButtonRole::secondary, [this] { closeAcDialog(m_dialog); }));
    // Created without an action: showSaveState() supplies it at the end of the constructor and
    // after each change of state.
    m_save = acButton(QStringLiteral("Save"), ButtonRole::primary);
    m_save->setObjectName(QStringLiteral("projectSave"));
    actions.push_back(m_save);
    m_dialog = acDialog({.title = m_project ? QStringLiteral("Edit ") + m_project->code : QStringLiteral("New project"),
                             .body = body,
                             .actions = std::move(actions),
                             .width = kWidth});
    m_dialog->setObjectName(QStringLiteral("projectDialog"));
    // From here the shell owns this object and deletes it along with itself, so nobody else may
    // delete it.
    setParent(m_dialog);

    // input() parses the budgets with the current money settings, so the fields have to follow a
    // change of those settings while the dialog is open.
    m_ref.watch(moneyProvider, this, [this](const Money &next) {
        m_budgetRevenue->setMoney(next);
        m_budgetCost->setMoney(next);
    });
    // The watch catches links that arrive later, the read those that are already there. Whichever
    // delivers first wins, as m_linksTaken makes takeLinks() ignore the rest.
    if (!m_linksTaken) {
        m_ref.watch(projectContactsProvider, this, [this](const tk::AsyncValue<TextListMap> &links) { takeLinks(links); });
        takeLinks(m_ref.read(projectContactsProvider));
    }
    // Needed even though takeLinks() draws too: for a new project, or while the links are still
    // loading, nothing has been drawn yet.
    showCustomers();
    showSaveState();
}

// Picks the edited project's customer ids out of the links of all projects. It relies on m_project
// being set, which holds because m_linksTaken starts as true for a new project and the first check
// then returns.
void ProjectDialog::takeLinks(const tk::AsyncValue<TextListMap> &links)
{
    // Once only: later changes on the server never overwrite what the user chose here.
    if (m_linksTaken || !links.value())
        return;
    // Has to be set before showSaveState() below, which gives Save its action only once the links
    // are taken.
    m_linksTaken = true;
    m_contactIds = links.value()->value(m_project->id);
    showCustomers();
    showSaveState();
}

// A contact already chosen is ignored, so an id appears once at most in what is added here. The
// order of adding is the order of the chips and of the saved list.
void ProjectDialog::addCustomer(const QString &contactId)
{
    if (m_contactIds.contains(contactId))
        return;
    m_contactIds.append(contactId);
    showCustomers();
}

// Called from the cross of a chip, with a reference to the id held in that chip's own handler. The
// chip must therefore outlive this call, which the delayed deletion in showCustomers() ensures.
void ProjectDialog::removeCustomer(const QString &contactId)
{
    m_contactIds.removeAll(contactId);
    showCustomers();
}

// Redraws picker and chips from m_contactIds and the lookups, after each change of the selection
// and when the lookups report a change. With contacts A and B, supplier C and A chosen, the picker
// offers B and one chip shows A.
void ProjectDialog::showCustomers()
{
    std::vector<Contact> offered;
    for (const Contact &contact : m_lookups.contacts())
        if (contact.kind != ContactKind::supplier && !m_contactIds.contains(contact.id))
            offered.push_back(contact);
    m_customerPicker->setItems(std::move(offered));
    m_customerPicker->setValue(std::nullopt);
    m_customerPicker->setHint(m_contactIds.isEmpty() ? QStringLiteral("Select…") : QStringLiteral("Add another customer…"));

    if (m_chips) {
        // The pressed cross may be inside: the old chips go on the next turn.
        m_chips->hide();
        // Losing its parent takes the old strip out of m_customerColumn at once, so it leaves no
        // gap above the new one while it waits for deletion.
        m_chips->setParent(nullptr);
        m_chips->deleteLater();
        m_chips = nullptr;
    }
    // m_chips is null at this point, so chips() returns null when no customer is chosen.
    if (m_contactIds.isEmpty())
        return;
    const QHash<QString, Contact> contacts = m_lookups.contactMap();
    std::vector<QWidget *> chips;
    for (const QString &id : m_contactIds) {
        // An id without a loaded contact still gets a chip: it stays in the list that is saved,
        // and the user can see and remove it. Its name appears once the lookups report the
        // contact.
        const QString name = contacts.contains(id) ? contacts.value(id).name : QStringLiteral("Unknown");
        chips.push_back(new ProjectCustomerChip(name, [this, id] { removeCustomer(id); }));
    }
    m_chips = new WrapRow(std::move(chips), 6, Qt::AlignLeft);
    m_chips->setObjectName(QStringLiteral("projectCustomerChips"));
    m_customerColumn->addWidget(m_chips);
}

// Must be called after every change of m_linksTaken or m_busy, since the buttons do not follow
// those members by themselves.
void ProjectDialog::showSaveState()
{
    // A button without an action is disabled.
    m_save->setOnPressed(m_linksTaken ? std::function<void()>([this] {
        if (!m_busy)
            tk::launch(this, save());
    })
                                      : std::function<void()>());
    m_save->setBusy(m_busy);
    // Locks Delete while a save runs as well, so that the two requests cannot overlap.
    if (m_delete)
        m_delete->setEnabled(!m_busy);
}

// Takes a snapshot of the form; the id is none for a new project. A budget that does not parse
// becomes 0, which the project figures treat as having no budget.
ProjectInput ProjectDialog::input() const
{
    const Money money = m_ref.read(moneyProvider);
    return {.id = m_project ? std::optional(m_project->id) : std::nullopt,
            .code = m_code->text(),
            .name = m_name->text(),
            .contactIds = m_contactIds,
            .status = m_status,
            .startDate = m_start,
            .endDate = m_end,
            .budgetRevenueMinor = money.parse(m_budgetRevenue->text()).value_or(0),
            .budgetCostMinor = money.parse(m_budgetCost->text()).value_or(0),
            .description = m_description->text(),
            .reference = m_reference->text()};
}

// m_busy is set before the first suspension, so a second press of Save or Delete finds it set and
// starts nothing.
QCoro::Task<> ProjectDialog::save()
{
    m_busy = true;
    showSaveState();
    // input() is evaluated before the coroutine waits, so anything typed while the request runs is
    // not part of it.
    const std::optional<QString> saved =
        co_await tk::guarded(this, runGuarded(m_dialog, saveBooksProject(m_ref, input()), QStringLiteral("Project saved")));
    // The buttons are released before the result is looked at, which leaves the dialog usable for
    // another try when nothing was saved.
    m_busy = false;
    showSaveState();
    if (saved)
        closeAcDialog(m_dialog);
}

// Needs both m_project and m_delete, and is launched only by the Delete button, which exists only
// for an edit. Delete shows its own progress here, while showSaveState() makes Save busy and
// disables Delete.
QCoro::Task<> ProjectDialog::remove()
{
    m_busy = true;
    m_delete->setBusy(true);
    showSaveState();
    const bool deleted =
        co_await tk::guarded(this, runGuarded(m_dialog, deleteBooksProject(m_ref, m_project->id), QStringLiteral("Project deleted")));
    m_busy = false;
    m_delete->setBusy(false);
    showSaveState();
    if (deleted)
        closeAcDialog(m_dialog);
}

// The project is captured by copy, so the builder does not depend on the caller's reference. The
// bare new is not a leak: the constructor hands the object to the shell that dialog() returns.
void showProjectDialog(const QWidget *context, const std::optional<Project> &project)
{
    (void)showAcDialog(context, [project](tk::Ref ref) -> QWidget * { return (new ProjectDialog(std::move(ref), project))->dialog(); });
}

} // namespace oz::accounting
