#pragma once
// The leading slot of a print spec row: for a spec read from a spec sheet a small circle in the
// sheet's colour with "S" and the sheet's number, its tooltip naming the file; otherwise blank.
#include "screens/task_panel/spec_sheet_rules.h"

#include <QWidget>

#include <optional>

namespace oz {

class SpecSourceChip final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kSide = 16;

    explicit SpecSourceChip(int slotWidth, QWidget *parent = nullptr);

    void setSheet(const std::optional<SpecSheetDetails> &sheet);
    [[nodiscard]] const std::optional<SpecSheetDetails> &sheet() const { return m_sheet; }
    [[nodiscard]] QString text() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::optional<SpecSheetDetails> m_sheet;
};

} // namespace oz
