#pragma once
// What the CSV import tells of the rows it left out or took with a warning: "Validation
// Warnings" over the count of such rows, the first five texts in a grey box (scrolling past 200
// points), the refusals first, how many more there are, and "Continue", which closes it. The
// import goes on behind it.
#include "screens/materials/csv_dialog_card.h"

#include "utils/material_csv_import.h"

namespace oz {

class RoleButton;

class CsvValidationDialog final : public CsvDialogCard
{
    Q_OBJECT
public:
    static constexpr int kWidth = 460;
    static constexpr int kListed = 5;
    static constexpr int kBoxMaxHeight = 200;

    // `rules` picks the wording: the phone import ends the count line with a colon and leads
    // the closing line with three points.
    CsvValidationDialog(const MaterialCsvImport &checked, MaterialCsvRules rules, ScreenTheme theme, QWidget *parent = nullptr);

    [[nodiscard]] RoleButton *continueButton() const { return m_continue; }

private:
    RoleButton *m_continue;
};

} // namespace oz
