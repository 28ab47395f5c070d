#pragma once
// The bottom sheet of a stock movement or of a material: a drag handle, the title, the label
// of its barcode when it has one, its rows of label and value (a loading bar where a value is
// still looked up), the "Barcode" export button when offered and "Close". As tall as what it
// holds; white with rounded top corners. Values that arrive later go in with setValue.
#include "components/screen_theme.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QVBoxLayout;

namespace oz {

class ProductBarcode;
class RoleButton;

class StockDetailsSheet final : public QWidget
{
    Q_OBJECT
public:
    struct Row {
        QString key;   // names the row for setValue and for tests
        QString label;
        std::optional<QString> value; // a loading bar while none
    };
    struct Params {
        QString title;
        std::optional<QString> barcode; // no label when none
        std::vector<Row> rows;
        // The export button, when offered; it is handed the sheet and its label (none without one).
        std::function<void(StockDetailsSheet *, QPointer<ProductBarcode>)> onExport;
        std::vector<Row> rowsAfterExport;
    };

    StockDetailsSheet(Params params, ScreenTheme theme, QWidget *parent = nullptr);

    void setValue(const QString &key, const QString &value);
    [[nodiscard]] ProductBarcode *label() const { return m_label; }
    [[nodiscard]] RoleButton *exportButton() const { return m_export; }

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void addRow(QVBoxLayout *column, const Row &row);

    ScreenTheme m_theme;
    ProductBarcode *m_label = nullptr;
    RoleButton *m_export = nullptr;
    struct Shown {
        QString key;
        QLabel *value;
        QWidget *loading;
    };
    std::vector<Shown> m_rows;
};

} // namespace oz
