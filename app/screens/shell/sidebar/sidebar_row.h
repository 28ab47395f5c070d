#pragma once
// The rows of the admin sidebar, drawn in white at fixed opacities on its navy panel. Every row
// follows the pointer (a hovered flag, a hand), takes the keyboard focus by Tab and acts on a
// click, Enter or Space; a row with a tooltip shows it to the right of the sidebar.
#include "components/app_icon.h"

#include <QColor>
#include <QWidget>

#include <optional>

namespace oz {

// White at `opacity`, the one colour drawn on the sidebar.
[[nodiscard]] QColor onSidebar(qreal opacity);

class SidebarRow : public QWidget
{
    Q_OBJECT
public:
    // The sidebar's left edge to the tooltips it opens to its right.
    static constexpr int kTooltipX = 48;

    [[nodiscard]] bool isHovered() const { return m_hovered; }
    // Shown beside the sidebar while the pointer rests on the row; none hides it.
    void setSideTooltip(const QString &text) { m_tooltip = text; }

signals:
    void activated();

protected:
    explicit SidebarRow(QWidget *parent = nullptr);

    bool event(QEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    // A click at `position` the row handles itself (a control on it); false lets it activate.
    virtual bool handleClick(QPoint position);
    // The hovered, or a focused, row's fill.
    void paintBackground(QPainter &painter, bool selected, qreal selectedOpacity, qreal hoveredOpacity) const;

private:
    bool m_hovered = false;
    QString m_tooltip;
};

// One navigation row: the icon, and when expanded the label and a badge.
class SidebarNavItem final : public SidebarRow
{
    Q_OBJECT
public:
    static constexpr int kHeight = 33;

    struct Look {
        AppIcon icon = AppIcon::BarChart;
        QString label;
        bool selected = false;
        QString badge;
        bool collapsed = false;
        std::optional<QColor> dot; // a filled dot of this colour in place of the icon
        friend bool operator==(const Look &, const Look &) = default;
    };

    explicit SidebarNavItem(Look look, QWidget *parent = nullptr);
    void setLook(Look look);
    [[nodiscard]] const Look &look() const { return m_look; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Look m_look;
};

// A section heading in capitals; collapsed, a gap of 10 points.
class SidebarLabel final : public QWidget
{
    Q_OBJECT
public:
    SidebarLabel(QString text, bool collapsed, QWidget *parent = nullptr);
    [[nodiscard]] const QString &text() const { return m_text; }
    void setCollapsed(bool collapsed);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
    bool m_collapsed;
};

// A pinned project: its colour dot, name and task count; under the pointer an unpin control
// over the count.
class PinnedProjectRow final : public SidebarRow
{
    Q_OBJECT
public:
    static constexpr int kHeight = 32;

    struct Look {
        QString projectId;
        QString name;
        QColor colour;
        int taskCount = 0;
        bool selected = false;
        friend bool operator==(const Look &, const Look &) = default;
    };

    explicit PinnedProjectRow(Look look, QWidget *parent = nullptr);
    void setLook(Look look);
    [[nodiscard]] const Look &look() const { return m_look; }
    // Where the unpin control sits while the row is hovered.
    [[nodiscard]] QRect unpinControl() const;

signals:
    void unpinRequested(const QString &projectId);

protected:
    void paintEvent(QPaintEvent *event) override;
    bool handleClick(QPoint position) override;

private:
    Look m_look;
};

} // namespace oz
