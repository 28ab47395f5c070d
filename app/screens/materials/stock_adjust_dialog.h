#pragma once
// "Stock In": how much of a material arrived (in its unit) and an optional note; confirming
// hands both, the note trimmed or none, to the opener's request, which records the new batch.
// Opened from the drawer's "Receive" and from a table row's "Receive batch".
#include "screens/materials/stock_dialog_shell.h"

#include <functional>
#include <optional>

namespace oz {

class NumField;
class OzmiField;

class StockAdjustDialog final : public StockDialogShell
{
    Q_OBJECT
public:
    static inline const QString kQuantityError = QStringLiteral("Enter a valid quantity");
    using Confirm = std::function<QCoro::Task<>(double quantity, std::optional<QString> note)>;

    StockAdjustDialog(const MaterialModel &material, Confirm onConfirm, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    [[nodiscard]] NumField *quantityField() const { return m_quantity; }
    [[nodiscard]] OzmiField *noteField() const { return m_note; }

    // The quantity field's caption: the type's name, none for liters.
    [[nodiscard]] static QString quantityLabel(MeasureType type);

protected:
    void confirm() override;

private:
    void refresh();

    Confirm m_onConfirm;
    bool m_submitted = false;
    NumField *m_quantity;
    OzmiField *m_note;
};

} // namespace oz
