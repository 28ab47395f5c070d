#pragma once
// A list pane beside the chosen entry's detail: the pane a fixed width at the left on a desktop,
// a band 300 high above the detail on a phone (which the page gives a bounded height, through
// acFill).
#include "accounting/src/ui/kit/ac_adaptive.h"

namespace oz::accounting {

class AcPaneRow final : public AcAdaptive
{
public:
    // Takes ownership of both.
    AcPaneRow(QWidget *pane, int paneWidth, QWidget *child, int phonePaneHeight = 300, QWidget *parent = nullptr);

protected:
    [[nodiscard]] QLayout *layoutFor(bool phone) override;

private:
    QWidget *m_pane;
    QWidget *m_child;
    int m_paneWidth;
    int m_phonePaneHeight;
};

} // namespace oz::accounting
