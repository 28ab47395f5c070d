#pragma once
// The content of the print-job panel (see start_print_job.h): the task it is for, the printers
// ranked with the available ones first, an error box, and the footer with the main action. It
// follows the printer holder, fetches the printers once when it opens, chooses the only
// available printer for the user, and runs the start it is given, saying with a toast what it
// did. In move mode (the task is printing) it names the job's own printer "Current".
#include "components/screen_theme.h"
#include "core/models/printer.h"
#include "core/models/task_row.h"
#include "screens/task_panel/start_print_job.h"
#include "states/load_phase.h"

#include <toolkit/state/ref.h>

#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QScrollArea;
class QVBoxLayout;
class QVariantAnimation;

namespace oz {

class PrinterOption;
class RoleButton;

class StartPrintJobPanel final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kDialogMaxWidth = 480;
    static constexpr int kDialogMaxHeight = 620;
    static constexpr int kDialogInset = 24;

    // `close` ends the panel's popup with whether a job was started or moved.
    StartPrintJobPanel(tk::Ref ref, TaskRow task, PrintJobStart start, bool inSheet, std::function<void(bool)> close,
                       ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    [[nodiscard]] bool inSheet() const { return m_inSheet; }
    [[nodiscard]] bool isMoving() const { return m_current.has_value(); }
    // The printer holder's list load has not ended yet.
    [[nodiscard]] bool isLoading() const { return m_listPhase.isPending(); }
    [[nodiscard]] bool isBusy() const { return m_busy; }
    [[nodiscard]] const std::optional<QString> &selectedPrinterId() const { return m_selected; }
    // The failed start's text, else the list's failure; none when neither failed.
    [[nodiscard]] std::optional<QString> errorText() const;
    [[nodiscard]] QString title() const;
    [[nodiscard]] QString prompt() const;
    // The rows in the order shown.
    [[nodiscard]] std::vector<PrinterOption *> options() const;
    [[nodiscard]] QWidget *noPrinters() const { return m_noPrinters; }
    [[nodiscard]] QWidget *spinner() const { return m_spinner; }
    [[nodiscard]] QWidget *errorBox() const { return m_errorBox; }
    [[nodiscard]] RoleButton *primaryButton() const { return m_primary; }
    // None in the sheet, which the handle and a tap beside it close.
    [[nodiscard]] RoleButton *cancelButton() const { return m_cancel; }

    // Picks the printer of that id, when it can be chosen now.
    void select(const QString &printerId);
    // Runs the start on the selected printer, unless none is selected or one runs already.
    void start();
    // Closes without a job, unless the start runs.
    void dismiss();

    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize sizeHint() const override;

signals:
    // The start began (true) or ended without closing the panel (false).
    void busyChanged(bool busy);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void render();
    void setBusy(bool busy);
    [[nodiscard]] bool isChoosable(const Printer &printer) const;
    QCoro::Task<> load();
    QCoro::Task<> runStart(QString printerId);

    tk::Ref m_ref;
    TaskRow m_task;
    PrintJobStart m_start;
    bool m_inSheet;
    std::function<void(bool)> m_close;
    ScreenTheme m_theme;
    // The job's printer in move mode: fixed when the panel opens.
    std::optional<QString> m_current;
    std::optional<QString> m_selected;
    bool m_busy = false;
    std::optional<QString> m_startError;
    std::vector<Printer> m_printers; // the holder's list, as it stands
    LoadPhase m_listPhase;           // and the phase of its load

    QLabel *m_prompt;
    QWidget *m_spinner;
    QScrollArea *m_rowsScroll;
    QVBoxLayout *m_rows;
    QWidget *m_noPrinters;
    QWidget *m_errorBox;
    QLabel *m_errorText;
    RoleButton *m_cancel = nullptr;
    RoleButton *m_primary;
    QVariantAnimation *m_busySpin;
};

} // namespace oz
