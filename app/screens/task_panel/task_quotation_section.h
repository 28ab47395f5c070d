#pragma once
// The "Quotation" section of the task panel's Costing tab, for users who may price quotes: the
// catalog product the task is quoted as, its options, heading and the price the server works
// out piece by piece, and the form that chooses and saves them. A price run starts 450 ms after
// the last change (at once when the view opens, editing starts or ends); its pieces are priced
// one request after another, and only the newest run shows. The section keeps its own copy of
// the task, following the realtime changes of it; a save changes that copy only.
#include "components/screen_theme.h"
#include "core/models/quote_catalog.h"
#include "core/models/task_row.h"
#include "providers/auto_quote_provider.h"
#include "screens/task_panel/quotation_rules.h"

#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <chrono>
#include <map>
#include <memory>
#include <optional>

class QLineEdit;
class QVBoxLayout;

namespace tk {
class Timer;
}

namespace oz {

class MaterialsField;
class PillSwitch;
class QuotePriceBlock;
struct TaskChangeEvent;

class TaskQuotationSection final : public QWidget
{
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kPreviewDelay{450};

    TaskQuotationSection(tk::Ref ref, TaskRow task, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    // Another task replaces the copy and drops the drafts; a new copy of the same task only
    // prices again (unless editing); the copy held already changes nothing.
    void setTask(TaskRow task);

    [[nodiscard]] const Task &task() const { return *m_task; }
    [[nodiscard]] bool isEditing() const { return m_editing; }
    [[nodiscard]] bool isSaving() const { return m_saving; }
    // The last published run; none before the first and after the product was removed.
    [[nodiscard]] const std::optional<QuoteRun> &run() const { return m_run; }
    // Price runs still waiting for the server, the overtaken ones too.
    [[nodiscard]] int runsInFlight() const { return m_runsInFlight; }
    [[nodiscard]] const std::map<QString, QString> &draftOptions() const { return m_draftOptions; }
    [[nodiscard]] const std::optional<QString> &draftProductId() const { return m_draftProductId; }
    // The text field of a parameter code, null before one was made.
    [[nodiscard]] QLineEdit *paramField(const QString &code) const;
    [[nodiscard]] PillSwitch *areaSwitch() const { return m_areaSwitch; }
    [[nodiscard]] PillSwitch *reprintSwitch() const { return m_reprintSwitch; }

    // The form's product choice, as the picker answers it.
    void pickProduct(const QuoteProduct &product);

private:
    void render();
    void renderSummary(const QuoteCatalog &catalog);
    void renderEditor(const QuoteCatalog &catalog);
    [[nodiscard]] QWidget *optionGroups(const QuoteProduct &product);
    [[nodiscard]] QWidget *paramFields(const QuoteProduct &product);
    [[nodiscard]] QWidget *knownHeadings();
    [[nodiscard]] QWidget *editorButtons(const QuoteCatalog &catalog);
    void startEditing();
    void stopEditing();
    void removeProduct();
    void schedulePreview(bool immediate = false);
    [[nodiscard]] std::optional<double> draftArea() const;
    [[nodiscard]] tk::Json draftParams(const QuoteProduct *product) const;
    [[nodiscard]] std::optional<QuoteBlock> shownBlock(const QuoteCatalog &catalog) const;
    [[nodiscard]] const QuoteCatalog *catalog() const;
    [[nodiscard]] QString cardSheet() const;
    void renderHeadingPills();
    MaterialsField *fieldFor(const QString &code);
    void onTaskChanged(const TaskChangeEvent &event);
    QCoro::Task<> openPicker(QuoteCatalog catalog);
    QCoro::Task<> runPreview();
    void save(const QuoteCatalog &catalog);
    // Outlives the section: a failure still says why once the panel has closed.
    static QCoro::Task<> saveChoice(QPointer<TaskQuotationSection> self, std::shared_ptr<const AutoQuoteRepo> repo, int taskId,
                                    QuoteChoice choice);
    void adoptSaved(const QuoteChoice &choice);

    tk::Ref m_ref;
    std::shared_ptr<const AutoQuoteRepo> m_repo;
    TaskRow m_task;
    ScreenTheme m_theme;
    QStringList m_knownHeadings; // of the project's tasks, as their holder last handed them
    bool m_editing = false;
    bool m_saving = false;
    std::optional<QString> m_draftProductId;
    std::map<QString, QString> m_draftOptions;
    std::map<QString, MaterialsField *> m_paramFields; // owned by this section, shown by the form
    bool m_draftReprint = false;
    std::optional<QuoteRun> m_run;
    int m_runCounter = 0;
    int m_runsInFlight = 0;
    tk::Timer *m_previewTimer;
    QWidget *m_parking; // hidden: holds the kept fields between rebuilds
    MaterialsField *m_area;
    MaterialsField *m_heading;
    PillSwitch *m_areaSwitch;
    PillSwitch *m_reprintSwitch;
    QWidget *m_placeholder;
    QWidget *m_note;
    QWidget *m_card;
    QVBoxLayout *m_cardColumn;
    QuotePriceBlock *m_block;
    QWidget *m_headingPills = nullptr; // made by the form
};

} // namespace oz
