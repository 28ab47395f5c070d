#pragma once
// The dark card of one toast: a left edge in the toast's colour, the icon, the message and an
// optional subtitle of at most two lines. The pointer on it holds the toast; a click or a
// downward swipe dismisses it.
#include "components/toast/toast_data.h"

#include <QElapsedTimer>
#include <QPoint>
#include <QWidget>

class QLabel;

namespace oz {

class ToastManager;

class ToastCard final : public QWidget
{
public:
    ToastCard(const ToastData &toast, ToastManager &manager, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void track(QPoint position);
    void elideSubtitle();

    ToastData m_toast;
    ToastManager &m_manager;
    QWidget *m_iconBox;
    QLabel *m_subtitle = nullptr;
    QPoint m_press;
    int m_previousY = 0;
    int m_lastStep = 0;
    QElapsedTimer m_sinceLastStep;
    bool m_dragging = false;
};

} // namespace oz
