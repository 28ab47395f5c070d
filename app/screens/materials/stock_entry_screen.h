#pragma once
// The phone-style form that records one stock movement: stock in of a material typed in by hand
// (created first unless a loaded material has its name), stock in of a scanned material, or
// stock out of a scanned batch. A saved movement is shown on the transaction page; when that
// closes, the form closes with the quantity. Cancel and back close it with nothing. While the
// material holder works, a modal progress covers the page. The stock-in form leads to the
// scanner: its viewfinder button to scan a material in, the red upload action to scan a batch
// out, each in place of the form.
#include "components/form_kit/modal_dropdown.h"
#include "components/screen_theme.h"
#include "core/models/material_model.h"
#include "core/models/stock_transaction.h"
#include "screens/materials/stock_entry_rules.h"

#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>

#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>

class QAbstractButton;
class QLineEdit;
class QPlainTextEdit;

namespace oz {

class BusyOverlay;
enum class CameraPermission;
class RoleButton;
class StockEntryField;
class StockPageBar;

class StockEntryScreen final : public QWidget
{
    Q_OBJECT
public:
    static inline const QString kFillRequired = QStringLiteral("Make sure to fill in all the required inputs");

    // Stock in: of `material`, or of one typed in by hand without it.
    [[nodiscard]] static std::unique_ptr<StockEntryScreen> stockin(tk::Ref ref, std::optional<MaterialModel> material = {},
                                                                   ScreenTheme theme = ScreenTheme::current());
    // Stock out comes with the material and the batch (its stock-in transaction) drawn from.
    StockEntryScreen(tk::Ref ref, std::optional<MaterialModel> material, std::optional<StockTransaction> transaction,
                     bool isStockIn, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    [[nodiscard]] bool isStockIn() const { return m_isStockIn; }
    [[nodiscard]] bool isManualEntry() const { return m_isManualEntry; }
    [[nodiscard]] StockEntryMode mode() const { return m_mode; }
    [[nodiscard]] MeasureType measureType() const { return m_measureType; }
    [[nodiscard]] StockPageBar *bar() const { return m_bar; }
    [[nodiscard]] StockEntryField *nameField() const { return m_nameField; }
    [[nodiscard]] StockEntryField *descriptionField() const { return m_descriptionField; }
    [[nodiscard]] StockEntryField *measureTypeField() const { return m_measureField; }
    [[nodiscard]] StockEntryField *quantityField() const { return m_quantityField; }
    // The inputs of a manual entry; nullptr in the other modes.
    [[nodiscard]] QLineEdit *nameInput() const { return m_nameInput; }
    [[nodiscard]] QPlainTextEdit *descriptionInput() const { return m_descriptionInput; }
    [[nodiscard]] ModalDropdown<MeasureType> *measureTypeInput() const { return m_measureInput; }
    [[nodiscard]] QLineEdit *quantityInput() const { return m_quantityInput; }
    [[nodiscard]] RoleButton *saveButton() const { return m_save; }
    [[nodiscard]] RoleButton *cancelButton() const { return m_cancel; }
    // The ways to the scanner: nullptr for stock out.
    [[nodiscard]] QAbstractButton *scanInButton() const { return m_scanIn; }
    [[nodiscard]] bool showsBusy() const { return !m_busy.isNull(); }

    void chooseMeasureType(MeasureType type);
    void save();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    [[nodiscard]] QWidget *buildScanNote();
    [[nodiscard]] QWidget *buildForm();
    [[nodiscard]] QWidget *buildBottomBar();
    [[nodiscard]] QWidget *shownValue(const QString &objectName, const QString &text, const QFont &font);
    // Runs the form's checks, each message under its field; true when all pass.
    [[nodiscard]] bool validate();
    [[nodiscard]] QCoro::Task<> saveEntry();
    // Asked before the batch scanner opens; the scanner needs no leave, so the answer changes nothing.
    static CameraPermission requestCameraPermission();
    void openScanner(bool stockIn);
    void close(std::optional<double> quantity);
    // The holder's busy flag, as its subscription hands it over: the overlay follows it.
    void followBusy(bool holderBusy);

    tk::Ref m_ref;
    std::optional<MaterialModel> m_material;
    std::optional<StockTransaction> m_transaction;
    bool m_isStockIn;
    ScreenTheme m_theme;
    bool m_isManualEntry;
    StockEntryMode m_mode;
    MeasureType m_measureType = MeasureType::running_meter;
    QString m_description;
    bool m_saving = false;
    QPointer<BusyOverlay> m_busy;

    StockPageBar *m_bar = nullptr;
    StockEntryField *m_nameField = nullptr;
    StockEntryField *m_descriptionField = nullptr;
    StockEntryField *m_measureField = nullptr;
    StockEntryField *m_quantityField = nullptr;
    QLineEdit *m_nameInput = nullptr;
    QPlainTextEdit *m_descriptionInput = nullptr;
    ModalDropdown<MeasureType> *m_measureInput = nullptr;
    QLineEdit *m_quantityInput = nullptr;
    QAbstractButton *m_scanIn = nullptr;
    RoleButton *m_cancel = nullptr;
    RoleButton *m_save = nullptr;
};

} // namespace oz
