#pragma once
// The head of the stock transactions page: the material's current stock with its long unit and
// the stock pill ("Low Stock" or "Good"), and under a divider the totals taken in and out.
#include "components/screen_theme.h"
#include "core/models/material_model.h"
#include "screens/materials/stock_transaction_rules.h"

#include <QWidget>

class QLabel;

namespace oz {

class StockSummaryCard final : public QWidget
{
    Q_OBJECT
public:
    explicit StockSummaryCard(ScreenTheme theme, QWidget *parent = nullptr);

    void render(const MaterialModel &material, const StockTotals &totals);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void stylePill();

    ScreenTheme m_theme;
    QLabel *m_stock;
    QLabel *m_pill;
    QLabel *m_totalIn;
    QLabel *m_totalOut;
    bool m_low = false;
};

} // namespace oz
