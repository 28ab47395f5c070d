#pragma once
// The body of the task panel's "Print specifications" section: the editor's own working list
// of the task's print specs, one inline row each, "Add size manually", and the single-reference
// mode in which one shared reference applies to every spec. New specs are drafts with a
// temporary id until the server has created them: a draft is sent once it holds something worth
// saving, and takes the server's id when the task cache's marks carry it. Every change leaves
// through the one change handler (the panel sends it through the task cache); a failure says
// so in a toast and leaves the editor usable. The working list is taken from the task when the
// editor first shows it and again for another task only, so edits survive a newer copy.
//
// Above the rows, the task's spec sheets: picked images are read by the host's text
// recogniser, every size found that the editor does not hold yet becomes a draft row marked
// with its sheet, and the images are uploaded as spec sheets with the sizes read from each.
// Once a sheet is stored, its drafts give way to the specs the server made of it.
#include "components/screen_theme.h"
#include "core/models/print_spec.h"
#include "core/models/task_attachment.h"
#include "core/models/task_row.h"
#include "screens/task_panel/spec_sheet_rules.h"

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
class RefAutocompleteField;
class SingleReferenceToggle;
class SpecRowInline;
class SpecSheetStrip;
class TaskEditMarks;

// One change of a task's print specs, as the task cache sends it.
struct PrintSpecsChange {
    std::optional<std::vector<PrintSpec>> updatedPrintSpecs;
    bool singleReference = false;
    std::optional<int> deletePrintSpecId;
    std::optional<std::vector<PrintSpec>> newPrintSpecs;
};

// One picked sheet to upload: its file, the editor's temporary id for it, and the specs read
// from it that the editor kept.
struct SpecSheetUpload {
    QString path;
    int sheetId = 0;
    std::vector<PrintSpec> printSpecs;
};

class PrintSpecsEditor final : public QWidget
{
    Q_OBJECT
public:
    using ChangeHandler = std::function<QCoro::Task<>(PrintSpecsChange)>;
    struct SheetActions {
        // Uploads the sheets one after another, each with its own specs; ends when all have.
        std::function<QCoro::Task<>(std::vector<SpecSheetUpload>)> upload;
        // Deletes the sheet on the server: false when the server refused.
        std::function<QCoro::Task<bool>(TaskAttachment)> remove;
        // The task without the specs of a sheet being deleted, shown wherever the task is held.
        std::function<void(std::vector<PrintSpec> kept)> showSpecs;
        std::function<void(const TaskAttachment &)> preview;
        std::function<QCoro::Task<QByteArray>(QString url)> loadImage;
    };

    explicit PrintSpecsEditor(ChangeHandler onPrintSpecsChange, SheetActions sheetActions = {},
                              ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    // The task edited and the task cache's marks of specs being created and deleted, which the
    // editor settles: accepted deletions leave the list, drafts the server created take its id.
    // The task's files: the spec sheets among them show above the rows.
    void render(const TaskRow &task, std::shared_ptr<TaskEditMarks> marks, const std::vector<TaskAttachment> &attachments = {});

    // The sheet picked as `sheetId` is stored as `stored`: its drafts give way to the specs the
    // server holds for it (those of `serverSpecs` from that sheet), so later edits update them.
    void adoptStoredSheet(int sheetId, const TaskAttachment &stored, const std::vector<PrintSpec> &serverSpecs);
    // Opens the image picker, reads the sizes of the picked images and uploads them as sheets;
    // one pick at a time.
    void pickSpecSheets();
    [[nodiscard]] bool isPicking() const { return m_picking; }
    [[nodiscard]] SpecSheetStrip *specSheetStrip() const { return m_strip; }

    [[nodiscard]] std::vector<PrintSpec> specs() const;
    [[nodiscard]] bool isSingleReference() const { return m_singleReference; }
    [[nodiscard]] SingleReferenceToggle *singleReferenceToggle() const { return m_toggle; }
    [[nodiscard]] RefAutocompleteField *sharedReference() const { return m_sharedRef; }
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
    // The saved rows' edits not sent yet, which a way out would drop.
    [[nodiscard]] std::vector<PrintSpec> editedSpecs() const;
    // The way out's save of those edits: true once the server took them.
    [[nodiscard]] QCoro::Task<bool> saveEditedSpecs();
    // Sends without waiting; a failure is told in a toast.
    void sendInBackground(PrintSpecsChange change);
    [[nodiscard]] QCoro::Task<> send(PrintSpecsChange change);
    // The same, true once the change was taken.
    [[nodiscard]] QCoro::Task<bool> sent(PrintSpecsChange change);
    [[nodiscard]] QCoro::Task<> deleteSaved(int specId);

    [[nodiscard]] QCoro::Task<> pickAndRead();
    [[nodiscard]] QCoro::Task<std::vector<PrintSpec>> runOcr(QString path, int sheetId);
    void deleteSpecSheet(const TaskAttachment &sheet);
    [[nodiscard]] QCoro::Task<> deleteSheetOnServer(TaskAttachment sheet, std::vector<Entry> removed);
    [[nodiscard]] std::optional<SpecSheetDetails> sheetOf(const PrintSpec &spec) const;
    void setPicking(bool picking);

    ChangeHandler m_onChange;
    SheetActions m_sheetActions;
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
    std::vector<TaskAttachment> m_sheets;
    std::vector<SpecSheetDetails> m_sheetDetails;
    // Sheet ids (stored and temporary) with their file names.
    std::map<int, QString> m_sheetNames;
    int m_nextSheetId = -1;
    bool m_picking = false;
    SpecSheetStrip *m_strip;
    SingleReferenceToggle *m_toggle;
    QWidget *m_sharedRefLine;
    RefAutocompleteField *m_sharedRef;
    QLabel *m_refCaption;
    QVBoxLayout *m_rowsBox;
    QAbstractButton *m_addSize;
};

} // namespace oz
