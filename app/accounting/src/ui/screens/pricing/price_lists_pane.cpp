#include "accounting/src/ui/screens/pricing/price_lists_pane.h"

#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_card.h"
#include "accounting/src/ui/kit/ac_choice_card.h"
#include "accounting/src/ui/kit/ac_choice_list.h"
#include "accounting/src/ui/kit/ac_empty_state.h"
#include "accounting/src/ui/kit/ac_key_value.h"
#include "accounting/src/ui/kit/ac_page_layout.h"
#include "accounting/src/ui/kit/ac_panel.h"
#include "accounting/src/ui/kit/ac_phone.h"
#include "accounting/src/ui/screens/pricing/list_item_dialog.h"
#include "accounting/src/ui/screens/pricing/price_list_dialog.h"
#include "accounting/src/ui/screens/pricing/pricing_rules.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace oz::accounting {
namespace {

AcButton *priceListButton(const QString &label, AcButtonKind kind, AcIcon icon, std::function<void()> onPressed)
{
    auto *button = new AcButton(label, kind, std::move(onPressed));
    button->setIconKind(icon);
    button->setCompact(true);
    return button;
}

void discardPriceListView(QWidget *widget)
{
    // A tapped entry or card may be inside: the old view goes on the next turn.
    widget->hide();
    widget->setParent(nullptr);
    widget->deleteLater();
}

} // namespace

PriceListsPane::PriceListsPane(tk::Ref ref, std::function<void(const QString &)> onSelect, QWidget *parent)
    : QWidget(parent), m_ref(std::move(ref)), m_onSelect(std::move(onSelect))
{
    setObjectName(QStringLiteral("priceListsPane"));
    m_slot = new QVBoxLayout(this);
    m_slot->setContentsMargins(0, 0, 0, 0);
    new AcPhoneWatch(this, [this](bool) { arrange(); });
}

void PriceListsPane::render(PriceListsView view)
{
    if (m_body && view == m_view)
        return;
    m_view = std::move(view);
    arrange();
}

void PriceListsPane::arrange()
{
    m_shown = shownPriceList(m_view.lists, m_view.selectedId);
    if (m_items && m_itemsList != m_shown) {
        discardPriceListView(m_items);
        m_items = nullptr;
    }
    if (m_items) {
        // Out of the body about to go.
        m_items->setParent(nullptr);
        m_items->setProducts(m_view.products);
    }
    if (m_body)
        discardPriceListView(m_body);
    m_listsPanel = nullptr;
    m_entries = nullptr;
    m_shownPanel = nullptr;
    if (!m_shown) {
        m_assigned.clear();
        m_body = new AcCard(new AcEmptyState(
            AcIcon::tag, QStringLiteral("No price lists yet"),
            QStringLiteral("Create lists such as \"Trade\" or \"Agency\" with their own prices or a % adjustment, then assign them to customers.")));
        m_slot->addWidget(m_body);
        return;
    }
    const bool phone = isAcPhone(this);
    m_body = new QWidget;
    QBoxLayout *row = phone ? static_cast<QBoxLayout *>(new QVBoxLayout(m_body)) : new QHBoxLayout(m_body);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(phone ? 12 : 16);
    row->addWidget(choices(phone));
    row->addWidget(shownColumn(*m_shown), 1);
    m_slot->addWidget(m_body);
}

QWidget *PriceListsPane::choices(bool phone)
{
    if (phone) {
        std::vector<QWidget *> cards;
        for (const PriceList &list : m_view.lists)
            cards.push_back(new AcChoiceCard(list.name, adjustmentShortText(list.adjustmentPercent), list.id == m_shown->id,
                                             [this, id = list.id] { m_onSelect(id); }));
        return acChoiceStrip(std::move(cards));
    }
    m_entries = new AcChoiceList(AcChoiceStyle::navigation, [this](int item) {
        m_onSelect(m_view.lists.at(std::size_t(item)).id);
    });
    std::vector<AcChoiceRow> rows;
    for (std::size_t index = 0; index < m_view.lists.size(); ++index) {
        const PriceList &list = m_view.lists[index];
        rows.push_back({.item = int(index), .label = list.name, .subtitle = adjustmentShortText(list.adjustmentPercent)});
        if (list.id == m_shown->id)
            m_entries->setCurrentItem(int(index));
    }
    m_entries->setRows(std::move(rows));
    m_listsPanel = new AcPanel({.title = QStringLiteral("Price lists"),
                                .subtitle = QString::number(m_view.lists.size()) + QStringLiteral(" defined"),
                                .child = m_entries,
                                .insets = {},
                                .expand = true});
    m_listsPanel->setObjectName(QStringLiteral("priceListsPanel"));
    m_listsPanel->setFixedWidth(kListWidth);
    return m_listsPanel;
}

QWidget *PriceListsPane::shownColumn(const PriceList &list)
{
    auto *edit = priceListButton(QStringLiteral("Edit list"), AcButtonKind::secondary, AcIcon::edit,
                                 [this, list] { (void)showPriceListDialog(this, list); });
    edit->setObjectName(QStringLiteral("priceListEdit"));
    auto *add = priceListButton(QStringLiteral("Add price"), AcButtonKind::primary, AcIcon::plus,
                                [this, id = list.id] { showListItemDialog(this, id, std::nullopt); });
    add->setObjectName(QStringLiteral("priceListAddPrice"));
    m_assigned = assignedCustomersText(m_view.contacts, list.id);
    m_shownPanel = new AcPanel({.title = list.name,
                                .subtitle = adjustmentLongText(list.adjustmentPercent),
                                .actions = {edit, add},
                                .child = AcKeyValue::text(QStringLiteral("Assigned customers"), m_assigned),
                                .insets = {16, 8, 16, 8}});
    m_shownPanel->setObjectName(QStringLiteral("priceListShown"));
    if (!m_items) {
        m_items = listItemsTable(m_ref, list, [this, id = list.id](const PriceListItem &item) { showListItemDialog(this, id, item); });
        m_items->setProducts(m_view.products);
        m_itemsList = list;
    }
    auto *column = new QWidget;
    auto *rows = new QVBoxLayout(column);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(12);
    rows->addWidget(m_shownPanel);
    rows->addWidget(acFill(m_items), 1);
    return column;
}

} // namespace oz::accounting
