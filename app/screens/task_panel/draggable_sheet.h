#pragma once
// The frame of a bottom sheet that a drag handle closes: a white ground with rounded top
// corners, the handle on top and the content under it. Dragging the handle down moves the sheet
// with the pointer; let go further down than a third of its height (or kDismissDistance), it
// reports `dismissed`, else it springs back. The questions of the task panel that become sheets
// on a narrow window (cancelling a printing task's billing, choosing a printer) sit in it.
#include "components/screen_theme.h"

#include <QWidget>

#include <functional>

namespace oz {

class DraggableSheet final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kHandleStrip = 20;
    static constexpr int kDismissDistance = 80;

    DraggableSheet(QWidget *content, std::function<void()> dismissed, ScreenTheme theme = ScreenTheme::current(),
                   QWidget *parent = nullptr);

    [[nodiscard]] QWidget *handle() const { return m_handle; }
    // The ground behind the content, a light token read through the theme: the surface unless set.
    void setGround(QRgb ground);
    // While off, the handle takes no drag: work in the sheet must not be cut short.
    void setDraggable(bool draggable);
    [[nodiscard]] bool isDraggable() const { return m_draggable; }
    // How far the sheet is dragged down now.
    [[nodiscard]] int dragOffset() const { return m_offset; }

    // The overlay's width, and the height the content takes at it.
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void dragTo(int offset);

    QWidget *m_handle;
    std::function<void()> m_dismissed;
    ScreenTheme m_theme;
    QRgb m_ground;
    bool m_draggable = true;
    int m_pressY = 0;
    int m_offset = 0;
    bool m_dragging = false;
};

} // namespace oz
