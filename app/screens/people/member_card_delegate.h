#pragma once
// Paints one card of the members grid inside its tile: rounded 12 with the small shadow, 14 in
// on every side; the avatar and, at the right, the edit button at its fade's opacity; the name
// ("YOU" on the user's own card) and e-mail; the role badge and the join date at the bottom.
// White with a slate line at rest, a darker line when hovered, pale blue with a half-blue line
// when selected, eased between them.
#include "components/screen_theme.h"
#include "core/models/member.h"
#include "screens/people/painted_frames.h"

#include <QStyledItemDelegate>

#include <functional>
#include <optional>

namespace oz::people {

struct MemberCardLook {
    qreal hover = 0;
    qreal selected = 0;
    qreal edit = 0; // the edit button's opacity
    bool editable = false; // a card of a member the signed-in user may not change has no button at all
    bool editUnderPointer = false;
    bool own = false;
};

class MemberCardDelegate final : public QStyledItemDelegate
{
    Q_OBJECT
public:
    static constexpr int kPadding = kCardPadding;
    static constexpr int kGap = kCardGap;

    using LookOf = std::function<MemberCardLook(const Member &)>;
    // The size of a grid cell: a card and the gap beside and below it.
    using CellSize = std::function<QSize()>;

    MemberCardDelegate(LookOf lookOf, CellSize cellSize, ScreenTheme theme, QObject *parent = nullptr);

    // The card inside a grid cell: the cell less half the gap all round.
    [[nodiscard]] static QRect cardIn(const QRect &cell);
    [[nodiscard]] static QRect editButtonIn(const QRect &card);

    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    LookOf m_lookOf;
    CellSize m_cellSize;
    ScreenTheme m_theme;
};

} // namespace oz::people
