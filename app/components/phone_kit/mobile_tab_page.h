#pragma once
// One tab's page of the phone layout, in the look it was built in: the bar pinned at the top,
// and under it the page's outer scroll area holding the large title and the body. Scrolling
// the area carries the large title away under the bar, which then shows the title itself. A
// body that scrolls itself (a list) gets the header's scroll first: scrolling it down first
// collapses the header, scrolling it up at its top opens the header again. Only with a refresh
// action can the page be pulled to refresh, and only by its own scrolling, never by a scroll
// area nested in the body.
#include "components/phone_kit/mobile_page_parts.h"
#include "components/phone_kit/phone_look.h"
#include "components/screen_theme.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QAbstractScrollArea;
class QScrollArea;

namespace oz {

class MobilePageBar;
class OverlapPadding;
class PullToRefresh;

class MobileTabPage final : public QWidget
{
    Q_OBJECT
public:
    struct Params {
        QString title;
        std::vector<MobileBarIcon> actions;
        QWidget *body = nullptr;
        // When given, the page offers pull-to-refresh.
        std::function<void()> onRefresh;
        // The page's ground; MobileTokens::slate50 when absent.
        std::optional<QRgb> background;
    };

    MobileTabPage(Params params, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);
    MobileTabPage(const QString &title, std::vector<MobileBarIcon> actions, QWidget *body, ScreenTheme theme = ScreenTheme::current(),
                  QWidget *parent = nullptr);

    void setTitle(const QString &title);
    [[nodiscard]] QString title() const { return m_title; }
    // Replaces the bar's actions (their icons may change with the state they act on).
    void setActions(std::vector<MobileBarIcon> actions);

    [[nodiscard]] PhoneLook look() const { return m_look; }
    [[nodiscard]] MobilePageBar *bar() const { return m_bar; }
    [[nodiscard]] QScrollArea *outerArea() const { return m_scroll; }
    [[nodiscard]] PullToRefresh *pullToRefresh() const { return m_pull; }
    // The height of the large title while the header is open.
    [[nodiscard]] int largeTitleHeight() const;
    // The header's extent now: the bar and what is still shown of the large title.
    [[nodiscard]] int headerExtent() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void followScroll();
    // A body that scrolls itself: hands its wheel to the header first.
    bool coordinateWheel(QEvent *event);

    ScreenTheme m_theme;
    PhoneLook m_look;
    QString m_title;
    QRgb m_background;
    MobilePageBar *m_bar;
    QScrollArea *m_scroll;
    OverlapPadding *m_padding;
    QWidget *m_largeTitle;
    QAbstractScrollArea *m_scrollingBody;
    PullToRefresh *m_pull = nullptr;
};

} // namespace oz
