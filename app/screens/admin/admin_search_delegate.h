#pragma once
// Paints the rows of the dashboard's search: a group's head (name and count pill) and its hits
// on one white card, each hit with its icon tile, its title with the query marked, the
// subtitle, an optional badge and the chevron. Only the rows in view are asked for.
#include "components/screen_theme.h"

#include <QHash>
#include <QPixmap>
#include <QStyledItemDelegate>

namespace oz {

class AdminSearchDelegate final : public QStyledItemDelegate
{
    Q_OBJECT
public:
    static constexpr int kHeadHeight = 48;
    static constexpr int kHitHeight = 60;
    static constexpr int kCardEdge = 6; // the card's padding above its first and below its last hit

    explicit AdminSearchDelegate(ScreenTheme theme, QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    void paintHead(QPainter &painter, const QRect &box, const QString &group, int count) const;
    void paintHit(QPainter &painter, const QRect &box, const QModelIndex &index) const;
    [[nodiscard]] const QPixmap &iconPixmap(int icon, const QColor &colour) const;

    ScreenTheme m_theme;
    mutable QHash<quint64, QPixmap> m_icons; // by icon and colour: a handful at most
};

} // namespace oz
