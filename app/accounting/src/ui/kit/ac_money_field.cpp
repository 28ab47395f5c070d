/*
 * Sets up a text field for amounts, with validator, filter and hint all following one Money. That
 * Money sits behind a shared pointer held by both the field and its validator, so setMoney()
 * changes the currency for both without building the field again.
 */
#include "accounting/src/ui/kit/ac_money_field.h"

#include "accounting/src/ui/kit/ac_input_box.h"
#include "accounting/src/ui/kit/ac_number_field.h"

namespace oz::accounting {

std::optional<QString> moneyFieldError(const QString &text, const Money &money, bool allowNegative)
{
    // Blank text passes, so a form that requires an amount has to check for that itself.
    if (text.trimmed().isEmpty())
        return std::nullopt;
    const std::optional<qint64> amount = money.parse(text);
    if (!amount)
        return QStringLiteral("Not a valid amount");
    // Zero passes in either case; only an amount below it depends on `allowNegative`.
    if (!allowNegative && *amount < 0)
        return QStringLiteral("Must not be negative");
    return std::nullopt;
}

namespace {

// Moves `onChanged` out of `params` and copies the rest, so the constructor can still read
// showCurrency afterwards.
AcTextFieldParams textParamsOf(AcMoneyFieldParams &params, const std::shared_ptr<Money> &money)
{
    return {.label = params.label,
            .text = params.text,
            .help = params.help,
            .validator = [money, allowNegative = params.allowNegative](const QString &text) {
                return moneyFieldError(text, *money, allowNegative);
            },
            .onChanged = std::move(params.onChanged),
            .keyboard = Qt::ImhFormattedNumbersOnly,
            .inputFilter = [](QObject *owner) { return new AcNumberFilter(owner); },
            .textAlign = Qt::AlignRight};
}

} // namespace

// Wraps the Money before delegating, because the base class needs the validator, and with it the
// pointer, before m_money exists.
AcMoneyField::AcMoneyField(AcMoneyFieldParams params, Money money, QWidget *parent)
    : AcMoneyField(std::move(params), std::make_shared<Money>(std::move(money)), parent)
{
}

AcMoneyField::AcMoneyField(AcMoneyFieldParams params, std::shared_ptr<Money> money, QWidget *parent)
    : AcTextField(textParamsOf(params, money), parent), m_money(std::move(money)), m_showCurrency(params.showCurrency)
{
    setObjectName(QStringLiteral("acMoneyField"));
    showMoney();
}

// Assigns into the shared Money rather than replacing the pointer; with a new pointer the
// validator would go on parsing by the old currency.
void AcMoneyField::setMoney(const Money &money)
{
    *m_money = money;
    showMoney();
}

void AcMoneyField::showMoney()
{
    box()->setHint(m_money->editable(0));
    box()->setPrefixText(m_showCurrency ? m_money->code() + QLatin1Char(' ') : QString());
}

} // namespace oz::accounting
