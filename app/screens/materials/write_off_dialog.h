#pragma once
// "Write Off Stock": why (one of five reasons, chosen as chips; once chosen a reason cannot be
// cleared), how much and an optional note. Confirming hands the quantity and the note to store,
// tagged with the reason, to the opener's request, which writes the open batch off. Nothing
// here compares the quantity with what is left.
#include "screens/materials/stock_dialog_shell.h"
#include "screens/materials/write_off_reason.h"

#include <functional>
#include <optional>
#include <vector>

namespace oz {

class NumField;
class OzmiField;
class WriteOffReasonChip;

class WriteOffDialog final : public StockDialogShell
{
    Q_OBJECT
public:
    static inline const QString kReasonError = QStringLiteral("Please select a reason");
    static inline const QString kQuantityError = QStringLiteral("Enter a valid quantity");
    using Confirm = std::function<QCoro::Task<>(double quantity, QString note)>;

    WriteOffDialog(const MaterialModel &material, Confirm onConfirm, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    [[nodiscard]] std::optional<WriteOffReason> reason() const { return m_reason; }
    [[nodiscard]] NumField *quantityField() const { return m_quantity; }
    [[nodiscard]] OzmiField *noteField() const { return m_note; }

protected:
    void confirm() override;

private:
    void choose(WriteOffReason reason);
    void refresh();

    Confirm m_onConfirm;
    std::optional<WriteOffReason> m_reason;
    bool m_submitted = false;
    std::vector<WriteOffReasonChip *> m_chips;
    QWidget *m_reasonError;
    NumField *m_quantity;
    OzmiField *m_note;
};

} // namespace oz
