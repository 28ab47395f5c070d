#pragma once
// Lays the member home's project cards out in rows at the width it is given: three columns
// wider than 900 points, else two, 16 points between cards and between rows; each row is as
// tall as its tallest card.
#include <QWidget>

#include <vector>

namespace oz {

class ViewerProjectGrid final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kSpacing = 16;

    explicit ViewerProjectGrid(QWidget *parent = nullptr);

    // Takes the cards, replacing the ones it held.
    void setCards(std::vector<QWidget *> cards);
    [[nodiscard]] const std::vector<QWidget *> &cards() const { return m_cards; }

    // One column at phone width, where two cards would cut their names and figures.
    [[nodiscard]] static int columnsFor(int width) { return width > 900 ? 3 : width > kOneColumnMax ? 2 : 1; }
    static constexpr int kOneColumnMax = 480;
    [[nodiscard]] static int cardWidthFor(int width);
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // Places the cards at `width` (when asked) and answers the height they take.
    int arrange(int width, bool place) const;

    std::vector<QWidget *> m_cards;
};

} // namespace oz
