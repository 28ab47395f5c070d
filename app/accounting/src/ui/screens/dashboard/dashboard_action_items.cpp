/*
 * Lays out the action items as a six-column table in a panel and shows a banner in its place when
 * the list is empty. The columns are built once, in the constructor, and their amount cell reads a
 * shared Money object, so setItems overwrites that object's contents and keeps the pointer.
 * setItems fills the rows, measures them for a least width and ends in setIncomplete, which words
 * the subtitle and decides on the banner. The rows must be set before the measuring, because the
 * widths are taken from the cells the table hands back.
 */
#include "accounting/src/ui/screens/dashboard/dashboard_action_items.h"

#include "accounting/src/domain/day_text.h"
#include "accounting/src/ui/kit/ac_banner.h"
#include "accounting/src/ui/kit/ac_panel.h"
#include "accounting/src/ui/kit/ac_sideways_scroll.h"
#include "accounting/src/ui/kit/ac_text.h"
#include "core/theme/accounting_tokens.h"

#include <QListView>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace oz::accounting {
namespace {

// The six columns weigh the same.
constexpr int kColumnFlex = 1;
// The type is cut with an ellipsis and the party shows whole under the pointer; the other
// columns' texts decide how wide the table must at least be.
constexpr std::array<int, 4> kWholeColumns{1, 3, 4, 5};

// The switch has no default, so a compiler that checks enum switches can point out a new kind;
// drafts leaves it by break and takes the icon after it.
AcIcon actionItemIcon(DashboardItemKind kind)
{
    switch (kind) {
    case DashboardItemKind::taxReturn:
        return AcIcon::shieldCheck;
    case DashboardItemKind::invoice:
        return AcIcon::document;
    case DashboardItemKind::bill:
        return AcIcon::receipt;
    case DashboardItemKind::reorder:
        return AcIcon::package;
    case DashboardItemKind::drafts:
        break;
    }
    return AcIcon::edit;
}

// Both the columns and the width measurement index this list, so its order must match the cells in
// actionItemColumns and the positions in kWholeColumns.
const std::vector<QString> &actionItemLabels()
{
    static const std::vector<QString> labels{QStringLiteral("Type"),  QStringLiteral("Reference"), QStringLiteral("Party"),
                                             QStringLiteral("Due"),   QStringLiteral("Amount"),    QStringLiteral("Status")};
    return labels;
}

// The amount cell captures the shared pointer by value: it keeps the Money alive as long as the
// column lives and sees each later change that setItems makes to it.
std::vector<AcColumn<DashboardActionItem>> actionItemColumns(const std::shared_ptr<Money> &money)
{
    using Item = DashboardActionItem;
    const std::vector<QString> &labels = actionItemLabels();
    return {
        {.label = labels[0], .flex = kColumnFlex, .cell = [](const Item &item) { return AcCell::text(item.type).ledByIcon(actionItemIcon(item.kind)); }},
        {.label = labels[1], .flex = kColumnFlex, .cell = [](const Item &item) { return AcCell::link(item.reference); }},
        {.label = labels[2], .flex = kColumnFlex,
         .cell = [](const Item &item) {
             AcCell party = AcCell::muted(item.party);
             party.tip = item.party; // a long product name is cut; the pointer shows it whole
             return party;
         }},
        {.label = labels[3], .flex = kColumnFlex, .cell = [](const Item &item) { return item.due ? AcCell::text(formatDay(*item.due)) : AcCell::dash(); }},
        {.label = labels[4],
         .flex = kColumnFlex,
         .numeric = true,
         .cell = [money](const Item &item) { return item.amount ? AcCell::amount(*money, *item.amount) : AcCell::dash(); }},
        {.label = labels[5], .flex = kColumnFlex, .cell = [](const Item &item) { return AcCell::badge(item.status); }},
    };
}

// Six times the widest of what the whole columns show, their headers included, with the
// cells' room at their sides and the frame's border.
int actionTableLeastWidth(const AcTable<DashboardActionItem> &table)
{
    const std::vector<QString> &labels = actionItemLabels();
    int widest = 0;
    const QFont headerFont = type::ac::columnHeader();
    for (const int column : kWholeColumns) {
        widest = std::max(widest, acTextWidth(headerFont, labels[std::size_t(column)].toUpper()));
        for (int row = 0; table.shownRow(row); ++row)
            widest = std::max(widest, acCellWidth(table.shownCells(row)[std::size_t(column)]));
    }
    // Equal flex gives each column a sixth of the width, so the widest text must fit in every
    // sixth: a widest of 100 gives 600, plus twelve cell paddings, plus 2. With no rows the
    // headers alone decide.
    return int(labels.size()) * (widest + 2 * kAcTableCellPadding) + 2;
}

// The kind in front keeps an invoice and a bill with the same id apart. Items without a document
// fall back on their reference: the period of a tax return, the SKU of a reorder.
QString actionItemKey(const DashboardActionItem &item)
{
    return QString::number(int(item.kind)) + QLatin1Char('|') + item.documentId.value_or(item.reference);
}

} // namespace

DashboardActionItems::DashboardActionItems(std::function<void(const DashboardActionItem &)> onTap, QWidget *parent)
    : QWidget(parent), m_money(std::make_shared<Money>(QStringLiteral("AED"), 2)),
      m_table(new AcTable<DashboardActionItem>(
          actionItemColumns(m_money),
          {.onTap = std::move(onTap), .shrinkWrap = true, .showCount = false, .noun = QStringLiteral("item"), .key = &actionItemKey})),
      m_allClear(new AcBanner(QStringLiteral("All clear – nothing overdue, due soon or waiting to be filed."), AcTone::positive))
{
    setObjectName(QStringLiteral("dashboardActionItems"));
    m_table->setObjectName(QStringLiteral("actionItemsTable"));
    m_allClear->setObjectName(QStringLiteral("actionItemsAllClear"));
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    // Beside the activity log the panel can be narrower than the items need: the table keeps
    // their width and scrolls sideways rather than cutting references, dates and amounts.
    m_sideways = acSidewaysScroll(m_table, "actionItemsSideways");
    acKeepSidewaysBarClear(m_sideways);
    column->addWidget(m_sideways);
    column->addWidget(m_allClear);
    m_panel = new AcPanel({.title = QStringLiteral("Action items"), .subtitle = QStringLiteral("Nothing needs attention"), .child = body});
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_panel);
    // Comes last because setItems uses the panel and the sideways scroll. With no items the panel
    // starts out on the banner.
    setItems({}, *m_money);
}

void DashboardActionItems::setItems(const std::vector<DashboardActionItem> &items, const Money &money)
{
    // Compared before the overwrite below, after which the two would be equal.
    const bool moneyChanged = *m_money != money;
    *m_money = money;
    // Keeps the full count, not the cut one: 14 items give ten rows and the subtitle "14 open".
    m_itemCount = items.size();
    const std::size_t shown = std::min<std::size_t>(items.size(), kShownItems);
    m_table->setRows(std::vector<DashboardActionItem>(items.begin(), items.begin() + std::ptrdiff_t(shown)));
    m_table->setMinimumWidth(actionTableLeastWidth(*m_table));
    m_sideways->setVisible(!items.empty());
    // Passes the stored flag back in, so the subtitle and the banner follow the new count.
    setIncomplete(m_incomplete);
    if (moneyChanged)
        m_table->body()->viewport()->update(); // the amounts are written in the money's decimals
}

// Works from the stored count, so it may be called before or after setItems. Open items outrank
// the flag: three items read "3 open" even when some books are missing. With no items and
// incomplete books neither table nor banner shows, and the subtitle alone explains why.
void DashboardActionItems::setIncomplete(bool incomplete)
{
    m_incomplete = incomplete;
    if (m_itemCount > 0)
        m_panel->setSubtitle(QString::number(m_itemCount) + QStringLiteral(" open"));
    else
        m_panel->setSubtitle(incomplete ? QStringLiteral("Couldn't check: some of the books did not load")
                                        : QStringLiteral("Nothing needs attention"));
    m_allClear->setVisible(m_itemCount == 0 && !incomplete);
}

} // namespace oz::accounting
