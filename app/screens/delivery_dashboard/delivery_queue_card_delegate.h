#pragma once
// Paints a queue card: beneath, the green "Delivered" ground the swipe uncovers; on top, the
// card's face moved by the swipe, with the priority bar and pill, the "swipe" hint, the due
// badge, the job's name, its project and the "Mark as Delivered" button, all entering with the
// card. Rows are TaskRows of a RowListModel; the swipes and entrances are the list's
// DeliveryCardStates.
#include "components/screen_theme.h"
#include "screens/delivery_dashboard/delivery_card_painting.h"

#include <QStyledItemDelegate>

namespace oz {

class DeliveryCardStates;

class DeliveryQueueCardDelegate final : public QStyledItemDelegate
{
    Q_OBJECT
public:
    static constexpr int kGap = 12;
    static constexpr int kButtonHeight = 48;

    DeliveryQueueCardDelegate(DeliveryCardStates *states, ScreenTheme theme, QObject *parent = nullptr);

    void setProjects(DeliveryProjects projects) { m_projects = std::move(projects); }
    // Where the card of the row at `row` shows its "Mark as Delivered" button, unswiped.
    [[nodiscard]] static QRectF deliverButton(const QRect &row);

    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    DeliveryCardStates *m_states;
    ScreenTheme m_theme;
    DeliveryProjects m_projects;
};

} // namespace oz
