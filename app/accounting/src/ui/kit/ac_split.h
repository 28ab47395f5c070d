#pragma once
// A main panel with a side column: side by side on a desktop (the side 360 wide, at the top), the
// side above the main panel on a phone.
#include "accounting/src/ui/kit/ac_adaptive.h"

namespace oz::accounting {

class AcSplit final : public AcAdaptive
{
public:
    // Takes ownership of both.
    AcSplit(QWidget *main, QWidget *side, int sideWidth = 360, QWidget *parent = nullptr);

protected:
    [[nodiscard]] QLayout *layoutFor(bool phone) override;

private:
    QWidget *m_main;
    QWidget *m_side;
    int m_sideWidth;
};

} // namespace oz::accounting
