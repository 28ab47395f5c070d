#pragma once
// The page that shows a stock movement just recorded: the batch's barcode (the new batch's for
// stock in, the batch drawn from for stock out), the material, its measure type, the quantity
// and the note, read-only. "Done" and going back close it.
#include "components/screen_theme.h"
#include "core/models/stock_transaction.h"
#include "enums/measure_type.h"

#include <QWidget>

#include <optional>

namespace oz {

class ProductBarcode;
class RoleButton;
class StockPageBar;

class StockEntryDetailsScreen final : public QWidget
{
    Q_OBJECT
public:
    // `barcode` is the code shown; without it, the transaction's own.
    StockEntryDetailsScreen(StockTransaction transaction, QString materialName, MeasureType measureType,
                            std::optional<QString> barcode, ScreenTheme theme = ScreenTheme::current(),
                            QWidget *parent = nullptr);

    [[nodiscard]] bool isStockIn() const { return m_transaction.type == TransactionType::stockIn; }
    [[nodiscard]] StockPageBar *bar() const { return m_bar; }
    [[nodiscard]] ProductBarcode *label() const { return m_label; }
    [[nodiscard]] const QString &description() const { return m_description; }
    [[nodiscard]] RoleButton *doneButton() const { return m_done; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void close();

    StockTransaction m_transaction;
    ScreenTheme m_theme;
    QString m_description;
    double m_measure;
    StockPageBar *m_bar;
    ProductBarcode *m_label = nullptr;
    RoleButton *m_done = nullptr;
};

} // namespace oz
