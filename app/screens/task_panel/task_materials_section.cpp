/*
 * Shows one task's materials by following that task's holder: each state the holder hands over is
 * copied into m_state, and render() sets the visibility of the child widgets from it and from the
 * form's own fields. User actions either change those fields and render again, or launch a
 * coroutine that calls the holder. The section does not edit the list itself; the result of a
 * record or a removal comes back through the subscription. When the task changes, m_task has to be
 * replaced before follow(), which takes the holder's key from it.
 */
#include "screens/task_panel/task_materials_section.h"

#include "components/confirm_dialog.h"
#include "components/keep_toned.h"
#include "components/loading_placeholder.h"
#include "components/role_button.h"
#include "components/toast/app_toast.h"
#include "components/toast/failure_toast.h"
#include "core/theme/theme_tokens.h"
#include "providers/task_materials_provider.h"
#include "providers/task_provider.h"
#include "screens/task_panel/material_usage_list.h"
#include "screens/task_panel/materials_composer.h"
#include "screens/task_panel/task_materials_rules.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/guarded_call.h>
#include <toolkit/async/launch.h>

#include <QLabel>
#include <QVBoxLayout>

namespace oz {
namespace {

constexpr int kMaterialsPlaceholderHeight = 44;

QLabel *materialsNote(const ScreenTheme &theme)
{
    auto *note = new QLabel;
    note->setObjectName(QStringLiteral("materialsNote"));
    // The note also shows failure messages, and plain text keeps markup characters in them from
    // being read as formatting.
    note->setTextFormat(Qt::PlainText);
    note->setWordWrap(true);
    note->setFont(AppFonts::ui(12.5, 400));
    keepStyleSheet(note, [theme] {
        // The first arg call fills %1 and %2 together; each later one takes the lowest marker
        // left, so the radius and the two paddings must stay in this order. HexArgb keeps the
        // colours' alpha.
        return QStringLiteral("QLabel { color: %1; background: %2; border-radius: %3px; padding: %4px %5px; }")
            .arg(theme(colours::kInkMuted).name(QColor::HexArgb), theme(colours::kSurfaceMuted).name(QColor::HexArgb))
            .arg(radius::k10)
            .arg(space::k10)
            .arg(space::k12);
    });
    return note;
}

} // namespace

// The children are created without a parent and adopted by the column layout in the body. They are
// built from m_theme, not from the parameter, which has been moved from by then; m_theme must
// therefore stay declared ahead of them in the class.
TaskMaterialsSection::TaskMaterialsSection(tk::Ref ref, TaskRow task, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_ref(std::move(ref))
    , m_task(std::move(task))
    , m_theme(std::move(theme))
    , m_placeholder(new LoadingPlaceholder(kMaterialsPlaceholderHeight, m_theme))
    , m_note(materialsNote(m_theme))
    , m_usage(new MaterialUsageList([this](const MaterialUsageRecord &record) { tk::launch(this, remove(record)); }, m_theme))
    , m_composer(new MaterialsComposer({.pick = [this](const StockItemOption &item) { pick(item); },
                                        .change = [this] {
                                            // Without a pick recordUse() does nothing, so no
                                            // record can be sent until an item is picked again.
                                            m_picked.reset();
                                            render();
                                        },
                                        .record = [this] { recordUse(); },
                                        .done = [this] { resetComposer(true); },
                                        .chooseWarehouse = [this](const QString &id) {
                                            // Only the id is kept. It is checked against the
                                            // current warehouses at each render of the open form
                                            // and again when a record is sent.
                                            m_chosenWarehouse = id;
                                            render();
                                        }},
                                       m_theme))
    , m_open(new RoleButton(QStringLiteral("recordMaterials"), QStringLiteral("Record materials used"), ButtonRole::outlined, m_theme))
{
    setObjectName(QStringLiteral("taskMaterialsSection"));
    m_open->setButtonSize(ButtonSize::small);
    m_open->setKitIcon(FormIcon::Plus);
    connect(m_open, &QAbstractButton::clicked, this, [this] {
        m_composerOpen = true;
        render();
    });
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(space::k10);
    column->addWidget(m_placeholder);
    column->addWidget(m_note);
    column->addWidget(m_usage);
    column->addWidget(m_composer);
    column->addWidget(m_open, 0, Qt::AlignLeft);

    // A value alone is not enough: the event is passed on only when it is neither loading nor an
    // error, so a value held beside either is not taken for a new change.
    m_ref.listen(taskChangesStreamProvider, this,
                 [this](const tk::AsyncValue<TaskChangeEvent> &, const tk::AsyncValue<TaskChangeEvent> &next) {
                     if (next.value() && !next.hasError() && !next.isLoading())
                         onTaskChanged(*next.value());
                 });
    // Comes last, because the rendering it leads to touches all the widgets made above.
    follow();
}

void TaskMaterialsSection::setTask(TaskRow task)
{
    // Returning early for the same id keeps a half-filled form from being cleared when the same
    // task is handed in again.
    if (!task || task->id() == m_task->id())
        return;
    m_task = std::move(task);
    resetComposer(true);
    follow();
}

void TaskMaterialsSection::follow()
{
    // The last task's holder is not this one's: its late answers land there, unseen.
    m_held.close();
    m_held = m_ref.watch(taskMaterialsProvider(m_task->id()), this, [this](const TaskMaterialsState &state) {
        m_state = state;
        render();
    });
    // The watch is in place before the load is asked for, so whatever the load changes in the
    // holder reaches render().
    load();
}

void TaskMaterialsSection::load()
{
    TaskMaterialsNotifier &holder = m_ref.notifier(taskMaterialsProvider(m_task->id()));
    // Launched on the holder and not on the section, so a load under way does not depend on the
    // section still being there.
    tk::launch(&holder, holder.load());
}

void TaskMaterialsSection::render()
{
    // A failed reload keeps the list as it was: the failure shows only while nothing is loaded.
    const bool failed = m_state.phase.isFailed();
    // The placeholder stands only for a first load: no materials yet and no failure. After a
    // failure the note takes its place.
    m_placeholder->setVisible(!m_state.materials && !failed);
    // The one note serves both branches, for the failure here and for the empty list below, so
    // each branch sets its text anew. The return also protects the dereference that follows.
    if (!m_state.materials) {
        m_note->setVisible(failed);
        m_note->setText(m_state.phase.message);
        m_usage->hide();
        m_composer->hide();
        m_open->hide();
        return;
    }
    const TaskMaterials &materials = *m_state.materials;
    const bool nothingRecorded = materials.usage.empty();
    m_note->setVisible(nothingRecorded && !m_composerOpen);
    m_note->setText(QStringLiteral("Nothing recorded yet. Record the materials used once they're known; they come out of stock."));
    m_usage->setVisible(!nothingRecorded);
    m_usage->render(materials);
    m_composer->setVisible(m_composerOpen);
    // The form and the button that opens it never show together, and a user who may not record
    // gets no button.
    m_open->setVisible(!m_composerOpen && materials.canRecord);
    if (m_composerOpen)
        m_composer->render({.materials = materials,
                            .taskHasProduct = m_task->saleProductId.has_value(),
                            .picked = m_picked,
                            .shownWarehouse = recordWarehouseId(materials.warehouses, m_chosenWarehouse),
                            .recording = m_state.recording});
}

void TaskMaterialsSection::pick(const StockItemOption &item)
{
    // Copied before the search is cleared, since the item may refer to one of the results that
    // clearing drops.
    m_picked = item;
    m_composer->clearSearch();
    render();
}

void TaskMaterialsSection::resetComposer(bool close)
{
    // The chosen warehouse stays: the next item is likely taken from the same one.
    m_picked.reset();
    // The typed texts go in either case. Closing is for Done and for a change of task; after a
    // successful record the form is emptied but stays open.
    m_composer->clearTexts();
    if (close)
        m_composerOpen = false;
    render();
}

void TaskMaterialsSection::recordUse()
{
    // Checked here and not left to the form, since this method is public: no pick, a record under
    // way or materials not loaded yet each end it silently.
    if (!m_picked || m_state.recording || !m_state.materials)
        return;
    const std::optional<double> quantity = usedQuantityOf(m_composer->quantityText());
    if (!quantity) {
        AppToast::error(QStringLiteral("Enter how much was used"));
        return;
    }
    // A note of nothing but spaces is sent as none, not as an empty text.
    const QString note = m_composer->noteText().trimmed();
    tk::launch(this, record(*m_picked, *quantity, recordWarehouseId(m_state.materials->warehouses, m_chosenWarehouse),
                            note.isEmpty() ? std::nullopt : std::optional(note)));
}

// The arguments are taken by value because the coroutine waits for the server while m_picked may
// change; the toast then still names the item that was recorded.
QCoro::Task<> TaskMaterialsSection::record(StockItemOption item, double quantity, std::optional<QString> warehouseId,
                                           std::optional<QString> notes)
{
    TaskMaterialsNotifier &holder = m_ref.notifier(taskMaterialsProvider(m_task->id()));
    const tk::ErrorHandler failed = failureToast();
    auto recording = tk::guarded(this, holder.record(item.id, quantity, std::move(warehouseId), std::move(notes)));
    // None: it failed; false: one is under way already.
    if (co_await tk::guardedCall(std::move(recording), failed) != true)
        co_return;
    AppToast::success(QStringLiteral("Recorded ") + materialAmountOf(quantity, item.unit, item.name));
    // Ready for the next item at once: the form stays open at its first step.
    resetComposer(false);
}

// The record is taken by value, since the list it came from can be replaced while the question is
// open.
QCoro::Task<> TaskMaterialsSection::remove(MaterialUsageRecord record)
{
    auto asking = tk::guarded(this, confirm(this, {.title = QStringLiteral("Remove this record?"),
                                                   .message = materialAmountOf(record.quantity, record.unit, record.name)
                                                       + QStringLiteral(" goes back into stock."),
                                                   .confirmLabel = QStringLiteral("Remove"),
                                                   .destructive = true}));
    if (!co_await asking)
        co_return;
    const tk::ErrorHandler failed = failureToast();
    auto removing = tk::guarded(this, m_ref.notifier(taskMaterialsProvider(m_task->id())).remove(record.id));
    if (co_await tk::guardedCall(std::move(removing), failed))
        AppToast::success(QStringLiteral("Record removed; stock put back"));
}

void TaskMaterialsSection::onTaskChanged(const TaskChangeEvent &event)
{
    if (!event.task || event.taskId != m_task->id())
        return;
    // Compared before m_task is overwritten; afterwards both sides would hold the same product.
    const bool otherProduct = event.task->saleProductId != m_task->saleProductId;
    m_task = makeTaskRow(*event.task);
    render();
    // The suggestions follow the task's product.
    if (otherProduct)
        load();
}

} // namespace oz
