#pragma once
// Paints through a view's own delegate and counts the rows it paints: how many rows a frame
// paints, whatever the view holds.
#include <QStyledItemDelegate>

class CountingDelegate final : public QStyledItemDelegate
{
public:
    explicit CountingDelegate(QAbstractItemDelegate *inner) : m_inner(inner) {}
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override { return m_inner->sizeHint(option, index); }
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        ++paints;
        m_inner->paint(painter, option, index);
    }
    mutable qint64 paints = 0;

private:
    QAbstractItemDelegate *m_inner;
};
