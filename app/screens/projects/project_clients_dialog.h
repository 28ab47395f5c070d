#pragma once
// The customers dialog of one project ("Client"): the live company list's customers, and the
// project's current clients whatever their kind, as radio rows sorted by name, with a search
// over them. "Save" sets the chosen company as the project's client on the server; a failure
// shows a line under the list and keeps the choice.
#include "components/screen_theme.h"
#include "core/models/company.h"
#include "core/models/project_row.h"
#include "screens/projects/dialog_card.h"

#include <toolkit/async/future.h>
#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>

#include <any>
#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QListView;
class QStackedWidget;

namespace oz {

class RoleButton;
class ClientChoiceModel;

// The companies offered: those whose kind is not "supplier", then each current client missing
// from them, sorted by name in lower case.
[[nodiscard]] std::vector<Company> projectClientChoices(const std::vector<Company> &companies, const std::vector<Company> &clients);
// Those whose name holds the trimmed search, in any case; all for an empty search.
[[nodiscard]] std::vector<Company> matchingClientChoices(const std::vector<Company> &choices, const QString &search);

class ProjectClientsDialog final : public DialogCard
{
    Q_OBJECT
public:
    static constexpr int kContentWidth = 380;
    static constexpr int kContentHeight = 420;

    ProjectClientsDialog(tk::Ref ref, ProjectRow project, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    [[nodiscard]] const std::optional<QString> &selectedId() const { return m_selected; }
    [[nodiscard]] bool isSaving() const { return m_saving; }
    [[nodiscard]] QListView *list() const { return m_list; }
    [[nodiscard]] QLineEdit *searchField() const { return m_search; }
    [[nodiscard]] RoleButton *saveButton() const { return m_save; }
    [[nodiscard]] RoleButton *cancelButton() const { return m_cancel; }
    [[nodiscard]] QLabel *errorLine() const { return m_error; }
    // Chooses the company of that id, as a press on its row does.
    void choose(const QString &companyId);

protected:
    [[nodiscard]] bool isBusy() const override { return m_saving; }

private:
    void render();
    [[nodiscard]] QCoro::Task<> save();

    tk::Ref m_ref;
    ProjectRow m_project;
    std::vector<Company> m_choices;
    std::optional<QString> m_selected;
    bool m_saving = false;
    std::optional<QString> m_errorText;
    QLineEdit *m_search;
    ClientChoiceModel *m_model;
    QListView *m_list;
    QLabel *m_none;
    QStackedWidget *m_body;
    QLabel *m_error;
    RoleButton *m_cancel;
    RoleButton *m_save;
};

// Shows the customers dialog of `project` over the navigator `context` is shown in; completes
// when it has closed.
tk::Future<std::any> showProjectClientsDialog(const QWidget *context, tk::Ref ref, ProjectRow project);

} // namespace oz
