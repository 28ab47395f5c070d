#pragma once
// The task's discussion over the lower 74 % of the detail panel: its header, the message list
// and the compose bar on a white card with rounded top corners and a soft upward shadow. The top of the panel stays in
// sight and usable; nothing is dimmed. Opened it slides up from a panel height below and fades
// in over 300 ms, then brings the newest message into view; closed it goes the same way over
// 220 ms and then shows nothing. The message list exists only while the sheet shows. The
// sheet keeps each task's unsent text apart, so switching tasks shows that task's own draft.
// It posts through `send`, which answers whether the server took the message; the message
// itself arrives with the window's live update.
#include "components/screen_theme.h"
#include "core/models/message.h"
#include "screens/task_panel/discussion/message_list.h"
#include "states/message_state.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>
#include <optional>
#include <vector>

class QGraphicsOpacityEffect;
class QVBoxLayout;
class QVariantAnimation;

namespace oz {

class ComposeBar;
class DiscussionSheetHeader;

class DiscussionSheet final : public QWidget
{
    Q_OBJECT
public:
    static constexpr qreal kHeightShare = 0.74;
    static constexpr int kOpenMs = 300;
    static constexpr int kCloseMs = 220;

    struct Actions {
        std::function<void()> close;
        // Posts the text for the task; true when the server took it.
        std::function<QCoro::Task<bool>(int taskId, QString text)> send;
        MessageList::Paging paging;
    };

    // Laid over `panel`, which must be its parent; closed.
    DiscussionSheet(Actions actions, QWidget *panel, ScreenTheme theme = ScreenTheme::current());

    // The task shown from now on; the text typed for the last one is kept for it.
    void setTask(int taskId);
    void setOpen(bool open);
    // The task's messages in the window, newest first, who is signed in, and where the task's
    // discussion loads stand (the list shows its skeleton until the recent messages loaded).
    void render(std::vector<Message> newestFirst, std::optional<QString> signedInUserId, DiscussionLoads loads);

    [[nodiscard]] int taskId() const { return m_taskId; }
    [[nodiscard]] bool isOpen() const { return m_open; }
    // The task's recent messages have not loaded yet.
    [[nodiscard]] bool isLoading() const { return m_loads.recent.isPending(); }
    [[nodiscard]] bool isSending() const { return m_sending; }
    // Where the open and close movement stands: 0 gone, 1 in place.
    [[nodiscard]] qreal openness() const { return m_openness; }
    [[nodiscard]] DiscussionSheetHeader *header() const { return m_header; }
    [[nodiscard]] ComposeBar *composeBar() const { return m_compose; }
    // Null while the sheet is closed.
    [[nodiscard]] MessageList *messageList() const { return m_list; }
    // Posts what the field holds, unless it is blank or a post is out.
    void send();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void place();
    void moveTo(qreal openness);
    void renderList();
    void setSending(bool sending);
    QCoro::Task<> post();

    Actions m_actions;
    ScreenTheme m_theme;
    DiscussionSheetHeader *m_header;
    QVBoxLayout *m_listBox;
    ComposeBar *m_compose;
    QPointer<MessageList> m_list;
    QGraphicsOpacityEffect *m_fade;
    QVariantAnimation *m_motion;
    QWidget *m_shadow;
    std::map<int, QString> m_drafts;
    std::vector<Message> m_messages;
    std::optional<QString> m_userId;
    int m_taskId = 0;
    qreal m_openness = 0;
    bool m_open = false;
    DiscussionLoads m_loads;
    bool m_sending = false;
};

} // namespace oz
