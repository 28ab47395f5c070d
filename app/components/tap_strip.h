#pragma once
// A row of painted segments that take taps, the ground of the toolbars' tab and chip rows: it
// tracks the segment under the pointer (with the hand cursor over one) and hands a left-button
// release on a segment to segmentTapped. Subclasses lay their segments out and paint them.
#include <QWidget>

namespace oz {

class TapStrip : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;

protected:
    [[nodiscard]] virtual int segmentCount() const = 0;
    [[nodiscard]] virtual QRect segmentRect(int index) const = 0;
    virtual void segmentTapped(int index) = 0;

    // The segment under the pointer, -1 for none.
    [[nodiscard]] int hovered() const { return m_hovered; }
    [[nodiscard]] int segmentAt(const QPoint &point) const;

    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    int m_hovered = -1;
};

} // namespace oz
