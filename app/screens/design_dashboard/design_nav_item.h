#pragma once
// A workspace view of the design sidebar: icon and label in white, full when selected and at
// half otherwise, on a blue tint when selected and a faint white one under the pointer, with an
// optional blue pill at the right. A click, Enter or Space runs its action.
#include "components/app_icon.h"

#include <QWidget>

#include <functional>
#include <optional>

namespace oz {

class DesignNavItem final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kHeight = 34;

    struct Look {
        AppIcon icon = AppIcon::Kanban;
        QString label;
        bool selected = false;
        std::optional<QString> badge;
        friend bool operator==(const Look &, const Look &) = default;
    };

    DesignNavItem(Look look, std::function<void()> onTap, QWidget *parent = nullptr);
    void setLook(Look look);
    [[nodiscard]] const Look &look() const { return m_look; }
    [[nodiscard]] bool isHovered() const { return m_hovered; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    Look m_look;
    std::function<void()> m_onTap;
    bool m_hovered = false;
};

} // namespace oz
