#pragma once
// The question before a printer is deleted: "Delete printer", "This can't be undone", the
// printer's name in a grey box, and "Cancel" beside the red "Delete printer". The deletion runs
// inside the dialog: while it runs the buttons are disabled and the red one shows "Deleting…";
// a failure stays in the dialog as a red line, for another try or Cancel. Opened by
// confirmPrinterDelete over a black veil at 35 %; a click on the veil closes it at any time.
#include "components/screen_theme.h"

#include <toolkit/async/future.h>

#include <QCoro/QCoroTask>
#include <QWidget>

#include <functional>

class QLabel;

namespace oz {

class RoleButton;

class PrinterDeleteDialog final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kWidth = 400;
    static inline const QString kFailure = QStringLiteral("Couldn't delete the printer. Please try again.");

    PrinterDeleteDialog(QString printerName, std::function<QCoro::Task<>()> onConfirm, ScreenTheme theme, QWidget *parent = nullptr);

    [[nodiscard]] bool isDeleting() const { return m_deleting; }
    [[nodiscard]] RoleButton *deleteButton() const { return m_delete; }
    [[nodiscard]] RoleButton *cancelButton() const { return m_cancel; }
    [[nodiscard]] RoleButton *closeButton() const { return m_close; }
    [[nodiscard]] QSize sizeHint() const override;

signals:
    // The deletion succeeded: the dialog closes with true.
    void deleted();
    // Close or Cancel: the dialog closes without an answer.
    void dismissed();

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QCoro::Task<> runDelete();
    void setDeleting(bool deleting);

    ScreenTheme m_theme;
    std::function<QCoro::Task<>()> m_onConfirm;
    bool m_deleting = false;
    RoleButton *m_close;
    RoleButton *m_cancel;
    RoleButton *m_delete;
    QWidget *m_errorRow;
    QLabel *m_error;
};

// Asks over the navigator `context` is shown in; true only when the deletion ran and succeeded.
[[nodiscard]] tk::Future<bool> confirmPrinterDelete(const QWidget *context, const QString &printerName,
                                                    std::function<QCoro::Task<>()> onConfirm, ScreenTheme theme);

} // namespace oz
