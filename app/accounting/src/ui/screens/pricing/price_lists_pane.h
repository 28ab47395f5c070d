#pragma once
// The "Price lists" tab: with no list, an invitation to make one; else the lists (a panel of
// entries on a desktop, a strip of cards on a phone) beside the shown list: its adjustment, its
// two buttons, the customers who carry it and its explicit prices. The shown list is the
// selected one, or the first when none is selected or the selected one is gone.
//
//   auto *lists = new PriceListsPane(ref, [this](const QString &id) { selectList(id); });
//   lists->render({.lists = ..., .contacts = ..., .products = ..., .selectedId = m_selectedListId});
#include "accounting/src/data/schema/contact.h"
#include "accounting/src/data/schema/price_list.h"
#include "accounting/src/data/schema/product.h"
#include "accounting/src/ui/screens/pricing/priced_rows_table.h"

#include <toolkit/state/ref.h>

#include <QHash>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QBoxLayout;
class QVBoxLayout;

namespace oz::accounting {

class AcChoiceList;
class AcPanel;

struct PriceListsView {
    std::vector<PriceList> lists;
    std::vector<Contact> contacts;
    QHash<QString, Product> products;
    std::optional<QString> selectedId;

    friend bool operator==(const PriceListsView &, const PriceListsView &) = default;
};

class PriceListsPane final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kListWidth = 270;

    PriceListsPane(tk::Ref ref, std::function<void(const QString &)> onSelect, QWidget *parent = nullptr);

    void render(PriceListsView view);

    [[nodiscard]] const std::optional<PriceList> &shownList() const { return m_shown; }
    // Null while they are not shown.
    [[nodiscard]] AcPanel *listsPanel() const { return m_listsPanel; }
    [[nodiscard]] AcChoiceList *listEntries() const { return m_entries; }
    [[nodiscard]] AcPanel *shownPanel() const { return m_shownPanel; }
    [[nodiscard]] ListItemsTable *itemsTable() const { return m_items; }
    [[nodiscard]] QString assignedCustomers() const { return m_assigned; }

private:
    void arrange();
    [[nodiscard]] QWidget *choices(bool phone);
    [[nodiscard]] AcPanel *shownPanel(const PriceList &list);
    void placeItems(const PriceList &list);

    tk::Ref m_ref;
    std::function<void(const QString &)> m_onSelect;
    PriceListsView m_view;
    bool m_rendered = false;
    std::optional<PriceList> m_shown;
    QString m_assigned;
    QWidget *m_empty;
    QWidget *m_content;
    QBoxLayout *m_row;
    QVBoxLayout *m_column;
    QWidget *m_choices = nullptr;
    AcPanel *m_listsPanel = nullptr;
    AcChoiceList *m_entries = nullptr;
    AcPanel *m_shownPanel = nullptr;
    // Kept while the same list shows, so its sort and scroll stay.
    ListItemsTable *m_items = nullptr;
    QWidget *m_itemsBox = nullptr;
    std::optional<PriceList> m_itemsList;
};

} // namespace oz::accounting
