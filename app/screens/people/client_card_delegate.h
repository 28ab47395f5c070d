#pragma once
// Paints one card of the clients grid inside its tile, 14 in on every side: the avatar and, at
// the right, the edit button at its fade's opacity; the name; the contact name, else the
// e-mail, else "No contact"; the status badge and the industry at the bottom. The card's frame
// eases as the people grids' cards do (painted_frames); a company that is not active is drawn
// at 65 %.
#include "components/screen_theme.h"
#include "core/models/company.h"
#include "screens/people/row_highlights.h"

#include <QStyledItemDelegate>

#include <functional>

namespace oz::people {

// How it looks now, as the highlights have eased it.
using ClientCardLook = RowHighlights::Look;

class ClientCardDelegate final : public QStyledItemDelegate
{
    Q_OBJECT
public:
    static constexpr int kAvatar = 36;
    static constexpr qreal kInactiveOpacity = 0.65;

    using LookOf = std::function<ClientCardLook(const Company &)>;
    using CellSize = std::function<QSize()>;

    ClientCardDelegate(LookOf lookOf, CellSize cellSize, ScreenTheme theme, QObject *parent = nullptr);

    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    LookOf m_lookOf;
    CellSize m_cellSize;
    ScreenTheme m_theme;
};

} // namespace oz::people
