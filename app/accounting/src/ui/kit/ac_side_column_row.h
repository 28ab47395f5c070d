#pragma once
// A page's main area with a column of facts beside it, `sideWidth` wide at the right; on a
// phone-sized window, and on a desktop one that leaves the main area too little beside the
// facts (AcStackWatch), the two stack, the main area above. Both scroll inside the room they
// get, so a narrow window keeps its width. A document's paper and a quote's lines sit in one.
//
//   column->addWidget(new AcSideColumnRow(new FitScroll(lines), new FitScroll(facts), 320), 1);
#include <QWidget>

namespace oz::accounting {

class AcSideColumnRow final : public QWidget
{
public:
    // Takes both views over.
    AcSideColumnRow(QWidget *main, QWidget *side, int sideWidth, QWidget *parent = nullptr);

private:
    void arrange(bool stacked);

    QWidget *m_main;
    QWidget *m_side;
    int m_sideWidth;
};

} // namespace oz::accounting
