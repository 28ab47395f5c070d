#pragma once
// The form that creates one production task: its name, project, priority and date, the print
// specs to produce and, for users who price quotes, the sale product it is quoted as with that
// product's parameters and a quote heading. Submitting builds the task and creates it through
// the project holder. Wider than 700 points (the window) it is the desktop side panel, with
// its header, Escape to cancel and Control+Return or Command+Return to create; at 700 or less
// the phone-style page in the phone look. Both show the same sections over one state; the
// window crossing 700 moves them from one frame to the other.
//
// The host decides what done means (close the panel, pop the page): `onDone` runs on cancel
// (never while saving) and once after a successful creation, when the form keeps its saving
// look until the host removes it.
#include "components/screen_theme.h"
#include "core/models/project_row.h"
#include "enums/task_priority.h"

#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>
#include <QDate>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QScrollArea;
class QVariantAnimation;
class QVBoxLayout;

namespace oz {

class CreateTaskPhoneBar;
class DateField;
class FormPicker;
class NameField;
class NameInput;
class PrintSpecsSection;
class PropCell;
class QuoteFields;
class RoleButton;
class Task;

class DesignCreateTaskScreen final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kPhoneMaxWidth = 700;

    DesignCreateTaskScreen(tk::Ref ref, std::optional<QString> projectId, std::function<void()> onDone,
                           ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);
    ~DesignCreateTaskScreen() override;

    void submit();
    void cancel();

    [[nodiscard]] bool isPhone() const { return m_phone; }
    [[nodiscard]] bool isSaving() const { return m_saving; }
    [[nodiscard]] const ProjectRow &project() const { return m_project; }
    [[nodiscard]] TaskPriority priority() const { return m_priority; }
    [[nodiscard]] std::optional<QDate> date() const { return m_date; }
    // The phone bar's submit: offered before the first submit, then once the form is complete.
    [[nodiscard]] bool submitOffered() const;

    [[nodiscard]] FormPicker *projectPicker() const { return m_projectPicker; }
    [[nodiscard]] FormPicker *priorityPicker() const { return m_priorityPicker; }
    [[nodiscard]] DateField *dateField() const { return m_dateField; }
    [[nodiscard]] PrintSpecsSection *specs() const { return m_specs; }
    // Null until a user who prices quotes has been signed in while the form was open.
    [[nodiscard]] QuoteFields *quoteFields() const { return m_quote; }
    [[nodiscard]] RoleButton *createButton() const { return m_create; }
    [[nodiscard]] RoleButton *panelCancelButton() const { return m_panelCancel; }
    // The phone page's bar, null until the form was first shown at a phone's width.
    [[nodiscard]] CreateTaskPhoneBar *phoneBar() const { return m_phoneBar; }
    [[nodiscard]] QScrollArea *scrollArea() const { return m_scroll; }

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void buildSections();
    QWidget *buildPanelHeader();
    QWidget *buildPanelFooter();
    void followWindow();
    void applyLayout();
    void render();
    void chooseProject(const QString &projectId);
    void choosePriority(TaskPriority priority);
    void setDate(std::optional<QDate> day);
    void setCanQuote(bool canQuote);
    [[nodiscard]] bool nameOk() const;
    [[nodiscard]] bool formOk() const;
    [[nodiscard]] Task buildTask() const;
    QCoro::Task<> create(Task task);

    tk::Ref m_ref;
    std::function<void()> m_onDone;
    ScreenTheme m_theme;
    std::vector<ProjectRow> m_projects;
    ProjectRow m_project;
    TaskPriority m_priority = TaskPriority::normal;
    std::optional<QDate> m_date;
    bool m_attempted = false;
    bool m_saving = false;
    bool m_canQuote = false;
    bool m_phone = false;
    bool m_laidOut = false;
    QWidget *m_window = nullptr;

    QWidget *m_panelHeader = nullptr;
    QWidget *m_panelFooter = nullptr;
    CreateTaskPhoneBar *m_phoneBar = nullptr;
    QVBoxLayout *m_frame = nullptr;
    QScrollArea *m_scroll = nullptr;
    QWidget *m_sections = nullptr;
    QVBoxLayout *m_sectionRows = nullptr;
    NameField *m_name = nullptr;
    FormPicker *m_projectPicker = nullptr;
    PropCell *m_projectCell = nullptr;
    FormPicker *m_priorityPicker = nullptr;
    DateField *m_dateField = nullptr;
    PrintSpecsSection *m_specs = nullptr;
    QuoteFields *m_quote = nullptr;
    RoleButton *m_panelCancel = nullptr;
    RoleButton *m_create = nullptr;
    QVariantAnimation *m_spin = nullptr;
};

} // namespace oz
