#pragma once
// A column of painted cards over a model: a list view as tall as its rows, so a dashboard's
// one scroll view scrolls them and only the cards in view are painted. A click on a card
// reports its row; presses beside the cards, or on cards nobody opens, go on to the page.
#include <QListView>

namespace oz {

class DashCardList final : public QListView
{
    Q_OBJECT
public:
    DashCardList(QAbstractItemModel *model, QAbstractItemDelegate *delegate, QWidget *parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override;

signals:
    void cardClicked(int row);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void fitRows();
};

} // namespace oz
