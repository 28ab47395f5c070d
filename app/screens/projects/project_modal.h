#pragma once
// The New Project dialog: a name, one customer (picked from the live company list or created on
// the spot after a question), a description, a due day and a colour. Creating sends the project
// through the project holder and stamps the organization; the project then arrives with the
// server's realtime event. A failure says so and keeps every input for another try. Closing the
// dialog while the request runs lets the request finish.
#include "components/screen_theme.h"
#include "screens/projects/project_modal_rules.h"

#include <toolkit/async/future.h>
#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>
#include <QWidget>

#include <any>
#include <optional>

class QBoxLayout;
class QLabel;

namespace oz {

class DateField;
class ModalAutocompleteBase;
class ModalInput;
class ModalShell;
class ModalTextarea;
class RoleButton;

class ProjectModal final : public QWidget
{
    Q_OBJECT
public:
    ProjectModal(tk::Ref ref, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    // What the inputs hold now.
    [[nodiscard]] ProjectDraft draft() const;
    [[nodiscard]] bool isBusy() const { return m_busy; }
    [[nodiscard]] ModalShell *shell() const { return m_shell; }
    [[nodiscard]] ModalInput *nameInput() const { return m_name; }
    [[nodiscard]] ModalTextarea *descriptionInput() const { return m_description; }
    [[nodiscard]] DateField *dueDateField() const { return m_dueDate; }
    // The customer picker; none while "No Clients Available" stands in its place.
    [[nodiscard]] ModalAutocompleteBase *customerPicker() const { return m_picker; }
    [[nodiscard]] QLabel *noClientsLabel() const { return m_noClients; }
    // One chip per chosen customer.
    [[nodiscard]] QList<RoleButton *> chips() const;
    void chooseSwatch(int index);

    void submit();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // Narrower than this, the due day and the colours take a line each.
    static constexpr int kSideBySideWidth = 480;

    [[nodiscard]] QCoro::Task<> submitFlow(ProjectDraft draft);
    [[nodiscard]] QCoro::Task<std::optional<Company>> createCustomer(QString typed);
    void chooseCustomer(const Company &company);
    void removeCustomer();
    // The chips, and the picker (made anew when the number of chosen customers changes).
    void renderCustomers(bool rebuildPicker);
    void setBusy(bool busy);
    void close();

    tk::Ref m_ref;
    ScreenTheme m_theme;
    std::vector<Company> m_companies;
    std::vector<Company> m_customers;
    std::optional<QDate> m_due;
    int m_swatch = 0;
    bool m_busy = false;
    ModalInput *m_name;
    ModalTextarea *m_description;
    DateField *m_dueDate;
    QWidget *m_chipRow;
    QWidget *m_pickerSlot;
    QWidget *m_swatches;
    QBoxLayout *m_dueAndColour = nullptr;
    ModalAutocompleteBase *m_picker = nullptr;
    QLabel *m_noClients = nullptr;
    ModalShell *m_shell;
};

// Shows the dialog over the navigator `context` is shown in; completes when it has closed.
tk::Future<std::any> showProjectModal(const QWidget *context, tk::Ref ref);

} // namespace oz
