#pragma once
// The price simulation: a customer (or none), an item and a quantity, and the unit price the
// books would charge for them, the line total and the rule the books say gave the price. Every
// change of a choice asks again; only the answer to the newest question is shown, and a
// refused question shows its reason in place of a price. It changes nothing in the books.
#include "accounting/src/data/schema/contact.h"
#include "accounting/src/data/schema/product.h"
#include "accounting/src/domain/money.h"
#include "accounting/src/providers/lookups.h"
#include "accounting/src/intents/trade_editor_intents.h"

#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>
#include <QWidget>

#include <optional>

class QLabel;

namespace oz::accounting {

class AcBanner;
class AcNumberField;
template<class T>
class AcPickerField;

class PriceChecker final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kWidth = 720;

    explicit PriceChecker(tk::Ref ref, QWidget *parent = nullptr);

    void chooseCustomer(const std::optional<QString> &contactId);
    void chooseItem(const QString &productId);
    void setQuantityText(const QString &text);

    [[nodiscard]] AcPickerField<Contact> *customerPicker() const { return m_customer; }
    [[nodiscard]] AcPickerField<Product> *itemPicker() const { return m_item; }
    [[nodiscard]] AcNumberField *quantityField() const { return m_quantity; }
    [[nodiscard]] const std::optional<PriceQuote> &answer() const { return m_answer; }
    [[nodiscard]] AcBanner *failure() const { return m_failure; }

private:
    void run();
    QCoro::Task<> ask(int run, std::optional<QString> contactId, QString productId, double quantity);
    void render();
    [[nodiscard]] std::optional<Product> item() const;

    tk::Ref m_ref;
    Lookups m_lookups;
    Money m_money;
    std::optional<QString> m_customerId;
    std::optional<QString> m_itemId;
    std::optional<PriceQuote> m_answer;
    std::optional<QString> m_failureText;
    int m_runs = 0;
    AcPickerField<Contact> *m_customer;
    AcPickerField<Product> *m_item;
    AcNumberField *m_quantity;
    QWidget *m_result;
    QLabel *m_unitPrice;
    QLabel *m_lineTotal;
    QLabel *m_source;
    AcBanner *m_failure;
};

} // namespace oz::accounting
