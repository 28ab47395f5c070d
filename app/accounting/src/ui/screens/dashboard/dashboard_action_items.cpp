#include "accounting/src/ui/screens/dashboard/dashboard_action_items.h"

#include "accounting/src/domain/day_text.h"
#include "accounting/src/ui/kit/ac_banner.h"
#include "accounting/src/ui/kit/ac_panel.h"

#include <QListView>
#include <QVBoxLayout>

#include <algorithm>

namespace oz::accounting {
namespace {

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

std::vector<AcColumn<DashboardActionItem>> actionItemColumns(const std::shared_ptr<Money> &money)
{
    using Item = DashboardActionItem;
    return {
        {.label = QStringLiteral("Type"), .flex = 1, .cell = [](const Item &item) { return AcCell::text(item.type).ledByIcon(actionItemIcon(item.kind)); }},
        {.label = QStringLiteral("Reference"), .flex = 1, .cell = [](const Item &item) { return AcCell::link(item.reference); }},
        {.label = QStringLiteral("Party"), .flex = 1, .cell = [](const Item &item) { return AcCell::muted(item.party); }},
        {.label = QStringLiteral("Due"), .flex = 1, .cell = [](const Item &item) { return item.due ? AcCell::text(formatDay(*item.due)) : AcCell::dash(); }},
        {.label = QStringLiteral("Amount"),
         .flex = 1,
         .numeric = true,
         .cell = [money](const Item &item) { return item.amount ? AcCell::amount(*money, *item.amount) : AcCell::dash(); }},
        {.label = QStringLiteral("Status"), .flex = 1, .cell = [](const Item &item) { return AcCell::badge(item.status); }},
    };
}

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
    column->addWidget(m_table);
    column->addWidget(m_allClear);
    m_panel = new AcPanel({.title = QStringLiteral("Action items"), .subtitle = QStringLiteral("Nothing needs attention"), .child = body});
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_panel);
    setItems({}, *m_money);
}

void DashboardActionItems::setItems(const std::vector<DashboardActionItem> &items, const Money &money)
{
    const bool moneyChanged = *m_money != money;
    *m_money = money;
    m_itemCount = items.size();
    const std::size_t shown = std::min<std::size_t>(items.size(), kShownItems);
    m_table->setRows(std::vector<DashboardActionItem>(items.begin(), items.begin() + std::ptrdiff_t(shown)));
    m_table->setVisible(!items.empty());
    setIncomplete(m_incomplete);
    if (moneyChanged)
        m_table->body()->viewport()->update(); // the amounts are written in the money's decimals
}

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
