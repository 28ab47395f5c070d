#pragma once
// The phone-style page on which a new printer is entered ("/printers/add"): its model name,
// nickname and location, a status choice and the staff card, and one "Add Printer" button
// that creates the printer through the printer holder. Only the three texts reach the server.
// The name and nickname are checked when saving; while the creation runs the button is busy,
// so a second press sends nothing. On success the page closes with "Printer added"; a failure
// says so and keeps everything typed.
#include "components/screen_theme.h"
#include "enums/printer_status.h"

#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>
#include <QWidget>

#include <vector>

namespace oz {

class AddPrinterField;
class PrinterSectionCard;
class PrinterStaffCard;
class PrinterStatusOption;
class RoleButton;

class AddPrinterScreen final : public QWidget
{
    Q_OBJECT
public:
    static inline const QString kNameRequired = QStringLiteral("Please enter printer name");
    static inline const QString kNicknameRequired = QStringLiteral("Please enter a nickname");
    static inline const QString kAdded = QStringLiteral("Printer added");
    static inline const QString kFailed = QStringLiteral("Couldn't add printer. Please try again.");

    explicit AddPrinterScreen(tk::Ref ref, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    [[nodiscard]] AddPrinterField *nameField() const { return m_name; }
    [[nodiscard]] AddPrinterField *nicknameField() const { return m_nickname; }
    [[nodiscard]] AddPrinterField *locationField() const { return m_location; }
    [[nodiscard]] const std::vector<PrinterStatusOption *> &statusOptions() const { return m_statusOptions; }
    [[nodiscard]] PrinterStatus selectedStatus() const { return m_selectedStatus; }
    [[nodiscard]] PrinterStaffCard *staffCard() const { return m_staff; }
    [[nodiscard]] RoleButton *saveButton() const { return m_save; }
    [[nodiscard]] bool saving() const { return m_saving; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    [[nodiscard]] QWidget *buildTopbar();
    [[nodiscard]] QWidget *buildDetails();
    [[nodiscard]] QWidget *buildStatus();
    void chooseStatus(PrinterStatus status);
    // Checks the name and nickname, showing each failure under its field; true when both pass.
    [[nodiscard]] bool validate();
    void setSaving(bool saving);
    [[nodiscard]] QCoro::Task<> savePrinter();
    void showStaffPicker();

    tk::Ref m_ref;
    ScreenTheme m_theme;
    AddPrinterField *m_name = nullptr;
    AddPrinterField *m_nickname = nullptr;
    AddPrinterField *m_location = nullptr;
    PrinterSectionCard *m_statusCard = nullptr;
    std::vector<PrinterStatusOption *> m_statusOptions;
    PrinterStatus m_selectedStatus = PrinterStatus::active;
    PrinterStaffCard *m_staff;
    RoleButton *m_save;
    bool m_saving = false;
};

} // namespace oz
