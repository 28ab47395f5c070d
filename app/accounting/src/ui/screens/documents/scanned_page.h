#pragma once
// One page of a scanned bill on a card as wide as it is given, to be read against the draft: the
// wheel with Ctrl (or a pinch) zooms it about the pointer up to five times its size, dragging
// moves a zoomed page about, and a double-click goes back to the whole page.
#include <QImage>
#include <QPointF>
#include <QWidget>

#include <optional>

namespace oz::accounting {

inline constexpr qreal kScannedPageMaxZoom = 5;

class ScannedPage final : public QWidget
{
    Q_OBJECT
public:
    explicit ScannedPage(QImage image, QWidget *parent = nullptr);

    [[nodiscard]] qreal zoom() const { return m_zoom; }
    // Zooms to `zoom` (kept within 1 and five times) about `anchor`, a point of the card.
    void zoomAbout(qreal zoom, QPointF anchor);
    [[nodiscard]] const QImage &image() const { return m_image; }

    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    bool event(QEvent *event) override;

private:
    [[nodiscard]] QRectF cardRect() const;
    // Keeps the zoomed page covering the card.
    void clampPan();

    QImage m_image;
    qreal m_zoom = 1;
    QPointF m_pan; // the zoomed page's top-left from the card's
    std::optional<QPointF> m_dragFrom;
};

} // namespace oz::accounting
