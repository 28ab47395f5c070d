#include "screens/task_panel/task_materials_section.h"

#include "components/confirm_dialog.h"
#include "components/keep_toned.h"
#include "components/loading_placeholder.h"
#include "components/role_button.h"
#include "components/toast/app_toast.h"
#include "core/theme/theme_tokens.h"
#include "providers/task_materials_provider.h"
#include "providers/task_provider.h"
#include "screens/task_panel/material_usage_list.h"
#include "screens/task_panel/materials_composer.h"
#include "screens/task_panel/task_materials_rules.h"
#include "utils/exception_text.h"

#include <toolkit/async/context_destroyed.h>
#include <toolkit/async/guarded.h>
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
    note->setTextFormat(Qt::PlainText);
    note->setWordWrap(true);
    note->setFont(AppFonts::ui(12.5, 400));
    keepStyleSheet(note, [theme] {
        return QStringLiteral("QLabel { color: %1; background: %2; border-radius: %3px; padding: %4px %5px; }")
            .arg(theme(colours::kInkMuted).name(QColor::HexArgb), theme(colours::kSurfaceMuted).name(QColor::HexArgb))
            .arg(radius::k10)
            .arg(space::k10)
            .arg(space::k12);
    });
    return note;
}

} // namespace

TaskMaterialsSection::TaskMaterialsSection(tk::Ref ref, TaskRow task, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_ref(std::move(ref))
    , m_repo(m_ref.read(taskMaterialsRepoProvider))
    , m_task(std::move(task))
    , m_theme(std::move(theme))
    , m_placeholder(new LoadingPlaceholder(kMaterialsPlaceholderHeight, m_theme))
    , m_note(materialsNote(m_theme))
    , m_usage(new MaterialUsageList([this](const MaterialUsageRecord &record) { tk::launch(this, remove(record)); }, m_theme))
    , m_composer(new MaterialsComposer({.pick = [this](const StockItemOption &item) { pick(item); },
                                        .change = [this] {
                                            m_picked.reset();
                                            render();
                                        },
                                        .record = [this] { recordUse(); },
                                        .done = [this] { resetComposer(true); },
                                        .chooseWarehouse = [this](const QString &id) {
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

    m_ref.listen(taskChangesStreamProvider, this,
                 [this](const tk::AsyncValue<TaskChangeEvent> &, const tk::AsyncValue<TaskChangeEvent> &next) {
                     if (next.value() && !next.hasError() && !next.isLoading())
                         onTaskChanged(*next.value());
                 });
    render();
    tk::launch(this, load());
}

void TaskMaterialsSection::setTask(TaskRow task)
{
    if (!task || task->id() == m_task->id())
        return;
    m_task = std::move(task);
    // The last task's materials are not this one's: the placeholder stands until they load.
    m_materials.reset();
    m_loadError.reset();
    resetComposer(true);
    tk::launch(this, load());
}

void TaskMaterialsSection::render()
{
    m_placeholder->setVisible(!m_materials && !m_loadError);
    if (!m_materials) {
        m_note->setVisible(m_loadError.has_value());
        m_note->setText(m_loadError.value_or(QString()));
        m_usage->hide();
        m_composer->hide();
        m_open->hide();
        return;
    }
    const TaskMaterials &materials = *m_materials;
    const bool nothingRecorded = materials.usage.empty();
    m_note->setVisible(nothingRecorded && !m_composerOpen);
    m_note->setText(QStringLiteral("Nothing recorded yet. Record the materials used once they're known; they come out of stock."));
    m_usage->setVisible(!nothingRecorded);
    m_usage->render(materials);
    m_composer->setVisible(m_composerOpen);
    m_open->setVisible(!m_composerOpen && materials.canRecord);
    if (m_composerOpen)
        m_composer->render({.materials = materials,
                            .taskHasProduct = m_task->saleProductId.has_value(),
                            .picked = m_picked,
                            .shownWarehouse = recordWarehouseId(materials.warehouses, m_chosenWarehouse),
                            .recording = m_recording});
}

void TaskMaterialsSection::pick(const StockItemOption &item)
{
    m_picked = item;
    m_composer->clearSearch();
    render();
}

void TaskMaterialsSection::resetComposer(bool close)
{
    // The chosen warehouse stays: the next item is likely taken from the same one.
    m_picked.reset();
    m_composer->clearTexts();
    if (close)
        m_composerOpen = false;
    render();
}

void TaskMaterialsSection::recordUse()
{
    if (!m_picked || m_recording || !m_materials)
        return;
    const std::optional<double> quantity = usedQuantityOf(m_composer->quantityText());
    if (!quantity) {
        AppToast::error(QStringLiteral("Enter how much was used"));
        return;
    }
    const QString note = m_composer->noteText().trimmed();
    m_recording = true;
    render();
    tk::launch(this, record(*m_picked, *quantity, recordWarehouseId(m_materials->warehouses, m_chosenWarehouse),
                            note.isEmpty() ? std::nullopt : std::optional(note)));
}

QCoro::Task<> TaskMaterialsSection::record(StockItemOption item, double quantity, std::optional<QString> warehouseId,
                                           std::optional<QString> notes)
{
    const std::shared_ptr<const TaskMaterialsRepo> repo = m_repo;
    try {
        auto recording = tk::guarded(this, repo->record(m_task->id(), item.id, quantity, std::move(warehouseId), std::move(notes)));
        co_await recording;
        AppToast::success(QStringLiteral("Recorded ") + materialAmountOf(quantity, item.unit, item.name));
        // Ready for the next item at once: the form stays open at its first step.
        resetComposer(false);
        auto reloading = tk::guarded(this, load());
        co_await reloading;
    } catch (const tk::ContextDestroyed &) {
        throw;
    } catch (const std::exception &error) {
        AppToast::error(textOf(error));
    }
    m_recording = false;
    render();
}

QCoro::Task<> TaskMaterialsSection::remove(MaterialUsageRecord record)
{
    auto asking = tk::guarded(this, confirm(this, {.title = QStringLiteral("Remove this record?"),
                                                   .message = materialAmountOf(record.quantity, record.unit, record.name)
                                                       + QStringLiteral(" goes back into stock."),
                                                   .confirmLabel = QStringLiteral("Remove"),
                                                   .destructive = true}));
    if (!co_await asking)
        co_return;
    const std::shared_ptr<const TaskMaterialsRepo> repo = m_repo;
    try {
        auto removing = tk::guarded(this, repo->remove(m_task->id(), record.id));
        co_await removing;
        AppToast::success(QStringLiteral("Record removed; stock put back"));
        auto reloading = tk::guarded(this, load());
        co_await reloading;
    } catch (const tk::ContextDestroyed &) {
        throw;
    } catch (const std::exception &error) {
        AppToast::error(textOf(error));
    }
}

QCoro::Task<> TaskMaterialsSection::load()
{
    const int taskId = m_task->id();
    const std::shared_ptr<const TaskMaterialsRepo> repo = m_repo;
    try {
        auto loading = tk::guarded(this, repo->load(taskId));
        TaskMaterials loaded = co_await loading;
        if (m_task->id() != taskId)
            co_return;
        m_materials = std::move(loaded);
        m_loadError.reset();
    } catch (const tk::ContextDestroyed &) {
        throw;
    } catch (const std::exception &error) {
        // Shown only while nothing is loaded; a failed reload keeps the list as it was.
        if (m_task->id() != taskId)
            co_return;
        m_loadError = textOf(error);
    }
    render();
}

void TaskMaterialsSection::onTaskChanged(const TaskChangeEvent &event)
{
    if (!event.task || event.taskId != m_task->id())
        return;
    const bool otherProduct = event.task->saleProductId != m_task->saleProductId;
    m_task = makeTaskRow(*event.task);
    render();
    // The suggestions follow the task's product.
    if (otherProduct)
        tk::launch(this, load());
}

} // namespace oz
