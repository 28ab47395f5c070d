#pragma once
// The task panel's discussion: the sheet laid over the panel and the Overview's preview strip,
// fed from the session's message window, and what opening, closing, posting and paging do.
// Opening and closing mark the task's discussion read up to the newest message held and make
// the task the window's focus (or no task, closed), so a full window keeps its messages. For a
// task whose messages the window lacks, the sheet loads the recent ones under its skeleton as
// soon as it is given the task, open or not. When the application quits, the server hears that
// the open task's discussion was left. Part of the panel: it holds the panel's Ref.
#include "components/screen_theme.h"
#include "core/models/message.h"
#include "screens/task_panel/discussion/discussion_rules.h"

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
    QCoro::Task<> fill(int taskId);
    QCoro::Task<> markRead(int taskId);
    QCoro::Task<bool> post(int taskId, QString text);
    QCoro::Task<> loadNewer(int messageId, int taskId);
    QCoro::Task<> loadOlder(int messageId, int taskId);

    tk::Ref m_ref;
    DiscussionPreviewStrip *m_strip;
    DiscussionSheet *m_sheet;
    int m_taskId;
    bool m_open = false;
    bool m_storeLoading = false;
    std::vector<Message> m_messages;
    std::optional<QString> m_userId;
    tk::ProviderSubscription m_taskMessages;
};

} // namespace oz
