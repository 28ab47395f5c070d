/*
 * Shows the recorded material use in a table and removes a record after a confirmation. Three
 * watches feed the dialog: usage records pass through m_async, whose builder fills the table from
 * usageTable(), while money and member changes go directly to that table. The table is made when
 * the builder first runs and is then reused, so m_table is null until that moment and the other
 * two watches test for it. remove() does not touch the rows itself; they change only when the
 * usage watch delivers a new list.
 */
#include "accounting/src/ui/kit/material_usage_dialog.h"

#include "accounting/src/domain/day_text.h"
#include "accounting/src/domain/number_format.h"
#include "accounting/src/intents/material_intents.h"
#include "accounting/src/providers/directory_providers.h"
#include "accounting/src/providers/catalog_providers.h"
#include "accounting/src/providers/settings_providers.h"
#include "accounting/src/ui/kit/ac_async.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_confirm.h"
#include "accounting/src/ui/kit/ac_dialog.h"
#include "accounting/src/ui/kit/ac_empty_state.h"
#include "accounting/src/ui/kit/ac_table.h"
#include "accounting/src/ui/kit/material_group_rules.h"
#include "accounting/src/ui/kit/run_guarded.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>

namespace oz::accounting {
namespace {

// A figure in the amount style; none leaves the cell empty.
AcCell usageFigure(const QString &text)
{
    return {.kind = AcCellKind::amount, .content = text};
}

} // namespace

// Makes the table on the first call and returns the same one afterwards, so a later load replaces
// the rows and not the widget.
AcTable<MaterialUsage> *MaterialUsageDialog::usageTable()
{
    if (m_table)
        return m_table;
    // The date is the local day: a record made at 23:30 UTC shows the next day where the clock is
    // two hours ahead. A missing cost leaves its cell empty, while a cost of 0 is still printed,
    // as the test is for presence and not for the amount. Cost is the only cell function that
    // reads the dialog's state, through m_money.
    std::vector<AcColumn<MaterialUsage>> columns{
        {.label = QStringLiteral("Date"), .flex = 2,
         .cell = [](const MaterialUsage &usage) { return AcCell::muted(formatDay(usage.createdAt.toLocalTime().date())); }},
        {.label = QStringLiteral("Task"), .flex = 4, .cell = [](const MaterialUsage &usage) { return AcCell::text(materialUsageTaskText(usage)); }},
        {.label = QStringLiteral("Item"), .flex = 4,
         .cell = [](const MaterialUsage &usage) { return AcCell::text(usage.sku + QStringLiteral(" · ") + usage.name); }},
        {.label = QStringLiteral("Qty"), .flex = 2, .numeric = true,
         .cell = [](const MaterialUsage &usage) { return usageFigure(formatQuantity(usage.quantity) + QLatin1Char(' ') + usage.unit); }},
        {.label = QStringLiteral("Cost"), .flex = 2, .numeric = true,
         .cell = [this](const MaterialUsage &usage) { return usageFigure(usage.costMinor ? m_money.plain(*usage.costMinor) : QString()); }},
        {.label = QStringLiteral("By"), .width = 64,
         .cell = [](const MaterialUsage &usage) { return AcCell::person(usage.recordedBy.value_or(QString())); }},
        {.width = 40,
         .cell = [](const MaterialUsage &) { return AcCell::iconButton(AcIcon::undo, QStringLiteral("Remove and put the stock back")); },
         .onTap = [this](const MaterialUsage &usage) { tk::launch(this, remove(usage)); }},
    };
    // Keyed by the record's id, because two records of the same item on the same task can show the
    // same text.
    m_table = new AcTable<MaterialUsage>(
        std::move(columns),
        {.empty = acEmptyState(AcIcon::package, QStringLiteral("Nothing recorded yet"),
                                   QStringLiteral("Materials used on tasks appear here once production records them.")),
         .noun = QStringLiteral("record"),
         .key = [](const MaterialUsage &usage) { return usage.id; }});
    m_table->setObjectName(QStringLiteral("materialUsageTable"));
    // The members watch skips its work while there is no table, so whatever it delivered earlier
    // has to be read here.
    m_table->setMembers(m_ref.read(membersByNameProvider));
    return m_table;
}

// m_money is read at once, so the Cost cells have a value to format with from the start; the watch
// below keeps it current.
MaterialUsageDialog::MaterialUsageDialog(tk::Ref ref) : m_ref(std::move(ref)), m_money(m_ref.read(moneyProvider))
{
    m_async = new AcAsync;
    // A fixed height keeps the dialog the same size whatever m_async is showing.
    m_async->setFixedHeight(kBodyHeight);
    m_dialog = acDialog({.title = QStringLiteral("Materials used on tasks"),
                             .subtitle = QStringLiteral("Recorded by production from the task panel. Each record took the stock out at "
                                                        "its average cost; removing one puts it back."),
                             .body = m_async,
                             .actions = {acButton(QStringLiteral("Close"), ButtonRole::secondary, [this] { closeAcDialog(m_dialog); })},
                             .width = kWidth});
    m_dialog->setObjectName(QStringLiteral("materialUsageDialog"));
    setParent(m_dialog);
    // The new value must be stored before the repaint is requested, since the Cost cells format
    // with m_money.
    m_ref.watch(moneyProvider, this, [this](const Money &money) {
        m_money = money;
        if (m_table)
            m_table->update();
    });
    m_ref.watch(membersByNameProvider, this, [this](const tk::AsyncValue<QHash<QString, Member>> &members) {
        if (m_table)
            m_table->setMembers(members);
    });
    // An empty list needs no case of its own, as the table was given its own empty state.
    // setRows() takes the full list each time, so a removed record goes with the next delivery.
    m_ref.watch(materialUsageProvider, this, [this](const tk::AsyncValue<std::vector<MaterialUsage>> &usage) {
        m_async->render(usage, [this](const std::vector<MaterialUsage> &records) {
            AcTable<MaterialUsage> *table = usageTable();
            table->setRows(records);
            return table;
        });
    });
}

// The record is taken by value, so the coroutine has its own copy while the question is open, even
// if the table's rows are replaced meanwhile.
QCoro::Task<> MaterialUsageDialog::remove(MaterialUsage usage)
{
    // Made before the await: a temporary in a co_await expression is destroyed twice by GCC 12.
    ConfirmRequest question{.title = QStringLiteral("Remove this record?"),
                          .message = formatQuantity(usage.quantity) + QLatin1Char(' ') + usage.unit + QStringLiteral(" of ") +
                                     usage.name + QStringLiteral(" goes back into stock."),
                          .confirmLabel = QStringLiteral("Remove"),
                          .destructive = true};
    // Anything but a yes ends here, before the removal call has been created.
    const bool sure = co_await tk::guarded(this, confirmAc(m_dialog, std::move(question)));
    if (!sure)
        co_return;
    (void)co_await tk::guarded(this, runGuarded(m_dialog, removeMaterialUsage(m_ref, usage.id),
                                                QStringLiteral("Record removed; stock put back")));
}

tk::Future<std::any> showMaterialUsage(const QWidget *context)
{
    // Only the dialog widget is handed over; the object made here stays alive as its child.
    return showAcDialog(context, [](tk::Ref ref) -> QWidget * { return (new MaterialUsageDialog(std::move(ref)))->dialog(); });
}

} // namespace oz::accounting
