#pragma once
// What the two stock dialogs share: a white card with a header (a badge, the title, the
// material's name, a close button), a grey box with the material's current stock, the dialog's
// own fields, and "Cancel" beside the confirm button, twice as wide. Confirming runs the
// opener's request inside the dialog: while it runs the buttons wait; on success the dialog
// closes; on a failure it stays with what was typed and says why in an error toast.
#include "components/form_kit/form_icon.h"
#include "components/screen_theme.h"
#include "core/models/material_model.h"

#include <toolkit/async/future.h>

#include <QCoro/QCoroTask>
#include <QWidget>

class QVBoxLayout;

namespace oz {

class RoleButton;

class StockDialogShell : public QWidget
{
    Q_OBJECT
public:
    struct Look {
        QString objectName;
        int width = 440;
        const char *badgeIcon = nullptr;
        QRgb badgeFill = 0;
        QRgb badgeInk = 0;
        bool roundBadge = false;
        QString title;
        QString confirmLabel;
        KitIcon confirmIcon;
        QRgb confirmAccent = 0;
        QString failure; // the error toast's title
    };

    [[nodiscard]] RoleButton *confirmButton() const { return m_confirm; }
    [[nodiscard]] RoleButton *cancelButton() const { return m_cancel; }
    [[nodiscard]] RoleButton *closeButton() const { return m_close; }
    [[nodiscard]] bool isBusy() const { return m_busy; }
    [[nodiscard]] QSize sizeHint() const override;

    // Shows `dialog` over the 35 % veil of `context`'s navigator; completes once it closed.
    static tk::Future<bool> open(const QWidget *context, StockDialogShell *dialog);

signals:
    // The request succeeded: the dialog closes.
    void done();
    // Close, Cancel or Escape.
    void dismissed();

protected:
    StockDialogShell(Look look, const MaterialModel &material, ScreenTheme theme, QWidget *parent);

    // Where the dialog's own fields go.
    [[nodiscard]] QVBoxLayout *fields() const { return m_fields; }
    // The confirm button was pressed.
    virtual void confirm() = 0;
    // Runs the opener's request for what the dialog confirmed.
    QCoro::Task<> run(QCoro::Task<> request);

    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

    const ScreenTheme m_theme;

private:
    void setBusy(bool busy);

    Look m_look;
    bool m_busy = false;
    RoleButton *m_close;
    RoleButton *m_cancel;
    RoleButton *m_confirm;
    QVBoxLayout *m_fields;
};

} // namespace oz
