#pragma once
// The middle of the discussion sheet: one task's messages, newest at the bottom, read from the
// message window the sheet hands it (newest first; it keeps no copy of its own). It stays where
// the reader is measured from the newest end, so at the bottom a new message comes into view,
// and older rows added above move nothing on screen. When the newest or the oldest row comes
// into view it asks for the page beyond it, unless one is out at that end or the task's bounds
// say nothing lies beyond; a band shows at that edge while the message holder loads the page.
// Messages that arrive with a longer list fade in and rise over 400 ms. Until the task's recent
// messages have loaded it shows the skeleton rows, and for a task without messages its empty state.
#include "components/screen_theme.h"
#include "core/models/message.h"
#include "screens/task_panel/discussion/discussion_rules.h"
#include "states/message_state.h"

#include <QCoro/QCoroTask>
#include <QWidget>

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

class QScrollArea;
class QStackedWidget;
class QVBoxLayout;
class QVariantAnimation;

namespace oz {

class EmptyMessageList;
class MessageLoadingIndicator;
class MessageRow;
class SkeletonMessageList;

class MessageList final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kEdgeSpace = 12;
    static constexpr int kLoadingEdgeSpace = 60;
    static constexpr int kArrivalMs = 400;
    static constexpr int kArrivalClearMs = 100;
    static constexpr int kScrollMs = 200;

    struct Paging {
        // What the server holds of the task's discussion; none for a task the cache lacks.
        std::function<std::optional<DiscussionBounds>(int taskId)> boundsOf;
        // Fetch the page after (newer) or before (older) a message into the window.
        std::function<QCoro::Task<>(int messageId, int taskId)> loadNewer;
        std::function<QCoro::Task<>(int messageId, int taskId)> loadOlder;
    };

    explicit MessageList(Paging paging, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    // The task's messages, newest first; the signed-in user's id, for "You"; where the task's
    // discussion loads stand, as the message holder says.
    void render(const std::vector<Message> &newestFirst, const std::optional<QString> &signedInUserId, const DiscussionLoads &loads);
    // Brings the newest message into view over 200 ms.
    void scrollToNewest();

    // The rows are on screen (not the skeleton, not the empty state).
    [[nodiscard]] bool showsRows() const;
    // The rows are taller than the list.
    [[nodiscard]] bool overflows() const;
    // How far the reader is from the newest end, in points.
    [[nodiscard]] int offsetFromNewest() const;
    [[nodiscard]] bool isLoadingNewer() const { return m_loads.newer.isLoading(); }
    [[nodiscard]] bool isLoadingOlder() const { return m_loads.older.isLoading(); }
    // Newest first, as the window holds them.
    [[nodiscard]] int rowCount() const { return int(m_rows.size()); }
    [[nodiscard]] MessageRow *row(int index) const { return m_rows.at(std::size_t(index)); }
    [[nodiscard]] const std::set<int> &arrivedMessages() const { return m_arrived; }
    [[nodiscard]] SkeletonMessageList *skeleton() const { return m_skeleton; }
    [[nodiscard]] EmptyMessageList *emptyState() const { return m_empty; }
    [[nodiscard]] MessageLoadingIndicator *olderIndicator() const { return m_olderBand; }
    [[nodiscard]] MessageLoadingIndicator *newerIndicator() const { return m_newerBand; }
    [[nodiscard]] QScrollArea *scrollArea() const { return m_scroll; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class End { newer, older };

    void syncRows(const std::optional<QString> &signedInUserId);
    void startArrival(std::set<int> arrived);
    void placeBands();
    void showBands();
    // The rows' visible fractions after the layout settled; a change at an end pages there.
    void scheduleEndsCheck();
    void checkEnds();
    QCoro::Task<> page(Message message, End end);

    Paging m_paging;
    ScreenTheme m_theme;
    QStackedWidget *m_faces;
    SkeletonMessageList *m_skeleton;
    EmptyMessageList *m_empty;
    QScrollArea *m_scroll;
    QWidget *m_content;
    QVBoxLayout *m_column;
    MessageLoadingIndicator *m_olderBand;
    MessageLoadingIndicator *m_newerBand;
    QVariantAnimation *m_arrival;
    QVariantAnimation *m_scrolling;
    std::vector<Message> m_messages;
    std::vector<MessageRow *> m_rows;
    std::map<int, MessageRow *> m_rowsById;
    std::map<int, qreal> m_visibleFractions;
    std::set<int> m_arrived;
    int m_fromNewest = 0;
    bool m_anchoring = false;
    bool m_endsCheckQueued = false;
    DiscussionLoads m_loads;
};

} // namespace oz
