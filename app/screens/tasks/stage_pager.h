#pragma once
// The phone board's row of pages, one lane a page: each page 90 % of the row's width, so the
// neighbours peek in at either side. A page is made when it first comes into view, so a fresh
// row costs the pages on screen, not all of them. A horizontal drag over a page moves the row with the
// pointer and, on release, settles on the nearest page (or the next one in a quick flick's
// direction); a sideways wheel or the arrow keys go a page at a time. The row says when it
// lands on a page; a jump made by the program lands without animation and says nothing.
#include "components/screen_theme.h"

#include <QWidget>

#include <functional>
#include <vector>

class QVariantAnimation;

namespace oz {

class StagePager final : public QWidget
{
    Q_OBJECT
public:
    static constexpr qreal kViewportFraction = 0.9;
    static constexpr int kPageInsetX = 5;
    static constexpr int kPageInsetTop = 12;
    static constexpr int kSettleMs = 250;
    // A drag begins once the pointer has gone this far sideways, more than up or down.
    static constexpr int kDragStart = 10;

    using Landed = std::function<void(int page)>;
    using PageBuilder = std::function<QWidget *(int page)>;

    // `pageCount` pages, each made by `build` when it first comes into view; starts resting on
    // `page`.
    StagePager(int pageCount, PageBuilder build, int page, Landed landed, ScreenTheme theme, QWidget *parent = nullptr);

    [[nodiscard]] int pageCount() const { return int(m_pages.size()); }
    // The page, or none while it has not come into view.
    [[nodiscard]] QWidget *pageAt(int page) const;
    // The page it rests on, or is heading for while it moves.
    [[nodiscard]] int page() const { return m_target; }
    // Where the row stands, in pages: 1.5 is half-way from the second to the third.
    [[nodiscard]] qreal position() const { return m_position; }
    [[nodiscard]] bool isMoving() const;
    [[nodiscard]] qreal pageWidth() const { return width() * kViewportFraction; }

    void jumpTo(int page);
    void animateTo(int page, int durationMs);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void watch(QWidget *widget);
    void place();
    void setPosition(qreal position);
    void settle();
    // A sideways wheel turn over the row or a page: true when it moved a page.
    bool takeWheel(const QWheelEvent &wheel);
    [[nodiscard]] int clampPage(int page) const;

    std::vector<QWidget *> m_pages;
    PageBuilder m_build;
    Landed m_landed;
    ScreenTheme m_theme;
    qreal m_position = 0;
    int m_target = 0;
    QVariantAnimation *m_motion;
    // The drag under way: where it began, the row's position then, and the pointer's recent speed.
    bool m_pressed = false;
    bool m_dragging = false;
    QPointF m_pressAt;
    qreal m_dragFrom = 0;
    QPointF m_lastAt;
    qint64 m_lastMs = 0;
    qreal m_velocity = 0; // points a second, positive to the right
    qreal m_wheel = 0;
};

} // namespace oz
