#pragma once
// Paints a delivered job: a green check circle, the job's name and its project, and a green
// "Delivered" pill, entering as its list's DeliveryCardStates say. Rows are TaskRows of a
// RowListModel.
#include "components/screen_theme.h"
#include "screens/delivery_dashboard/delivery_card_painting.h"

#include <QStyledItemDelegate>

namespace oz {

class DeliveryCardStates;

class DeliveryDoneCardDelegate final : public QStyledItemDelegate
{
    Q_OBJECT
public:
    static constexpr int kCardHeight = 72;
    static constexpr int kGap = 10;

    DeliveryDoneCardDelegate(const DeliveryCardStates *states, ScreenTheme theme, QObject *parent = nullptr);

    void setProjects(DeliveryProjects projects) { m_projects = std::move(projects); }

    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    const DeliveryCardStates *m_states;
    ScreenTheme m_theme;
    DeliveryProjects m_projects;
};

} // namespace oz
