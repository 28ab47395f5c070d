#pragma once
// The body of the task panel's "Print specifications" section: the editor's own working list
// of the task's print specs, one inline row each, "Add size manually", and the single-reference
// mode in which one shared reference applies to every spec. New specs are drafts with a
// temporary id until the server has created them: a draft is sent once it holds something worth
// saving, and takes the server's id when the task cache's marks carry it. Every change leaves
// through the one change handler (the panel sends it through the task cache); a failure says
// so in a toast and leaves the editor usable. The working list is taken from the task when the
// editor first shows it and again for another task only, so edits survive a newer copy.
#include "components/screen_theme.h"
#include "core/models/print_spec.h"
#include "core/models/task_row.h"

#include <QCoro/QCoroTask>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class QAbstractButton;
class QLabel;
class QVBoxLayout;

namespace oz {

class GhostTextField;
class SingleReferenceToggle;
class SpecRowInline;
class TaskEditMarks;

// One change of a task's print specs, as the task cache sends it.
struct PrintSpecsChange {
    std::optional<std::vector<PrintSpec>> updatedPrintSpecs;
    bool singleReference = false;
    std::optional<int> deletePrintSpecId;
    std::optional<std::vector<PrintSpec>> newPrintSpecs;
};

class PrintSpecsEditor final : public QWidget
{
    Q_OBJECT
public:
    using ChangeHandler = std::function<QCoro::Task<>(PrintSpecsChange)>;

    explicit PrintSpecsEditor(ChangeHandler onPrintSpecsChange, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    // The task edited and the task cache's marks of specs being created and deleted, which the
    // editor settles: accepted deletions leave the list, drafts the server created take its id.
    void render(const TaskRow &task, std::shared_ptr<TaskEditMarks> marks);

    [[nodiscard]] std::vector<PrintSpec> specs() const;
    [[nodiscard]] bool isSingleReference() const { return m_singleReference; }
    [[nodiscard]] SingleReferenceToggle *singleReferenceToggle() const { return m_toggle; }
    [[nodiscard]] GhostTextField *sharedReferenceField() const { return m_sharedRef; }
    [[nodiscard]] bool showsSharedReference() const;
    [[nodiscard]] QAbstractButton *addSizeButton() const { return m_addSize; }
    // The rows in the list's order.
    [[nodiscard]] std::vector<SpecRowInline *> rows() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    struct Entry {
        PrintSpec spec;
        quint64 revision;
    };

    void initSpecs(const Task &task);
    void settleMarks();
    void rebuild();
    void placeRows();
    [[nodiscard]] Entry *entryOf(int specId);
    void replace(Entry &entry, PrintSpec spec);
    [[nodiscard]] QString firstReference() const;

    void addManually();
    void saveRow(int specId, const PrintSpec &workingCopy);
    void removeRow(int specId);
    void flipSingleReference();
    void commitSharedReference(const QString &reference);
    // Gives every spec `reference` and sends them; nothing when every spec has it already.
    void shareReference(const QString &reference);
    void sendDraft(Entry &entry);
    // Sends without waiting; a failure is told in a toast.
    void sendInBackground(PrintSpecsChange change);
    [[nodiscard]] QCoro::Task<> send(PrintSpecsChange change);
    [[nodiscard]] QCoro::Task<> deleteSaved(int specId);

    ChangeHandler m_onChange;
    ScreenTheme m_theme;
    std::optional<int> m_taskId;
    std::shared_ptr<TaskEditMarks> m_marks;
    std::vector<Entry> m_specs;
    bool m_singleReference = true;
    // The drafts sent for creation, by temporary id, as they were sent.
    std::map<int, PrintSpec> m_submitted;
    quint64 m_revisions = 0;
    std::map<int, SpecRowInline *> m_rows;
    // The first spec the shared reference field was last started from ("master_ref_" + its id).
    std::optional<std::optional<int>> m_sharedRefKey;
    SingleReferenceToggle *m_toggle;
    QWidget *m_sharedRefLine;
    GhostTextField *m_sharedRef;
    QLabel *m_refCaption;
    QVBoxLayout *m_rowsBox;
    QAbstractButton *m_addSize;
};

} // namespace oz
