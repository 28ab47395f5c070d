#pragma once
// The sheet the phone fleet list opens on a printer: 85 % of the window's height, a light grey
// body with rounded top corners, the drag handle, the printer's tile, nickname and status chip
// with a close control, its basic information and statistics and, only for an available
// printer, "Start Maintenance" and "Block Printer", each of which closes the sheet and then
// runs its action. It shows the printer it was given.
#include "components/screen_theme.h"
#include "core/models/printer.h"

#include <QWidget>

#include <functional>

namespace oz {

class RoleButton;

class PrinterDetailsBottomSheet final : public QWidget
{
    Q_OBJECT
public:
    static constexpr qreal kHeightShare = 0.85;

    PrinterDetailsBottomSheet(Printer printer, std::function<void()> onStartMaintenance, std::function<void()> onBlock,
                              ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    [[nodiscard]] const Printer &printer() const { return m_printer; }
    // nullptr when the printer is not available.
    [[nodiscard]] RoleButton *maintenanceButton() const { return m_maintenance; }
    [[nodiscard]] RoleButton *blockButton() const { return m_block; }
    // 85 % of the height of what it is shown over.
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Closes the sheet, then runs `action`.
    void closeThen(const std::function<void()> &action);

    Printer m_printer;
    ScreenTheme m_theme;
    RoleButton *m_maintenance = nullptr;
    RoleButton *m_block = nullptr;
};

} // namespace oz
