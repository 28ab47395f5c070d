#pragma once
// A painted tick box of 16 points: filled blue with a white check when ticked, an outline
// otherwise, faded when disabled. It only shows a state; the row it stands in takes the clicks.
#include <QWidget>

namespace oz::accounting {

class AcTickBox final : public QWidget
{
public:
    explicit AcTickBox(bool ticked, QWidget *parent = nullptr);

    void setTicked(bool ticked);
    [[nodiscard]] bool isTicked() const { return m_ticked; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_ticked;
};

} // namespace oz::accounting
