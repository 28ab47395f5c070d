/*
 * Builds one form in three shapes, for adjusting, transferring or issuing stock; the StockMode
 * given at construction decides which fields exist. The choose methods store ids in members and
 * then call showChoices, which refills the lists from the lookups and ends in showSubtitle, so the
 * members rather than the widgets hold those choices. Quantity, unit cost and note work the other
 * way: their text stays in the fields until save() reads it into a StockDraft. A draft that draws
 * a refusal is not sent, and the dialog closes only after a successful save.
 */
#include "accounting/src/ui/screens/inventory/stock_dialog.h"

#include "accounting/src/data/dates.h"
#include "accounting/src/domain/number_format.h"
#include "accounting/src/domain/parse_number.h"
#include "accounting/src/providers/directory_providers.h"
#include "accounting/src/providers/settings_providers.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_date_field.h"
#include "accounting/src/ui/kit/ac_dialog.h"
#include "accounting/src/ui/kit/ac_dropdown.h"
#include "accounting/src/ui/kit/ac_form_grid.h"
#include "accounting/src/ui/kit/ac_money_field.h"
#include "accounting/src/ui/kit/ac_number_field.h"
#include "accounting/src/ui/kit/ac_picker_field.h"
#include "accounting/src/ui/kit/ac_text_field.h"
#include "accounting/src/ui/kit/ac_toast.h"
#include "accounting/src/ui/kit/run_guarded.h"
#include "core/theme/theme_tokens.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>

#include <QVBoxLayout>

namespace oz::accounting {
namespace {

QString stockDialogTitle(StockMode mode)
{
    // There is no default case, so a compiler can warn when a new StockMode has no title here.
    switch (mode) {
    case StockMode::adjust:
        return QStringLiteral("Adjust stock");
    case StockMode::transfer:
        return QStringLiteral("Transfer between warehouses");
    case StockMode::issue:
        return QStringLiteral("Issue to a project");
    }
    return {};
}

QString stockProjectLabel(const Project &project)
{
    return project.code + QStringLiteral(" · ") + project.name;
}

} // namespace
// The members are initialised in the order the class declares them, so m_ref is filled before
// m_lookups and m_money use it. They must read the member, because the ref parameter has been
// moved from by then.
StockDialog::StockDialog(tk::Ref ref, Product product, StockMode mode)
    : m_ref(std::move(ref)), m_product(std::move(product)), m_mode(mode), m_lookups(m_ref, this, [this] { showChoices(); }),
      m_money(m_ref.read(moneyProvider)), m_date(today())
{
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(space::k14);
    if (m_mode == StockMode::adjust) {
        m_countedTabs = new AcTabs<bool>({{true, QStringLiteral("Set counted quantity")}, {false, QStringLiteral("Change by")}},
                                         [this](const bool &counted) { setCounted(counted); });
        // Matches the starting value of m_counted, which is true; changing one without the other
        // would show a tab that save() doesn't follow.
        m_countedTabs->setSelected(true);
        column->addWidget(m_countedTabs, 0, Qt::AlignLeft);
    }

    // The order of the push_back calls is the order of the cells in the grid. Each mode ends up
    // with four: an adjustment has warehouse, quantity, date and unit cost; a transfer has from,
    // to, quantity and date; an issue has warehouse, project, quantity and date.
    std::vector<QWidget *> cells;
    m_from = new AcDropdown<QString>({.label = m_mode == StockMode::transfer ? QStringLiteral("From") : QStringLiteral("Warehouse"),
                                      .onChanged = [this](const QString &id) { chooseWarehouse(id); }});
    m_from->setObjectName(QStringLiteral("stockWarehouse"));
    cells.push_back(m_from);
    if (m_mode == StockMode::transfer) {
        m_to = new AcDropdown<QString>({.label = QStringLiteral("To"), .onChanged = [this](const QString &id) { chooseTarget(id); }});
        m_to->setObjectName(QStringLiteral("stockTarget"));
        cells.push_back(m_to);
    }
    if (m_mode == StockMode::issue) {
        m_projectPicker = new AcPickerField<Project>({.label = QStringLiteral("Project"),
                                                      .labelOf = &stockProjectLabel,
                                                      .onChanged =
                                                          [this](const std::optional<Project> &project) {
                                                              // Only a real pick is passed on; an empty one leaves
                                                              // m_project as it was.
                                                              if (project)
                                                                  chooseProject(project->id);
                                                          },
                                                      .hint = QStringLiteral("Select…")});
        m_projectPicker->setObjectName(QStringLiteral("stockProject"));
        cells.push_back(m_projectPicker);
    }
    // The grid gets this fixed cell instead of the field itself, so showQuantityField can replace
    // the field without touching the grid.
    auto *quantityCell = new QWidget;
    m_quantitySlot = new QVBoxLayout(quantityCell);
    m_quantitySlot->setContentsMargins(0, 0, 0, 0);
    cells.push_back(quantityCell);
    m_dateField = new AcDateField({.label = QStringLiteral("Date"),
                                   .value = m_date,
                                   .onChanged =
                                       [this](std::optional<QDate> date) {
                                           // Clearing keeps the day there was.
                                           if (date)
                                               m_date = *date;
                                       },
                                   .hint = QStringLiteral("Select date")});
    cells.push_back(m_dateField);
    if (m_mode == StockMode::adjust) {
        m_unitCost = new AcMoneyField(
            {.label = QStringLiteral("Unit cost for increases"), .help = QStringLiteral("Leave blank to use the average cost")}, m_money);
        m_unitCost->setObjectName(QStringLiteral("stockUnitCost"));
        cells.push_back(m_unitCost);
    }
    column->addWidget(new AcFormGrid(std::move(cells), 2));
    const bool adjusting = m_mode == StockMode::adjust;
    m_note = new AcTextField({.label = adjusting ? QStringLiteral("Reason") : QStringLiteral("Note (optional)"),
                              .hint = adjusting ? QStringLiteral("Stock take, damaged, sample…") : QString()});
    m_note->setObjectName(QStringLiteral("stockNote"));
    column->addWidget(m_note);
    // Fills the slot made above, so it can't run before m_quantitySlot is set.
    showQuantityField();

    m_save = acButton(QStringLiteral("Save"), ButtonRole::primary, [this] {
        if (!m_saving)
            tk::launch(this, save());
    });
    m_save->setObjectName(QStringLiteral("stockSave"));
    m_dialog = acDialog({.title = stockDialogTitle(m_mode),
                             .body = body,
                             .actions = {acButton(QStringLiteral("Cancel"), ButtonRole::secondary, [this] { closeAcDialog(m_dialog); }),
                                         m_save},
                             .width = kWidth});
    m_dialog->setObjectName(QStringLiteral("stockDialog"));
    // Makes the dialog the owner of this object. The button and field callbacks hold a bare this,
    // so it has to live as long as the widgets that call them, and it is deleted with them.
    setParent(m_dialog);

    // save() parses the unit cost with m_money, so the field and the member change together;
    // otherwise the text could be shown under one setting and read under another.
    m_ref.watch(moneyProvider, this, [this](const Money &money) {
        m_money = money;
        if (m_unitCost)
            m_unitCost->setMoney(money);
    });
    m_ref.watch(productStockProvider(m_product.id), this, [this](const tk::AsyncValue<DoubleMap> &stock) {
        // While there is no value the map is emptied, and the subtitle then shows a quantity of
        // zero.
        m_onHand = stock.value() ? *stock.value() : DoubleMap();
        showSubtitle();
    });
    // Comes last because it fills m_from and, through showSubtitle, writes to m_dialog. It shows
    // whatever the lookups already hold, without waiting for their next change.
    showChoices();
}

QString StockDialog::quantityLabel() const
{
    if (m_mode != StockMode::adjust)
        return QStringLiteral("Quantity");
    return m_counted ? QStringLiteral("Counted quantity") : QStringLiteral("Change (+/-)");
}

// The label depends on the tab, so a change of tab builds a new field and carries the typed text
// over. On the first call m_quantity is null, which makes the text empty and the delete harmless.
// A pointer taken earlier from quantityField() is dangling after this.
void StockDialog::showQuantityField()
{
    const QString typed = m_quantity ? m_quantity->text() : QString();
    delete m_quantity;
    m_quantity = new AcNumberField({.label = quantityLabel(), .text = typed, .suffix = m_product.unit});
    m_quantity->setObjectName(QStringLiteral("stockQuantity"));
    m_quantitySlot->addWidget(m_quantity);
}

void StockDialog::setCounted(bool counted)
{
    // Choosing the current tab again would only rebuild the field, so it stops here.
    if (counted == m_counted)
        return;
    m_counted = counted;
    if (m_countedTabs)
        m_countedTabs->setSelected(counted);
    showQuantityField();
}

// Clears the target when it equals the new source. With a transfer from A to B, choosing B as the
// source leaves no target, and showChoices then offers A but not B under "To".
void StockDialog::chooseWarehouse(const QString &id)
{
    m_warehouse = id;
    if (m_target == id)
        m_target.reset();
    showChoices();
}

// The id isn't compared with the source here; the list built by showChoices has already left the
// source out.
void StockDialog::chooseTarget(const QString &id)
{
    m_target = id;
    showChoices();
}

void StockDialog::chooseProject(const QString &id)
{
    m_project = id;
    showChoices();
}

// Runs after each choice and whenever the lookups report a change, so it rebuilds the lists from
// scratch and may be called any number of times.
void StockDialog::showChoices()
{
    std::vector<std::pair<QString, QString>> active;
    for (const Warehouse &warehouse : m_lookups.warehouses())
        if (warehouse.isActive)
            active.emplace_back(warehouse.id, warehouse.name);
    // The first active warehouse in the server's order, once the list is there.
    if (!m_warehouseDefaulted && !active.empty()) {
        // Set on the first list with an active warehouse, even if one was chosen by then, so the
        // default is considered once. An empty list leaves the flag alone and a later call tries
        // again.
        m_warehouseDefaulted = true;
        if (!m_warehouse)
            m_warehouse = active.front().first;
    }
    // Passed without a move, since the "To" list below is cut from the same vector.
    m_from->setItems(active, m_warehouse);
    if (m_to) {
        // With A, B and C active and B as the source, "To" offers A and C. While no source is
        // chosen, nothing is taken out.
        std::erase_if(active, [this](const auto &item) { return m_warehouse && item.first == *m_warehouse; });
        m_to->setItems(std::move(active), m_target);
    }
    if (m_projectPicker) {
        std::vector<Project> open;
        for (const Project &project : m_lookups.projects())
            if (project.status == ProjectStatus::active)
                open.push_back(project);
        m_projectPicker->setItems(std::move(open));
        const QHash<QString, Project> projects = m_lookups.projectMap();
        // m_project holds only an id, so the record to show is looked up each time. An id the map
        // doesn't have shows as no choice, but m_project keeps it.
        m_projectPicker->setValue(m_project && projects.contains(*m_project) ? std::optional(projects.value(*m_project)) : std::nullopt);
    }
    showSubtitle();
}

void StockDialog::showSubtitle()
{
    // The dialog is made late in the constructor; before that there is nowhere to write.
    if (!m_dialog)
        return;
    // A warehouse with no entry in m_onHand counts as zero. With 12 in A and 3 in B, choosing B
    // gives 3; with no warehouse chosen it stays 0.
    double here = 0;
    for (const auto &[warehouse, quantity] : m_onHand)
        if (m_warehouse && warehouse == *m_warehouse)
            here = quantity;
    m_dialog->setSubtitle(m_product.sku + QStringLiteral(" · ") + formatQuantity(here) + QLatin1Char(' ') + m_product.unit +
                          QStringLiteral(" in the selected warehouse"));
}

QCoro::Task<> StockDialog::save()
{
    StockDraft draft{.mode = m_mode,
                     .productId = m_product.id,
                     .warehouseId = m_warehouse,
                     .targetId = m_target,
                     .projectId = m_project,
                     .quantity = parseNumber(m_quantity->text()),
                     .counted = m_counted,
                     .unitCostMinor = m_unitCost ? m_money.parse(m_unitCost->text()) : std::nullopt,
                     .date = m_date,
                     .note = m_note->text()};
    // Checked before the busy state is set, so a refusal shows its message and leaves Save ready
    // for another try.
    if (const std::optional<QString> refusal = stockRefusal(draft)) {
        showAcToast(m_dialog, *refusal, true);
        co_return;
    }
    // Stays set across the wait, and the Save callback tests it, so a second press starts no
    // second request.
    m_saving = true;
    m_save->setBusy(true);
    const bool saved = co_await tk::guarded(this, runGuarded(m_dialog, changeStock(m_ref, std::move(draft)), QStringLiteral("Stock updated")));
    m_saving = false;
    m_save->setBusy(false);
    // After a failure the dialog stays open with everything typed still in it. Closing is the last
    // step because this object belongs to the dialog.
    if (saved)
        closeAcDialog(m_dialog);
}

// The lambda takes its own copy of the product, so the caller's reference needn't outlive this
// call. The bare new is no leak, as the constructor hands the object to its dialog.
void showStockDialog(const QWidget *context, const Product &product, StockMode mode)
{
    (void)showAcDialog(context, [product, mode](tk::Ref ref) -> QWidget * { return (new StockDialog(std::move(ref), product, mode))->dialog(); });
}

} // namespace oz::accounting
