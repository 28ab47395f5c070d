#pragma once
// The tables of explicit prices: a list's prices and a customer's special prices. Each watches
// its rows (a family provider entry) and shows them through AcAsync (a spinner while they first
// load, the failure's banner), each row beside its item as the page's item lookup has it, so a
// reloaded item list repaints the rows without loading them again.
//
//   auto *items = listItemsTable(ref, list, [this](const PriceListItem &item) { edit(item); });
//   items->setProducts(lookups.productMap());
#include "accounting/src/data/schema/contact_price.h"
#include "accounting/src/data/schema/price_list.h"
#include "accounting/src/data/schema/price_list_item.h"
#include "accounting/src/data/schema/product.h"
#include "accounting/src/domain/money.h"
#include "accounting/src/providers/settings_providers.h"
#include "accounting/src/ui/kit/ac_async.h"
#include "accounting/src/ui/kit/ac_table.h"

#include <toolkit/state/async_value.h>
#include <toolkit/state/ref.h>
#include <toolkit/state/stream_provider.h>

#include <QHash>
#include <QListView>
#include <QVBoxLayout>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace oz::accounting {

// A price row and its item, none when the item is not loaded.
template<class Stored>
struct PricedRow {
    Stored stored;
    std::optional<Product> product;

    friend bool operator==(const PricedRow &, const PricedRow &) = default;
};

template<class Stored>
class PricedRowsTable final : public QWidget
{
public:
    using Row = PricedRow<Stored>;

    // `money` is what the columns format with; the table keeps it at the book's currency.
    PricedRowsTable(tk::Ref ref, const tk::StreamProvider<std::vector<Stored>> &rows, std::shared_ptr<Money> money,
                    std::vector<AcColumn<Row>> columns, AcTableOptions<Row> options, QWidget *parent = nullptr)
        : QWidget(parent), m_money(std::move(money)), m_table(new AcTable<Row>(std::move(columns), std::move(options))),
          m_body(new AcAsync)
    {
        auto *column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(m_body);
        *m_money = ref.read(moneyProvider);
        ref.watch(moneyProvider, this, [this](const Money &money) {
            *m_money = money;
            m_table->body()->viewport()->update();
        });
        ref.watch(rows, this, [this](const tk::AsyncValue<std::vector<Stored>> &value) {
            m_rows = value;
            render();
        });
        m_rows = ref.read(rows);
        render();
    }

    void setProducts(QHash<QString, Product> products)
    {
        m_products = std::move(products);
        render();
    }

    [[nodiscard]] AcTable<Row> *table() const { return m_table; }
    [[nodiscard]] AcAsync *body() const { return m_body; }

private:
    void render()
    {
        if (const std::vector<Stored> *stored = m_rows.value()) {
            std::vector<Row> rows;
            rows.reserve(stored->size());
            for (const Stored &each : *stored) {
                const auto product = m_products.constFind(each.productId);
                rows.push_back({each, product == m_products.cend() ? std::nullopt : std::optional(*product)});
            }
            m_table->setRows(std::move(rows));
        }
        m_body->render(m_rows, [this](const std::vector<Stored> &) { return m_table; });
    }

    std::shared_ptr<Money> m_money;
    QHash<QString, Product> m_products;
    tk::AsyncValue<std::vector<Stored>> m_rows = tk::AsyncValue<std::vector<Stored>>::loading();
    AcTable<Row> *m_table;
    AcAsync *m_body;
};

using ListItemsTable = PricedRowsTable<PriceListItem>;
using ContactPricesTable = PricedRowsTable<ContactPrice>;

// The explicit prices of `list`: item, from quantity, standard and list price, and the list
// price against the standard one. A tap on a row edits it.
[[nodiscard]] ListItemsTable *listItemsTable(tk::Ref ref, const PriceList &list, std::function<void(const PriceListItem &)> onTap);

// The special prices of a customer: item, standard and special price. A tap on a row edits it.
[[nodiscard]] ContactPricesTable *contactPricesTable(tk::Ref ref, const QString &contactId,
                                                      std::function<void(const ContactPrice &)> onTap);

} // namespace oz::accounting
