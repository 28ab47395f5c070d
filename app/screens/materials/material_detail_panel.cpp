/*
 * Shows one material with its stock figures and batches, and records receipts and write-offs for
 * it. The view has two sources: showMaterial() replaces m_material, and the watch on the material
 * holder replaces m_transactions. Both end in render(), which fills the figures and the batch
 * tiles again from those members. Clicking a tile or the depleted link changes m_selected or
 * m_showDepleted and renders once more. The dialogs call back into recordReceipt() or
 * recordWriteOff(), which await the holder before they notify the owner through onStockChanged.
 */
#include "screens/materials/material_detail_panel.h"

#include "components/plain_label.h"
#include "components/role_button.h"
#include "components/toast/app_toast.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "providers/material_provider.h"
#include "providers/project_provider.h"
#include "providers/task_cache_provider.h"
#include "screens/materials/batch_rules.h"
#include "screens/materials/batch_tile.h"
#include "screens/materials/bordered_box.h"
#include "screens/materials/count_pill.h"
#include "screens/materials/drawer_scroll_area.h"
#include "screens/materials/material_drawer_header.h"
#include "screens/materials/material_icons.h"
#include "screens/materials/material_row_delegate.h"
#include "screens/materials/material_stock.h"
#include "screens/materials/materials_message.h"
#include "screens/materials/panel_action.h"
#include "screens/materials/section_label.h"
#include "screens/materials/stat_tile.h"
#include "screens/materials/stock_adjust_dialog.h"
#include "screens/materials/stock_dates.h"
#include "screens/materials/write_off_dialog.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <stdexcept>

namespace oz {
namespace {

// Colours the "In stock" figure. The switch has no default label, so a compiler that warns about
// unhandled enumerators will point here when Stock gains a value.
QRgb stockInk(Stock stock)
{
    switch (stock) {
    case Stock::out:
        return colours::kDanger;
    case Stock::low:
        return colours::kWarningInk;
    case Stock::ok:
        break;
    }
    return colours::kInk;
}

// Both functions hold their own copy of ref, because the tiles go on using them after this call
// has returned. The task look-up returns its answer directly, while the project look-up hands it
// to a callback, which may run again when the watched project changes.
ConsumptionLookups lookupsOf(const tk::Ref &ref)
{
    return {.task = [ref](int taskId) { return ref.notifier(taskCacheProvider(TaskFilter{})).getTaskById(taskId); },
            .project =
                [ref](const QString &projectId, QObject *context, std::function<void(const ProjectRow &)> found) {
                    ref.watch(projectByIdFutureProvider(projectId), context, [found](const tk::AsyncValue<ProjectRow> &project) {
                        // Two separate tests: the pointer is null while there is no value, and the
                        // row itself can be empty. In either case found is not called.
                        if (const ProjectRow *row = project.value(); row && *row)
                            found(*row);
                    });
                }};
}

} // namespace

// The material's stock state as the table's pill draws it.
class MaterialDetailPanel::StockPillView final : public QWidget
{
public:
    explicit StockPillView(ScreenTheme theme) : m_theme(std::move(theme))
    {
        setObjectName(QStringLiteral("stockPill"));
        // With the height fixed at 24, paintEvent() passes 12 as the vertical position.
        setFixedSize(120, 24);
    }

    void render(Stock stock)
    {
        m_stock = stock;
        // Only schedules a repaint; Qt merges several requests into one paint event.
        update();
    }

    [[nodiscard]] Stock stock() const { return m_stock; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        paintStockPill(painter, m_theme, m_stock, 0, height() / 2.0);
    }

private:
    ScreenTheme m_theme;
    Stock m_stock = Stock::ok;
};

MaterialDetailPanel::MaterialDetailPanel(tk::Ref ref, MaterialModel material, Actions actions, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_ref(std::move(ref))
    , m_material(std::move(material))
    , m_actions(std::move(actions))
    , m_theme(std::move(theme))
    , m_edit(new RoleButton(QStringLiteral("editMaterial"), QString(), ButtonRole::ghost, m_theme))
    , m_receive(new RoleButton(QStringLiteral("receiveButton"), QStringLiteral("Receive"), ButtonRole::primary, m_theme))
    , m_pill(new StockPillView(m_theme))
    , m_updated(plainLineLabel(QStringLiteral("updated"), QString(), type::caption(), m_theme, colours::kInkMuted))
    , m_inStock(new StatTile(QStringLiteral("inStock"), QStringLiteral("In stock"), m_theme))
    , m_minLevel(new StatTile(QStringLiteral("minLevel"), QStringLiteral("Min level"), m_theme))
    , m_received(new StatTile(QStringLiteral("received"), QStringLiteral("Received"), m_theme))
    , m_consumed(new StatTile(QStringLiteral("consumed"), QStringLiteral("Consumed"), m_theme))
    , m_description(new QWidget)
    , m_descriptionText(plainParagraph(QStringLiteral("description"), QString(), type::bodySmall(), m_theme, colours::kInkSoft))
    , m_batchCount(countPill(QStringLiteral("batchCount"), m_theme))
    , m_depletedLink(new RoleButton(QStringLiteral("depletedLink"), QStringLiteral("Show depleted"), ButtonRole::text, m_theme))
    , m_noBatches(new MaterialsMessage(QStringLiteral("noBatches"),
                                       {.icon = materialIcons::kInbox,
                                        .title = QStringLiteral("No batches received yet"),
                                        .text = QStringLiteral("Receive a batch to record incoming stock"),
                                        .buttonLabel = QStringLiteral("Receive batch"),
                                        .buttonIcon = FormIcon::Plus,
                                        .onButton = [this] { showStockInDialog(); },
                                        .boxed = true},
                                       m_theme))
    , m_allDepleted(new MaterialsMessage(QStringLiteral("allDepleted"),
                                         {.icon = materialIcons::kCheckCircle,
                                          .title = QStringLiteral("All batches are depleted"),
                                          .text = QStringLiteral("Depleted batches are hidden by default"),
                                          .buttonLabel = QStringLiteral("Show depleted"),
                                          .buttonIcon = AppIcon::Eye,
                                          .onButton = [this] { toggleDepleted(); },
                                          .boxed = true},
                                         m_theme))
    , m_batchList(new BorderedBox(QStringLiteral("batchList"), {.fill = colours::kSurface, .border = colours::kBorder, .radius = radius::k12}, m_theme))
    , m_batchRows(new QVBoxLayout(m_batchList))
{
    setObjectName(m_material.id.value_or(QString()));
    m_edit->setButtonSize(ButtonSize::small);
    m_edit->setKitIcon(AppIcon::Edit);
    // The button has an icon and no label, so the tooltip and the accessible name are what tell
    // the user its purpose.
    m_edit->setToolTip(QStringLiteral("Edit material"));
    m_edit->setAccessibleName(QStringLiteral("Edit material"));
    m_edit->setFixedSize(30, 30);
    connect(m_edit, &QAbstractButton::clicked, this, [this] { runPanelAction(m_actions.onEdit); });
    m_receive->setButtonSize(ButtonSize::small);
    m_receive->setKitIcon(FormIcon::Plus);
    connect(m_receive, &QAbstractButton::clicked, this, [this] { showStockInDialog(); });
    // Built in the body and not in the initialiser list: m_header is declared before m_edit and
    // m_receive, so in the list it would read both pointers before they were set.
    m_header = new MaterialDrawerHeader({.icon = measureTypeIcon(m_material.measureType),
                                         .title = m_material.name(),
                                         .subtitle = measureTypeLabel(m_material.measureType),
                                         .actions = {m_edit, m_receive},
                                         .onClose = [this] { runPanelAction(m_actions.onClose); }},
                                        m_theme);
    m_depletedLink->setButtonSize(ButtonSize::small);
    connect(m_depletedLink, &QAbstractButton::clicked, this, [this] { toggleDepleted(); });
    m_batchRows->setContentsMargins(1, 1, 1, 1);
    m_batchRows->setSpacing(0);

    auto *status = new QHBoxLayout;
    status->addWidget(m_pill);
    status->addStretch(1);
    status->addWidget(m_updated);
    auto *stockRow = new QHBoxLayout;
    stockRow->setSpacing(space::k10);
    stockRow->addWidget(m_inStock);
    stockRow->addWidget(m_minLevel);
    auto *flowRow = new QHBoxLayout;
    flowRow->setSpacing(space::k10);
    flowRow->addWidget(m_received);
    flowRow->addWidget(m_consumed);
    auto *descriptionColumn = new QVBoxLayout(m_description);
    descriptionColumn->setContentsMargins(0, space::k4, 0, 0);
    descriptionColumn->setSpacing(space::k6);
    descriptionColumn->addWidget(sectionLabel(QStringLiteral("descriptionCaption"), QStringLiteral("Description"), m_theme));
    descriptionColumn->addWidget(m_descriptionText);
    auto *batchesHead = new QHBoxLayout;
    batchesHead->setSpacing(space::k8);
    batchesHead->addWidget(sectionLabel(QStringLiteral("batchesCaption"), QStringLiteral("Batches"), m_theme));
    batchesHead->addWidget(m_batchCount);
    batchesHead->addStretch(1);
    batchesHead->addWidget(m_depletedLink);

    auto *body = new QWidget;
    body->setObjectName(QStringLiteral("detailBody"));
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(space::k20, space::k16, space::k20, space::k24);
    column->setSpacing(space::k12);
    column->addLayout(status);
    column->addLayout(stockRow);
    column->addLayout(flowRow);
    column->addWidget(m_description);
    column->addSpacing(space::k8);
    column->addLayout(batchesHead);
    // The negative spacing pulls the FIFO note up to its heading: the gap becomes the column's k12
    // less k8.
    column->addSpacing(-space::k8);
    column->addWidget(plainLineLabel(QStringLiteral("fifoNote"), QStringLiteral("Oldest first – stock is consumed in FIFO order"), type::caption(),
                                     m_theme, colours::kInkFaint));
    column->addWidget(m_noBatches);
    column->addWidget(m_allDepleted);
    column->addWidget(m_batchList);
    // Takes up the spare height, so that short content stays at the top instead of spreading out.
    column->addStretch(1);

    body->setAutoFillBackground(false);
    QScrollArea *scroll = drawerScrollArea(QStringLiteral("detailScroll"), body, m_theme);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(m_header);
    // Only the scroll area stretches, so the header stays in place while the body scrolls.
    outer->addWidget(scroll, 1);

    // The watch keeps the id that the panel was built with. showMaterial() must therefore be given
    // copies of the same material; with another one, the figures would change while the
    // transactions stayed those of the first.
    const QString materialId = m_material.id.value_or(QString());
    m_ref.watch(materialNotifierProvider, this, [this, materialId](const MaterialState &state) {
        m_transactions = state.byMaterial(materialId);
        render();
    });
    // One load as the panel opens, once its first frame is there.
    QTimer::singleShot(0, this, [this] { tk::launch(this, loadTransactions()); });
}

MaterialDetailPanel::~MaterialDetailPanel() = default;

// Replaces the material but leaves m_transactions alone, so render() combines the new copy with
// the transactions already held. The titles are read from m_material, as the parameter has been
// moved from.
void MaterialDetailPanel::showMaterial(MaterialModel material)
{
    m_material = std::move(material);
    m_header->setTitles(m_material.name(), measureTypeLabel(m_material.measureType));
    render();
}

// The result is discarded because the transactions arrive through the watch set up in the
// constructor, not through this return value. A material without an id is asked for with an empty
// string.
QCoro::Task<> MaterialDetailPanel::loadTransactions()
{
    auto load = tk::guarded(this, m_ref.notifier(materialNotifierProvider).fetchMaterialTransactions(m_material.id.value_or(QString())));
    (void)co_await load;
}

// Sets each figure from the members alone and keeps nothing between calls, so it can be called
// after any change and as often as needed.
void MaterialDetailPanel::render()
{
    const QString unit = m_material.unitShort();
    const Stock stock = stockOf(m_material);
    m_pill->render(stock);
    m_updated->setText(m_material.updatedAt ? QStringLiteral("Updated ") + dayMonthYear(*m_material.updatedAt) : QString());
    m_inStock->render(fmtStock(m_material.currentStock), unit, stockInk(stock));
    // A minimum of zero or less is treated as none and shown as a dash without a unit.
    if (m_material.minStockLevel > 0)
        m_minLevel->render(fmtStock(m_material.minStockLevel), unit, colours::kInk);
    else
        m_minLevel->render(QStringLiteral("–"), QString(), colours::kInk);
    // Received and consumed are derived from the transactions, while the stock figure comes from
    // the material. The two are updated separately, so they can briefly disagree until both have
    // arrived.
    const StockFlow flow = stockFlowOf(m_transactions);
    m_received->render(fmtStock(flow.received), unit, colours::kInk);
    m_consumed->render(fmtStock(flow.consumed), unit, colours::kInk);
    const QString description = m_material.description.value_or(QString()).trimmed();
    m_descriptionText->setText(description);
    // Hides the caption along with the text, as both sit in this widget. A description of spaces
    // alone counts as empty because it was trimmed above.
    m_description->setVisible(!description.isEmpty());
    renderBatches(batchesOf(m_transactions));
}

// Brings the tiles in line with the batches: tiles whose batch is still listed are reused, new
// batches get a new tile, and the tiles left over are deleted.
void MaterialDetailPanel::renderBatches(const std::vector<StockTransaction> &batches)
{
    // The selected batch as it now stands; one the holder no longer has keeps its last copy.
    if (m_selected) {
        const auto now = std::ranges::find(batches, *m_selected);
        if (now != batches.end())
            m_selected = *now;
    }
    const std::vector<NumberedBatch> visible = visibleBatches(batches, m_showDepleted);
    // Counts the listed rows and not all batches: with three of five batches listed, it reads 3.
    m_batchCount->setText(QString::number(visible.size()));
    m_depletedLink->setVisible(!batches.empty());
    m_depletedLink->setLabel(m_showDepleted ? QStringLiteral("Hide depleted") : QStringLiteral("Show depleted"));
    // At most one of the next three widgets is visible: the first when there are no batches, the
    // second when there are some but none is listed, and the list otherwise.
    m_noBatches->setVisible(batches.empty());
    m_allDepleted->setVisible(!batches.empty() && visible.empty());
    m_batchList->setVisible(!visible.empty());

    // Tiles are kept by their batch: an open one keeps its detail and its history's look-ups.
    std::map<QString, BatchTile *> kept;
    // Reuse depends on each tile's object name being "batch_" followed by the batch id, the key
    // looked up below. If the two forms drifted apart, every tile would be rebuilt on each render
    // and lose its state.
    for (BatchTile *tile : m_tiles)
        kept.emplace(tile->objectName(), tile);
    std::vector<BatchTile *> shown;
    const QString unit = m_material.unitShort();
    for (std::size_t index = 0; index < visible.size(); ++index) {
        const StockTransaction &batch = visible[index].batch;
        BatchTile *tile = nullptr;
        // A match is taken out of the map, so what remains after the loop is exactly the tiles to
        // delete.
        if (auto found = kept.find(QStringLiteral("batch_") + batch.id); found != kept.end()) {
            tile = found->second;
            kept.erase(found);
        } else {
            tile = new BatchTile(
                lookupsOf(m_ref), [this, id = batch.id] {
                    // The tile can outlive many reloads, so it captures only the id and looks the
                    // batch up on each click. The batches parameter of the enclosing call no
                    // longer exists by then. If the batch is gone, the click does nothing.
                    const auto batches = batchesOf(m_transactions);
                    if (const auto found = std::ranges::find_if(batches, [&id](const StockTransaction &b) { return b.id == id; }); found != batches.end())
                        selectBatch(*found);
                },
                [this] { showWriteOffDialog(); }, m_theme);
        }
        // Reused tiles are rendered too, because their number, selection and place in the list can
        // change even when their batch does not. With three rows, index 2 is the last, as 2 + 1
        // equals the size.
        tile->render({.batch = batch,
                      .number = visible[index].number,
                      .unit = unit,
                      .consumptions = consumptionsOf(batch, m_transactions),
                      .selected = m_selected && m_selected->id == batch.id,
                      .last = index + 1 == visible.size()});
        // Qt takes a widget that is already in the layout out of its old place before inserting
        // it. Rows before index are settled by then, so going from A, B to B, A puts B at 0 and
        // then A at 1. Tiles without a batch drift to the end.
        m_batchRows->insertWidget(int(index), tile);
        shown.push_back(tile);
    }
    // Deleting a widget also removes it from its parent and layout, so no further clean-up of the
    // rows is needed.
    for (const auto &[key, tile] : kept)
        delete tile;
    m_tiles = std::move(shown);
}

void MaterialDetailPanel::selectBatch(const StockTransaction &batch)
{
    // Clicking the open batch again closes it. Since m_selected holds a single batch, opening one
    // closes the other.
    if (m_selected && m_selected->id == batch.id)
        m_selected.reset();
    else
        m_selected = batch;
    // The batch was copied into m_selected, which matters because the caller passes a reference
    // into a vector local to the click handler.
    render();
}

void MaterialDetailPanel::toggleDepleted()
{
    m_showDepleted = !m_showDepleted;
    // The flag has already been flipped, so this applies only when hiding. Without it the
    // selection would outlast its row, and the batch would appear open when depleted ones were
    // shown again.
    if (!m_showDepleted && m_selected && isDepleted(*m_selected))
        m_selected.reset();
    render();
}

void MaterialDetailPanel::showStockInDialog()
{
    // The panel may be destroyed while the dialog is open. The QPointer then becomes null, and the
    // callback throws instead of returning a task, so the confirmation cannot pass for a recorded
    // receipt.
    const QPointer<MaterialDetailPanel> self(this);
    (void)StockDialogShell::open(this, new StockAdjustDialog(
                                           m_material,
                                           [self](double quantity, std::optional<QString> notes) {
                                               if (!self)
                                                   throw std::runtime_error("The material's details have closed");
                                               return self->recordReceipt(quantity, std::move(notes));
                                           },
                                           m_theme));
}

void MaterialDetailPanel::showWriteOffDialog()
{
    // A write-off needs an open batch, so without one no dialog appears.
    if (!m_selected)
        return;
    // Guards the callback against a destroyed panel in the same way as for the receipt.
    const QPointer<MaterialDetailPanel> self(this);
    (void)StockDialogShell::open(this, new WriteOffDialog(
                                           m_material,
                                           [self](double quantity, QString notes) {
                                               if (!self)
                                                   throw std::runtime_error("The material's details have closed");
                                               return self->recordWriteOff(quantity, std::move(notes));
                                           },
                                           m_theme));
}

QCoro::Task<> MaterialDetailPanel::recordReceipt(double quantity, std::optional<QString> notes)
{
    // Read before the await: the reload can lead to showMaterial() replacing m_material, and the
    // toast should carry the unit in which the quantity was entered.
    const QString unit = m_material.unitShort();
    auto receipt = tk::guarded(this, m_ref.notifier(materialNotifierProvider).stockInAndReload(m_material.id.value_or(QString()), quantity, std::move(notes)));
    (void)co_await receipt;
    // An exception from the await leaves the coroutine at that point, so neither the callback nor
    // the toast runs after a failure.
    runPanelAction(m_actions.onStockChanged);
    AppToast::success(QStringLiteral("Batch received – ") + fmtStock(quantity) + QLatin1Char(' ') + unit + QStringLiteral(" added"));
}

QCoro::Task<> MaterialDetailPanel::recordWriteOff(double quantity, QString notes)
{
    // The batch is read when the dialog confirms and not when it opened, so the selection is
    // tested again before it is dereferenced. When either value is missing, the task ends without
    // a callback or a toast.
    if (!m_selected || !m_selected->barcode)
        co_return;
    const QString unit = m_material.unitShort();
    // The stock-out names the batch by its barcode, not by its id. The barcode is taken from
    // m_selected before the await, so a later change of selection does not affect this request.
    auto writeOff = tk::guarded(this, m_ref.notifier(materialNotifierProvider).stockOutAndReload(m_material.id.value_or(QString()), *m_selected->barcode, quantity, std::move(notes)));
    (void)co_await writeOff;
    runPanelAction(m_actions.onStockChanged);
    AppToast::success(QStringLiteral("Write-off recorded – ") + fmtStock(quantity) + QLatin1Char(' ') + unit + QStringLiteral(" removed"));
}

} // namespace oz
