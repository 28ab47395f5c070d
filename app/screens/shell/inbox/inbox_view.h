#pragma once
// The admin shell's inbox workspace: the session's task activities, newest first, as a list
// view over InboxListModel painted by InboxItemDelegate. It keeps no inbox data: the window,
// counts and paging markers are the inbox holder's; the view decides when to ask for more
// (one request per direction at a time, and none within 800 ms of the last of that direction),
// and which activity's task the panel at its right shows.
#include "components/screen_theme.h"
#include "core/models/inbox_item.h"
#include "core/wire/date_time.h"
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
class SelectedTaskView;

class InboxView final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kPagingGapMs = 800;
    static constexpr int kNearEnd = 200;
    static constexpr int kDetailWidth = 450;
    static constexpr int kDetailSlideMs = 130;

    explicit InboxView(tk::Ref ref, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    // The triggers of the feed, reachable for the shell's keyboard and for tests.
    void checkForNewItems();
    void loadOlder(const InboxItem &item);
    void loadNewer(const InboxItem &item);
    void onItemTap(const InboxItem &item);
    void markRead(const InboxItem &item);
    void closeDetail();

    [[nodiscard]] InboxListModel *model() const { return m_model; }
    [[nodiscard]] InboxItemDelegate *delegate() const { return m_delegate; }
    [[nodiscard]] QListView *list() const { return m_list; }
    [[nodiscard]] bool showsEmptyState() const;
    [[nodiscard]] std::optional<int> selectedId() const;
    [[nodiscard]] SelectedTaskView *detail() const { return m_detailView; }
    [[nodiscard]] int detailWidth() const;
    [[nodiscard]] bool isInitialFill() const { return m_initialFill; }
    [[nodiscard]] bool isChecking() const { return m_checking; }
    [[nodiscard]] bool isLoadingNewer() const { return m_loadingNewer; }
    [[nodiscard]] bool isLoadingOlder() const { return m_loadingOlder; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void render(const InboxState &state);
    void refreshChrome();
    void hoverAt(const QPoint &point);
    void applyMotion(int row, bool resized);
    void onScroll();
    // The visible share of the first and last item rows drives paging newer and older.
    void checkEdgeRows();
    [[nodiscard]] qreal visibleShare(int row) const;
    void clickAt(const QPoint &point);
    [[nodiscard]] QModelIndex rowAt(const QPoint &point) const;
    void showDetail();
    [[nodiscard]] bool isUnseen(int id) const;
    void slideDetailTo(int width);
    [[nodiscard]] static bool startedRecently(const std::optional<DateTime> &start);

    QCoro::Task<> openFeed();
    QCoro::Task<> initializeInbox();
    QCoro::Task<> runOlder(int id);
    QCoro::Task<> runNewer(int id);
    QCoro::Task<> runCheck();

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
    SelectedTaskView *m_detailView = nullptr;
    QVariantAnimation *m_detailSlide;

    InboxState m_state;
    std::optional<InboxItem> m_selected;
    bool m_initialFill = true;
    bool m_checking = false;
    bool m_loadingNewer = false;
    bool m_loadingOlder = false;
    std::optional<DateTime> m_lastNewerStart;
    std::optional<DateTime> m_lastOlderStart;
    qreal m_firstShare = -1;
    qreal m_lastShare = -1;
};

} // namespace oz
