#pragma once
// A pill of the report builder that toggles: blue while selected, with a ticked or empty box
// before the label when it stands for a column.
#include "accounting/src/ui/kit/ac_tap_target.h"

#include <functional>

namespace oz::accounting {

class JournalReportChip final : public AcTapTarget
{
    Q_OBJECT
public:
    JournalReportChip(const QString &label, bool selected, bool withCheckBox, std::function<void()> onTap, QWidget *parent = nullptr);

    [[nodiscard]] const QString &label() const { return m_label; }
    [[nodiscard]] bool isSelected() const { return m_selected; }
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_label;
    bool m_selected;
    bool m_withCheckBox;
};

} // namespace oz::accounting
