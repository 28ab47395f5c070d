#pragma once
// Why the CSV import stopped before it created anything: an icon in a tinted circle, the title
// in bold, the message centred under it and a full-width button that closes the dialog.
#include "screens/materials/csv_dialog_card.h"

namespace oz {

class RoleButton;

class CsvAlertDialog final : public CsvDialogCard
{
    Q_OBJECT
public:
    static constexpr int kWidth = 380;

    struct Look {
        const char *icon;
        QRgb accent;
        QRgb tint;
        QString title;
        QString message;
        QString buttonLabel;
    };

    CsvAlertDialog(Look look, ScreenTheme theme, QWidget *parent = nullptr);

    [[nodiscard]] RoleButton *button() const { return m_button; }

private:
    RoleButton *m_button;
};

} // namespace oz
