/*
 * Shows the price lists next to the chosen one's details and prices, or an empty state when there
 * is none to show. render() takes a whole view and arrange() rebuilds the choices and the panel
 * from it, while placeItems() keeps the prices table as long as its list is unchanged. Choosing a
 * list only calls m_onSelect; the pane itself moves on when render() brings a view with another
 * selectedId. The phone watch also ends in arrange(), since the choices take another form on a
 * phone.
 */
#include "accounting/src/ui/screens/pricing/price_lists_pane.h"

#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_card.h"
#include "accounting/src/ui/kit/ac_choice_card.h"
#include "accounting/src/ui/kit/ac_choice_list.h"
#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_empty_state.h"
#include "accounting/src/ui/kit/ac_key_value.h"
#include "accounting/src/ui/kit/ac_label.h"
#include "accounting/src/ui/kit/ac_page_layout.h"
#include "accounting/src/ui/kit/ac_panel.h"
#include "accounting/src/ui/kit/ac_phone.h"
#include "accounting/src/ui/screens/pricing/list_item_dialog.h"
#include "accounting/src/ui/screens/pricing/price_list_dialog.h"
#include "accounting/src/ui/screens/pricing/pricing_rules.h"
#include "components/elided_label.h"
#include "core/theme/theme_tokens.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace oz::accounting {
namespace {

RoleButton *priceListButton(const QString &label, ButtonRole kind, AcIcon icon, std::function<void()> onPressed)
{
    auto *button = acButton(label, kind, std::move(onPressed));
    button->setKitIcon(acKitIcon(icon));
    button->setButtonSize(ButtonSize::small);
    return button;
}

// On one line, cut with an ellipsis when the names pass the panel's width; all of them in the
// tooltip.
QWidget *assignedCustomersLabel(const QString &names)
{
    auto *label = new ElidedLabel(names);
    label->setObjectName(QStringLiteral("priceListCustomers"));
    label->setFont(acFont(13, 500));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setToolTip(names);
    keepAcColor(label, &AcColors::ink2);
    return label;
}

void discardPriceListView(QWidget *widget)
{
    // A tapped entry or card may be inside: the old view goes on the next turn.
    widget->hide();
    // Leaving the parent also takes the widget out of its layout at once, so the new view is not
    // laid out beside it.
    widget->setParent(nullptr);
    widget->deleteLater();
}

} // namespace

PriceListsPane::PriceListsPane(tk::Ref ref, std::function<void(const QString &)> onSelect, QWidget *parent)
    : QWidget(parent), m_ref(std::move(ref)), m_onSelect(std::move(onSelect))
{
    setObjectName(QStringLiteral("priceListsPane"));
    m_empty = new AcCard(acEmptyState(
        AcIcon::tag, QStringLiteral("No price lists yet"),
        QStringLiteral("Create lists such as \"Trade\" or \"Agency\" with their own prices or a % adjustment, then assign them to customers.")));
    m_content = new QWidget;
    m_row = new QHBoxLayout(m_content);
    m_row->setContentsMargins(0, 0, 0, 0);
    // Holds the shown list's panel on top and its prices table below; arrange() replaces the
    // panel, while the table may stay.
    auto *column = new QWidget;
    m_column = new QVBoxLayout(column);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(space::k12);
    m_row->addWidget(column, 1);
    auto *slot = new QVBoxLayout(this);
    slot->setContentsMargins(0, 0, 0, 0);
    slot->addWidget(m_empty);
    slot->addWidget(m_content);
    new AcPhoneWatch(this, [this](bool phone) {
        m_row->setDirection(phone ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
        m_row->setSpacing(phone ? 12 : 16);
        // Before the first render() there is no view to arrange, so only the direction and spacing
        // are set.
        if (m_rendered)
            arrange();
    });
}

void PriceListsPane::render(PriceListsView view)
{
    // An equal view is skipped to spare the rebuild. m_rendered lets the first one through even
    // when it equals the default m_view, as a view without lists may, so that the empty state
    // still gets its turn.
    if (m_rendered && view == m_view)
        return;
    m_view = std::move(view);
    m_rendered = true;
    arrange();
}

void PriceListsPane::arrange()
{
    m_shown = shownPriceList(m_view.lists, m_view.selectedId);
    m_empty->setVisible(!m_shown);
    m_content->setVisible(m_shown.has_value());
    for (QWidget *old : {m_choices, static_cast<QWidget *>(m_shownPanel)})
        if (old)
            discardPriceListView(old);
    // m_listsPanel and m_entries lie inside the old m_choices, so they are cleared with it;
    // otherwise they would point at deleted widgets.
    m_choices = nullptr;
    m_listsPanel = nullptr;
    m_entries = nullptr;
    m_shownPanel = nullptr;
    if (!m_shown) {
        m_assigned.clear();
        // A list with an empty id tells placeItems() to drop the table.
        placeItems(PriceList{});
        return;
    }
    // From here on m_shown holds a list, which choices() relies on to mark the current one.
    m_choices = choices(isAcPhone(this));
    m_row->insertWidget(0, m_choices);
    m_shownPanel = shownPanel(*m_shown);
    // Position 0 keeps the new panel above a table that stayed in the column.
    m_column->insertWidget(0, m_shownPanel);
    placeItems(*m_shown);
}

QWidget *PriceListsPane::choices(bool phone)
{
    // On a phone a strip of cards takes the place of the panel, and m_entries and m_listsPanel
    // stay null.
    if (phone) {
        std::vector<QWidget *> cards;
        for (const PriceList &list : m_view.lists)
            cards.push_back(new AcChoiceCard(list.name, adjustmentShortText(list.adjustmentPercent), list.id == m_shown->id,
                                             [this, id = list.id] { m_onSelect(id); }));
        return acChoiceStrip(std::move(cards));
    }
    // An entry's number is its index in m_view.lists: the third of three rows has item 2 and
    // selects lists.at(2). This holds because render() rebuilds the entries whenever it replaces
    // m_view.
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

AcPanel *PriceListsPane::shownPanel(const PriceList &list)
{
    // The buttons capture copies, as the list passed in lives in m_shown, which the next arrange()
    // overwrites.
    auto *edit = priceListButton(QStringLiteral("Edit list"), ButtonRole::secondary, AcIcon::edit,
                                 [this, list] { (void)showPriceListDialog(this, list); });
    edit->setObjectName(QStringLiteral("priceListEdit"));
    auto *add = priceListButton(QStringLiteral("Add price"), ButtonRole::primary, AcIcon::plus,
                                [this, id = list.id] { showListItemDialog(this, id, std::nullopt); });
    add->setObjectName(QStringLiteral("priceListAddPrice"));
    m_assigned = assignedCustomersText(m_view.contacts, list.id);
    auto *panel = new AcPanel({.title = list.name,
                               .subtitle = adjustmentLongText(list.adjustmentPercent),
                               .actions = {edit, add},
                               .child = new AcKeyValue(QStringLiteral("Assigned customers"), assignedCustomersLabel(m_assigned)),
                               .insets = {16, 8, 16, 8}});
    panel->setObjectName(QStringLiteral("priceListShown"));
    return panel;
}

// Reuses the table when the list compares equal, handing it just the products, and replaces it
// otherwise. After a rename, for example, the list differs from m_itemsList, so a table is built
// for the new one and the old box is discarded last.
void PriceListsPane::placeItems(const PriceList &list)
{
    if (m_items && m_itemsList == list) {
        m_items->setProducts(m_view.products);
        return;
    }
    // The new table watches the list's prices before the old one lets them go, so a list that
    // only changed its name or adjustment keeps its loaded prices.
    QWidget *old = m_itemsBox;
    m_items = nullptr;
    m_itemsBox = nullptr;
    // Stays unset for an empty id, so no list counts as placed while there is no table.
    m_itemsList.reset();
    if (!list.id.isEmpty()) {
        m_items = listItemsTable(m_ref, list, [this, id = list.id](const PriceListItem &item) { showListItemDialog(this, id, item); });
        m_items->setProducts(m_view.products);
        m_itemsList = list;
        m_itemsBox = acFill(m_items);
        m_column->addWidget(m_itemsBox, 1);
    }
    if (old)
        discardPriceListView(old);
}

} // namespace oz::accounting
