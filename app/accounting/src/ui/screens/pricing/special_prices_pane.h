#pragma once
// The "Customer special prices" tab: a picker of the active customers and, once one is chosen,
// the button that adds a special price for them and their special prices; before that, a hint
// to pick one. A chosen customer who is no longer loaded counts as none chosen.
//
//   auto *special = new SpecialPricesPane(ref, [this](const QString &id) { selectCustomer(id); });
//   special->render({.contacts = ..., .products = ..., .selectedId = m_selectedCustomerId});
#include "accounting/src/data/schema/contact.h"
#include "accounting/src/data/schema/product.h"
#include "accounting/src/ui/screens/pricing/priced_rows_table.h"
#include "components/role_button.h"

#include <toolkit/state/ref.h>

#include <QHash>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QBoxLayout;
class QVBoxLayout;

namespace oz::accounting {

template<class T>
class AcPickerField;

struct SpecialPricesView {
    std::vector<Contact> contacts;
    QHash<QString, Product> products;
    std::optional<QString> selectedId;

    friend bool operator==(const SpecialPricesView &, const SpecialPricesView &) = default;
};

class SpecialPricesPane final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kPickerWidth = 340;

    SpecialPricesPane(tk::Ref ref, std::function<void(const QString &)> onSelect, QWidget *parent = nullptr);

    void render(SpecialPricesView view);

    [[nodiscard]] AcPickerField<Contact> *customerPicker() const { return m_picker; }
    // Null while no customer is chosen.
    [[nodiscard]] RoleButton *addButton() const { return m_add; }
    [[nodiscard]] ContactPricesTable *pricesTable() const { return m_prices; }
    [[nodiscard]] const std::optional<Contact> &shownCustomer() const { return m_customer; }

private:
    void arrange();

    tk::Ref m_ref;
    SpecialPricesView m_view;
    std::optional<Contact> m_customer;
    AcPickerField<Contact> *m_picker;
    QBoxLayout *m_bar;
    QVBoxLayout *m_column;
    RoleButton *m_add = nullptr;
    QWidget *m_hint = nullptr;
    QPointer<ContactPricesTable> m_prices;
    QWidget *m_pricesBox = nullptr;
    bool m_arranged = false;
};

} // namespace oz::accounting
