#pragma once
// A page's main area with a column of facts beside it, `sideWidth` wide at the right; on a
// phone-sized window, and on a desktop one that leaves the main area less than `mainLeast`
// beside the facts, the two stack, the main area above. Both scroll inside the room they get,
// so a narrow window keeps its width. A document's paper and a quote's lines sit in one.
//
//   column->addWidget(new AcSideColumnRow(new FitScroll(lines), new FitScroll(facts), 320), 1);
#include "accounting/src/ui/kit/ac_adaptive.h"

class QBoxLayout;

namespace oz::accounting {

class AcSideColumnRow final : public AcAdaptive
{
public:
    static constexpr int kMainLeast = 600;

    // Takes both views over.
    AcSideColumnRow(QWidget *main, QWidget *side, int sideWidth, QWidget *parent = nullptr);

    [[nodiscard]] bool stacks() const { return m_stacked; }

protected:
    [[nodiscard]] QLayout *layoutFor(bool phone) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void arrange(QBoxLayout &box, bool stacked);
    [[nodiscard]] bool wantsStacked(bool phone) const;

    QWidget *m_main;
    QWidget *m_side;
    int m_sideWidth;
    bool m_stacked = false;
};

} // namespace oz::accounting
