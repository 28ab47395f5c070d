#pragma once
// The bubble beside the expanded pane's toggle that offers more room to a wide report: "More
// room for this report?", a "Collapse sidebar" button and a close button ("Not now"). It
// points left at the toggle; the pane places it and decides when it shows.
#include "components/role_button.h"

#include <QWidget>

#include <functional>

namespace oz::accounting {


class CollapseHint final : public QWidget
{
public:
    CollapseHint(std::function<void()> onCollapse, std::function<void()> onNotNow, QWidget *parent = nullptr);

    [[nodiscard]] RoleButton *collapseButton() const { return m_collapse; }
    [[nodiscard]] QWidget *notNowButton() const { return m_notNow; }

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    RoleButton *m_collapse;
    QWidget *m_notNow;
};

} // namespace oz::accounting
