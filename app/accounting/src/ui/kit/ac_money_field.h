#pragma once
// The amount input of the accounting forms, in the book's money: right-aligned, the currency
// code before the value, the hint of zero in the currency's decimals ("0.00"), the number
// filter, and validation by Money::parse ("Not a valid amount", and "Must not be negative"
// unless negatives are allowed). The page that watches moneyProvider hands it each new Money.
#include "accounting/src/domain/money.h"
#include "accounting/src/ui/kit/ac_text_field.h"

#include <memory>

namespace oz::accounting {

struct AcMoneyFieldParams {
    QString label;
    QString text;
    QString help;
    bool allowNegative = false;
    std::function<void(const QString &)> onChanged;
    bool showCurrency = true;
};

// None for an empty or blank text and for an amount `money` reads (not below zero unless
// `allowNegative`); else the message.
[[nodiscard]] std::optional<QString> moneyFieldError(const QString &text, const Money &money, bool allowNegative);

class AcMoneyField final : public AcTextField
{
public:
    AcMoneyField(AcMoneyFieldParams params, Money money, QWidget *parent = nullptr);

    // The prefix and the hint follow the new currency; the typed text stays.
    void setMoney(const Money &money);
    [[nodiscard]] const Money &money() const { return *m_money; }

private:
    AcMoneyField(AcMoneyFieldParams params, std::shared_ptr<Money> money, QWidget *parent);
    void showMoney();

    std::shared_ptr<Money> m_money;
    bool m_showCurrency;
};

} // namespace oz::accounting
