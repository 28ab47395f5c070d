#pragma once
// A page's main area with a column of facts beside it, `sideWidth` wide at the right; on a
// phone-sized window the two stack, the main area above. Both scroll inside the room they get,
// so a narrow window keeps its width. A document's paper and a quote's lines sit in one.
//
//   column->addWidget(new AcSideColumnRow(new FitScroll(lines), new FitScroll(facts), 320), 1);
#include "accounting/src/ui/kit/ac_adaptive.h"

namespace oz::accounting {

class AcSideColumnRow final : public AcAdaptive
{
public:
    // Takes both views over.
    AcSideColumnRow(QWidget *main, QWidget *side, int sideWidth, QWidget *parent = nullptr);

protected:
    [[nodiscard]] QLayout *layoutFor(bool phone) override;

private:
    QWidget *m_main;
    QWidget *m_side;
    int m_sideWidth;
};

} // namespace oz::accounting
