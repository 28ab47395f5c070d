#pragma once
// The accounts dashboard's invoices by status, painted: one line per status in the server's
// order with its display name, a bar of its count against the largest count, the count and the
// status's total amount.
#include "components/screen_theme.h"
#include "core/models/dashboard/accounts_overview.h"

#include <QWidget>

#include <vector>

namespace oz {

// An invoice status's colour as its light value: paid and any status not listed green, overdue
// red, partially paid amber, sent blue, cancelled grey.
[[nodiscard]] QRgb accountsInvoiceStatusColour(const QString &status);

class AccountsStatusBars final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kLineHeight = 7 + 18 + 7;

    explicit AccountsStatusBars(std::vector<InvoiceStatusCount> counts, ScreenTheme theme = {}, QWidget *parent = nullptr);

    [[nodiscard]] const std::vector<InvoiceStatusCount> &counts() const { return m_counts; }
    // How far the bar of line `line` is filled: its count over the largest, 0 when that is 0.
    [[nodiscard]] qreal fraction(std::size_t line) const;
    [[nodiscard]] QSize sizeHint() const override { return {480, height()}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::vector<InvoiceStatusCount> m_counts;
    qint64 m_largest = 0;
    ScreenTheme m_theme;
};

} // namespace oz
