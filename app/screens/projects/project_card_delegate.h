#pragma once
// Paints the projects grid's items: the section labels and the project cards (a strip of the
// project's colour along the top, name and clients with the pin button, the description, the
// progress, and a line of priority, due date and status). Each card stands in the left part of
// its item; the rest of the item is the gap to its neighbours.
#include "components/screen_theme.h"

#include <QStyledItemDelegate>

#include <functional>

namespace oz {

class ProjectCardDelegate final : public QStyledItemDelegate
{
    Q_OBJECT
public:
    static constexpr int kTileHeight = 176;
    static constexpr int kMaxTileWidth = 360;
    static constexpr int kGap = 14;
    static constexpr int kLabelHeight = 32;
    static constexpr int kSectionGap = 24;

    // The grid's columns and their widths at a viewport `width` points wide.
    struct Tiles {
        int columns = 1;
        int width = 0;     // every tile but the last of a line
        int lastWidth = 0; // the last, which takes what rounding left
    };
    [[nodiscard]] static Tiles tilesFor(int width);

    // `viewportWidth` gives the grid's width at the moment of asking.
    ProjectCardDelegate(std::function<int()> viewportWidth, ScreenTheme theme, QObject *parent = nullptr);

    // The card inside an item's rect, and its pin button.
    [[nodiscard]] static QRect cardRect(const QRect &item, int place, const Tiles &tiles);
    [[nodiscard]] static QRect pinButtonRect(const QRect &card);

    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

private:
    std::function<int()> m_viewportWidth;
    ScreenTheme m_theme;
};

} // namespace oz
