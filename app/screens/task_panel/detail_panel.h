#pragma once
// The task detail panel: one production task with its toolbar, header, tabs (Overview, Files
// and, for users who may price quotes or record materials, Costing) and their sections. Its
// hosts (the admin shell's side panel, the inbox, the phone task page) hand it the task and
// what closing and changes mean to them; it follows the task's copies in the default cache and
// the un-paged holder, so a change saved anywhere shows, and saves the name, date, priority and
// billing the user changes, each with its toast on failure. It moves the task between stages
// from its action bar, its milestone track and its move-back menu, and starts its print job or
// moves it to another printer from the Overview's cards. Another task given to an
// open panel is shown in the same views: the tabs are kept, with their scroll positions.
#include "components/screen_theme.h"
#include "core/models/member.h"
#include "core/models/printer.h"
#include "core/models/project_row.h"
#include "core/models/task_attachment.h"
#include "core/models/task_row.h"
#include "core/models/user.h"
#include "notifiers/task_cache_notifier.h"
#include "screens/task_panel/attachments_section.h"
#include "screens/task_panel/panel_rules.h"
#include "screens/task_panel/print_specs_editor.h"

#include <toolkit/state/provider_subscription.h>
#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QStackedWidget;

namespace oz {

class ActionBar;
class CostingTab;
class FilesTab;
class OverviewTab;
class PanelDiscussion;
class PanelHeader;
class PanelTabs;
class PanelToolbar;
class StageBackMenu;
struct ActionBarFacts;

class DetailPanel final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kWidth = 450;

    struct Host {
        std::function<void()> onClose;       // removes the panel; also after the task was deleted
        std::function<void()> onTaskChanged; // after the panel moved the task's stage or print job
        bool showActionBar = true;           // the stage action bar at the foot
        std::function<void()> onReload;      // after each upload of the task's files
    };

    DetailPanel(tk::Ref ref, TaskRow task, Host host, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    // The task shown from now on: another copy of the same task, or another task.
    void setTask(TaskRow task);
    [[nodiscard]] const TaskRow &task() const { return m_task; }
    [[nodiscard]] const Host &host() const { return m_host; }
    [[nodiscard]] bool isCompact() const { return m_compact; }
    // The tab chosen in this panel; its bar shows Overview when this user has no such tab.
    [[nodiscard]] PanelTab chosenTab() const { return m_tab; }
    void selectTab(PanelTab tab);

    [[nodiscard]] PanelToolbar *toolbar() const { return m_toolbar; }
    [[nodiscard]] PanelHeader *header() const { return m_header; }
    [[nodiscard]] PanelTabs *tabs() const { return m_tabs; }
    [[nodiscard]] OverviewTab *overview() const { return m_overview; }
    [[nodiscard]] FilesTab *filesTab() const { return m_files; }
    [[nodiscard]] CostingTab *costing() const { return m_costing; }
    [[nodiscard]] ActionBar *actionBar() const { return m_actionBar; }
    // The discussion sheet over the panel and the Overview's preview of it.
    [[nodiscard]] PanelDiscussion *discussion() const { return m_discussion; }

    // The stage operations, which the action bar, the header's track and the move-back menu
    // call. A cancelled billing locks them all but the wrap-up of a print (a warning says so).
    // True, after the warning, when the task's billing is cancelled.
    bool stagingLocked();
    // Moves the task to its next stage, or to `newStage`, unless `mayAdvance` is false or a
    // stage change is in flight.
    void onAdvanceTask(bool mayAdvance, std::optional<TaskStatus> newStage = std::nullopt);
    void showStageBackMenu();
    void stageBackTo(TaskStatus status);
    // Finishes (printingCompleted) or stops (waitingPrinting) the print of a cancelled task.
    void wrapUpCancelledPrint(TaskStatus target);
    // Opens the print-job panel: a printer for the task waiting for printing, another for the
    // one printing. A cancelled billing locks it, as it locks the stages.
    void startPrintJob();
    // A stage change started here is in flight.
    [[nodiscard]] bool isAdvancing() const { return m_advancing; }
    // The task's files, spec sheets included, as loaded and changed here: every change is a new list.
    [[nodiscard]] const std::vector<TaskAttachment> &attachments() const { return m_attachments; }
    // Reloads the task's files; a failure keeps the list, and a reply for a task no longer shown is dropped.
    QCoro::Task<> loadAttachments();
    // Uploads the files one after another for the task shown now, each shown at once under a
    // temporary id and then as stored, or marked failed; a batch ends when the panel shows another task.
    QCoro::Task<> onUploadAttachments(QStringList paths, bool isSpecSheet = false, std::vector<PrintSpec> printSpecs = {});
    // Uploads the print spec editor's picked sheets like other files, each confirmed with the
    // specs read from it alone; once a sheet is stored, the editor takes the specs the server
    // made of it in place of its drafts.
    QCoro::Task<> onUploadSpecSheets(std::vector<SpecSheetUpload> sheets);
    // Takes the file off the list at once and deletes it on the server; a refusal brings it back.
    void onDeleteAttachment(const TaskAttachment &attachment);
    // Hands the file's web address to the system; any other address does nothing.
    void onOpenAttachment(const TaskAttachment &attachment);
    // How often the panel rendered, for the tests and the bench.
    [[nodiscard]] int renders() const { return m_renders; }

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void followTask();
    // A newer copy of the shown task from a holder or a save.
    void adopt(const TaskRow &copy);
    void render();
    void updateCompact();

    // The typed name to send, or none when it is no change or cannot be kept (the field then
    // shows the stored name again).
    [[nodiscard]] std::optional<QString> nameToSend(const QString &text);
    void onNameCommitted(const QString &text);
    // The way out's save of a name still in the field: true once it is saved.
    QCoro::Task<bool> saveTypedName();
    void onDatePicked(QDate day);
    void copyTaskId();
    // Sends a new name or date; a failure says so and puts the field back to what is stored.
    QCoro::Task<> saveEdit(TaskRow task, std::optional<QString> name, std::optional<DateTime> date);
    // The same, true once the server took it.
    QCoro::Task<bool> sendEdit(TaskRow task, std::optional<QString> name, std::optional<DateTime> date);
    // Sends a change of the print specs through the task cache; failures go to the editor.
    QCoro::Task<> savePrintSpecs(TaskRow task, PrintSpecsChange change);
    QCoro::Task<> savePriority(TaskRow task, TaskPriority priority);
    QCoro::Task<> saveBilling(TaskRow task, BillingStatus status);
    [[nodiscard]] TaskRow storedCopy() const;

    [[nodiscard]] AttachmentsSection::Actions filesTabActions();
    void showAttachments(std::vector<TaskAttachment> attachments);
    // The same, false when the server refused.
    QCoro::Task<bool> removeAttachment(TaskAttachment attachment);
    // Uploads one file of a batch for `taskId`: the stored file, or none when it failed; a file
    // that can no longer be read ends the batch.
    struct UploadOutcome {
        std::optional<TaskAttachment> stored;
        bool batchEnds = false;
    };
    QCoro::Task<UploadOutcome> uploadOne(int taskId, QString path, bool isSpecSheet, std::vector<PrintSpec> printSpecs);
    QCoro::Task<> takeStoredSheet(int taskId, int sheetId, TaskAttachment stored);
    [[nodiscard]] PrintSpecsEditor::SheetActions specSheetActions();
    // The task without a deleted sheet's specs, here and in the default cache.
    void showSpecs(std::vector<PrintSpec> kept);

    [[nodiscard]] ActionBarFacts actionBarFacts() const;
    QCoro::Task<> advance(TaskRow task, std::optional<TaskStatus> newStage);
    QCoro::Task<> progressTaskStage(TaskRow task, std::optional<TaskStatus> target);
    QCoro::Task<> moveBack(TaskRow task, TaskStatus status);
    QCoro::Task<> wrapUp(TaskRow task, TaskStatus target);
    QCoro::Task<> runPrintJob(TaskRow task);
    [[nodiscard]] bool maySchedulePrint() const;
    // Shows the stage the server accepted on the held copies and in this panel.
    void showMovedStage(int taskId, TaskStatus status);

    tk::Ref m_ref;
    TaskRow m_task;
    Host m_host;
    ScreenTheme m_theme;
    PanelToolbar *m_toolbar;
    PanelHeader *m_header;
    PanelTabs *m_tabs;
    QStackedWidget *m_stack;
    OverviewTab *m_overview;
    FilesTab *m_files;
    CostingTab *m_costing;
    ActionBar *m_actionBar;
    PanelDiscussion *m_discussion = nullptr;
    QPointer<StageBackMenu> m_backMenu;
    PanelTab m_tab;
    bool m_advancing = false;
    bool m_backMenuClosed = false;
    bool m_compact = false;
    int m_renders = 0;
    std::optional<User> m_user;
    std::vector<ProjectRow> m_projects;
    std::vector<Member> m_members;
    std::vector<TaskAttachment> m_attachments;
    int m_nextTempId = -1;
    TaskCacheNotifier::Follow m_follow;
    tk::ProviderSubscription m_cacheCopy;
    tk::ProviderSubscription m_heldCopy;
};

} // namespace oz
