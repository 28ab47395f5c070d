#pragma once
// A money figure in the book's currency: grouped, negatives in parentheses, right-aligned on one
// line and cut with an ellipsis. The page hands it the book's Money (watched from moneyProvider)
// and builds it anew when the currency or its decimals change.
//
//   auto *total = new Amount(document.totalMinor, money, {.redNegative = true});
#include "accounting/src/domain/money.h"
#include "accounting/src/ui/kit/ac_text.h"

#include <QWidget>

#include <optional>

namespace oz::accounting {

struct AmountOptions {
    bool withCode = false;    // "AED 1,234.50" rather than "1,234.50"
    bool redNegative = false; // a negative amount in red
    std::optional<AcTextStyle> style; // AcText::amount() when unset
};

// What Amount shows for `minor`.
[[nodiscard]] QString amountText(const Money &money, qint64 minor, bool withCode);

class Amount final : public QWidget
{
public:
    Amount(qint64 minor, Money money, AmountOptions options = {}, QWidget *parent = nullptr);

    [[nodiscard]] QString text() const;
    // The colour it is drawn in now.
    [[nodiscard]] QColor color() const;

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    [[nodiscard]] AcTextStyle style() const;

    qint64 m_minor;
    Money m_money;
    AmountOptions m_options;
};

} // namespace oz::accounting
