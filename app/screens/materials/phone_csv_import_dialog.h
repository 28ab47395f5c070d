#pragma once
// The first step of the phone list's CSV import: the columns the file must or may hold, each
// after a red (required) or green (optional) dot, a note that column names are
// case-insensitive and in any order, and "Cancel" beside "Choose File", which closes the
// dialog with done() for the file dialog to open over the list.
#include "screens/materials/csv_dialog_card.h"

namespace oz {

class RoleButton;

class PhoneCsvImportDialog final : public CsvDialogCard
{
    Q_OBJECT
public:
    static constexpr int kWidth = 380;

    explicit PhoneCsvImportDialog(ScreenTheme theme, QWidget *parent = nullptr);

    [[nodiscard]] RoleButton *chooseButton() const { return m_choose; }
    [[nodiscard]] RoleButton *cancelButton() const { return m_cancel; }

private:
    RoleButton *m_choose;
    RoleButton *m_cancel;
};

} // namespace oz
