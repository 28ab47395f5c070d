#pragma once
// Pull-to-refresh for a desktop scroll area: at the top of the area, scrolling further up with
// the wheel or dragging the page down pulls an indicator in; a pull of kTrigger points starts
// the refresh, and the indicator closes at once while the caller shows the answer when it
// comes. A pull let go short of that, or a wheel that rests for kSettleMs, springs back.
// The standard Refresh key (F5) refreshes at once while the area is shown in the active window;
// the key goes with the indicator, so an indicator deleted before its area leaves no key behind.
// The area can always be pulled, even when its content fits. Only the area's own scrolling pulls: a wheel that a scroll area nested in
// it passed on at its end is left alone.
#include "components/screen_theme.h"

#include <toolkit/async/timer.h>

#include <QColor>
#include <QPointer>
#include <QWidget>

#include <functional>

class QAbstractScrollArea;
class QShortcut;

namespace oz {

class PullToRefresh final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kTrigger = 80;
    static constexpr int kSettleMs = 300;
    // Points of pull per wheel notch (a notch is 120 eighths of a degree).
    static constexpr int kPullPerNotch = 40;

    // Lives on `area` and watches its viewport; `colour` paints the indicator's arc.
    PullToRefresh(QAbstractScrollArea *area, std::function<void()> onRefresh, QColor colour, ScreenTheme theme = {});
    ~PullToRefresh() override;

    [[nodiscard]] qreal pull() const { return m_pull; }
    // Runs the refresh and closes the indicator.
    void refresh();
    // A wheel's upward movement in points past the area's top, as the wheel over the viewport
    // pulls: for a scroll that hands its overscroll on to this area.
    void pullBy(qreal up);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    [[nodiscard]] bool atTop() const;
    // Whether the widget at `position` of the viewport lies inside a scroll area nested in it.
    [[nodiscard]] bool insideNestedArea(const QPoint &position) const;
    void setPull(qreal pull);
    void release();

    QAbstractScrollArea *m_area;
    // Kept apart from the area: while the area is destroyed its viewport still sends events
    // here, and the area can no longer be asked for it.
    QWidget *m_viewport;
    std::function<void()> m_onRefresh;
    QColor m_colour;
    ScreenTheme m_theme;
    qreal m_pull = 0;
    std::optional<qreal> m_dragStart;
    tk::Timer m_settle;
    // On the area, which is shown while the indicator is not: a key on a hidden widget is dead.
    QPointer<QShortcut> m_key;
};

} // namespace oz
