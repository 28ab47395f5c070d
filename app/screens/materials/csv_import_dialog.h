#pragma once
// The first step of the materials CSV import: what the file must hold (the column table), the
// spreadsheet template when the program knows its address, a note that column names are
// case-insensitive and in any order, and "Cancel" beside "Choose File", which closes the
// dialog with done() for the file dialog to open over the workspace.
#include "screens/materials/csv_dialog_card.h"

#include <optional>

namespace oz {

class RoleButton;
class TemplateDownloadStrip;

class CsvImportDialog final : public CsvDialogCard
{
    Q_OBJECT
public:
    static constexpr int kWidth = 460;

    CsvImportDialog(std::optional<QString> templateUrl, ScreenTheme theme, QWidget *parent = nullptr);

    [[nodiscard]] RoleButton *chooseButton() const { return m_choose; }
    [[nodiscard]] RoleButton *cancelButton() const { return m_cancel; }
    [[nodiscard]] TemplateDownloadStrip *templateStrip() const { return m_strip; }

private:
    RoleButton *m_choose;
    RoleButton *m_cancel;
    TemplateDownloadStrip *m_strip = nullptr;
};

} // namespace oz
