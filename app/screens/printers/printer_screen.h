#pragma once
// The page of one printer ("/printers/details"): its nickname and status, model, section and
// job count, the job it is printing (a tap opens that task's page) and the maintenance and
// block actions, offered only while the printer is available; either closes the page. It shows
// the printer it was given and follows only the task holder, to name the current job.
#include "components/screen_theme.h"
#include "core/models/printer.h"

#include <toolkit/state/ref.h>

#include <QWidget>

namespace oz {

class CurrentJobCard;
class PrinterInfoNote;
class RoleButton;

class PrinterScreen final : public QWidget
{
    Q_OBJECT
public:
    static inline const QString kBusyNote =
        QStringLiteral("You can only perform maintenance or block actions when the printer is not busy.");

    PrinterScreen(tk::Ref ref, Printer printer, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    [[nodiscard]] const Printer &printer() const { return m_printer; }
    // nullptr when the printer prints nothing.
    [[nodiscard]] CurrentJobCard *jobCard() const { return m_jobCard; }
    // nullptr when the actions are offered.
    [[nodiscard]] PrinterInfoNote *note() const { return m_note; }
    [[nodiscard]] RoleButton *maintenanceButton() const { return m_maintenance; }
    [[nodiscard]] RoleButton *blockButton() const { return m_block; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void closePage();
    void openJob();

    tk::Ref m_ref;
    Printer m_printer;
    ScreenTheme m_theme;
    CurrentJobCard *m_jobCard = nullptr;
    PrinterInfoNote *m_note = nullptr;
    RoleButton *m_maintenance;
    RoleButton *m_block;
};

} // namespace oz
