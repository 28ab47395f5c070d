#pragma once
// The task panel's discussion: the sheet laid over the panel and the Overview's preview strip,
// fed from the session's message window, and what opening, closing, posting and paging do.
// Opening and closing mark the task's discussion read up to the newest message held and make
// the task the window's focus (or no task, closed), so a full window keeps its messages. As it
// is given a task, open or not, it asks the message holder to open that task's discussion (the
// recent messages, for a task whose messages the window lacks), and the sheet and the strip
// render the holder's phases of the task's loads. When the application quits, the server hears that
// the open task's discussion was left. Part of the panel: it holds the panel's Ref.
#include "components/screen_theme.h"
#include "core/models/message.h"
#include "screens/task_panel/discussion/discussion_rules.h"
#include "states/message_state.h"

#include <toolkit/state/provider_subscription.h>
#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>
#include <QObject>

#include <optional>
#include <vector>

class QWidget;

namespace oz {

class DiscussionPreviewStrip;
class DiscussionSheet;

class PanelDiscussion final : public QObject
{
    Q_OBJECT
public:
    // The sheet is laid over `panel`; the strip is the Overview's.
    PanelDiscussion(tk::Ref ref, QWidget *panel, DiscussionPreviewStrip *strip, int taskId, ScreenTheme theme = ScreenTheme::current());

    // Another task from now on: its messages, its draft and its focus in the window.
    void showTask(int taskId);
    void open();
    void close();

    [[nodiscard]] bool isOpen() const { return m_open; }
    [[nodiscard]] DiscussionSheet *sheet() const { return m_sheet; }

private:
    void follow();
    void render();
    void focusWindowOn(std::optional<int> taskId);
    [[nodiscard]] std::optional<DiscussionBounds> boundsOf(int taskId) const;
    void fill(int taskId);
    QCoro::Task<> markRead(int taskId);
    QCoro::Task<bool> post(int taskId, QString text);
    QCoro::Task<> loadNewer(int messageId, int taskId);
    QCoro::Task<> loadOlder(int messageId, int taskId);

    tk::Ref m_ref;
    DiscussionPreviewStrip *m_strip;
    DiscussionSheet *m_sheet;
    int m_taskId;
    bool m_open = false;
    std::vector<Message> m_messages;
    std::optional<QString> m_userId;
    DiscussionLoads m_loads; // the shown task's, as the holder hands them
    tk::ProviderSubscription m_taskMessages;
    tk::ProviderSubscription m_taskLoads;
};

} // namespace oz
