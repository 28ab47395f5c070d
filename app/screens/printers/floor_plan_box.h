#pragma once
// The floor itself: a white rounded box with a 28-point grid, the placed printers' cards in
// list order (later ones over earlier ones) and, with none placed, a hint. A card is moved by
// dragging it, drawn inside the box all the way, and its place handed on when it is let go; a
// tap selects it. A card dragged out of the tray is dropped here (the box turns light blue
// while it hovers).
#include "components/screen_theme.h"
#include "core/models/printer.h"

#include <QPointF>
#include <QRectF>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QVariantAnimation;

namespace oz {

class FloorPlanBox final : public QWidget
{
    Q_OBJECT
public:
    // What a tray card carries to the box: the printer's id and where on the card it was taken.
    static inline const QString kMimeType = QStringLiteral("application/x-ozmira-floor-card");
    static constexpr int kGrid = 28;

    struct Actions {
        std::function<void(const QString &printerId)> select;
        // The card's top-left corner in the box, not clamped, and the box's size.
        std::function<void(const QString &printerId, QPointF topLeft, QSizeF plan)> place;
    };

    FloorPlanBox(Actions actions, ScreenTheme theme, QWidget *parent = nullptr);

    void render(std::vector<Printer> placed, std::optional<QString> selectedId);
    [[nodiscard]] const std::vector<Printer> &placed() const { return m_placed; }
    // Where the card is drawn now, or an empty rectangle.
    [[nodiscard]] QRectF cardRect(const QString &printerId) const;
    [[nodiscard]] std::optional<QString> movingId() const;
    [[nodiscard]] bool isDropTarget() const { return m_dropHover; }
    // The moved card is still growing to its lifted size.
    [[nodiscard]] bool isLifting() const;
    [[nodiscard]] bool showsEmptyHint() const { return m_placed.empty(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    struct Press {
        QString id;
        QPointF at;
        QPointF cardTopLeft; // from the stored place, before any clamp
    };

    [[nodiscard]] const Printer *cardAt(QPointF point) const;
    void setDropHover(bool hover);
    void paintEmptyHint(QPainter &painter) const;

    Actions m_actions;
    ScreenTheme m_theme;
    std::vector<Printer> m_placed;
    std::optional<QString> m_selectedId;
    std::optional<Press> m_press;
    // The moved card: its id and top-left corner while it follows the pointer.
    std::optional<QString> m_dragId;
    std::optional<QPointF> m_dragOffset;
    bool m_dropHover = false;
    QVariantAnimation *m_lift;
};

} // namespace oz
