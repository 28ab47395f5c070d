#pragma once
// The admin shell's inbox workspace: the session's task activities, newest first, as a list
// view over InboxListModel painted by InboxItemDelegate. It keeps no inbox data: the window,
// counts, paging markers and the rules of when to ask for more are the inbox holder's; the
// view reports which end of the feed is on screen (as it scrolls into view, and as the wheel
// turns against it), and keeps which activity's task the panel at its right shows.
#include "components/screen_theme.h"
#include "core/models/inbox_item.h"
#include "states/inbox_state.h"

#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>

#include <QModelIndex>
#include <QWidget>

#include <optional>

class QListView;
class QStackedWidget;
class QVariantAnimation;

namespace oz {

class InboxHeader;
class InboxItemDelegate;
class InboxListModel;
class InboxBanner;
class InboxRowMotion;
class DetailPanel;

class InboxView final : public QWidget
{
    Q_OBJECT
public:
    // How near the end of the feed, in points, the older end counts as shown.
    static constexpr int kNearEnd = 200;
    static constexpr int kDetailWidth = 450;
    static constexpr int kDetailSlideMs = 130;

    explicit InboxView(tk::Ref ref, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    // The triggers of the feed, reachable for the shell's keyboard and for tests.
    void checkForNewItems();
    // Tells the holder that this end of the feed is on screen; it decides whether to page.
    void endShown(InboxEnd end);
    void onItemTap(const InboxItem &item);
    void markRead(const InboxItem &item);
    void closeDetail();

    [[nodiscard]] InboxListModel *model() const { return m_model; }
    [[nodiscard]] InboxItemDelegate *delegate() const { return m_delegate; }
    [[nodiscard]] QListView *list() const { return m_list; }
    [[nodiscard]] std::optional<int> selectedId() const;
    [[nodiscard]] DetailPanel *detail() const { return m_detailView; }
    [[nodiscard]] bool isInitialFill() const { return m_initialFill; }
    [[nodiscard]] bool isChecking() const { return m_state.paging.checking; }
    [[nodiscard]] bool isLoadingNewer() const { return m_state.paging.loadingNewer; }
    [[nodiscard]] bool isLoadingOlder() const { return m_state.paging.loadingOlder; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void render(const InboxState &previous, const InboxState &state);
    void refreshChrome();
    void hoverAt(const QPoint &point);
    void applyMotion(int row, bool resized);
    void onScroll();
    void wheeledAt(int delta);
    // The visible share of the first and last item rows drives paging newer and older.
    void checkEdgeRows();
    [[nodiscard]] qreal visibleShare(int row) const;
    void clickAt(const QPoint &point);
    [[nodiscard]] QModelIndex rowAt(const QPoint &point) const;
    void showDetail();
    [[nodiscard]] bool isUnseen(int id) const;
    void slideDetailTo(int width);

    QCoro::Task<> openFeed();
    QCoro::Task<> initializeInbox();
    QCoro::Task<> pageAt(InboxEnd end);

    tk::Ref m_ref;
    ScreenTheme m_theme;
    InboxListModel *m_model;
    InboxItemDelegate *m_delegate;
    InboxRowMotion *m_motion;
    InboxHeader *m_header;
    InboxBanner *m_checkBanner;
    InboxBanner *m_newerBanner;
    QListView *m_list;
    QWidget *m_empty;
    QStackedWidget *m_feed;
    QWidget *m_detailArea;
    DetailPanel *m_detailView = nullptr;
    QVariantAnimation *m_detailSlide;

    InboxState m_state;
    std::optional<InboxItem> m_selected;
    bool m_initialFill = true;
    qreal m_firstShare = -1;
    qreal m_lastShare = -1;
};

} // namespace oz
