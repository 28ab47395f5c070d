#pragma once
// The page of one stage of a project's timeline: its state, description, deadline, the issue
// reported for it and the tasks filed under it. Reporting an issue, resolving it and editing
// the description change only what this page shows while it is open: the server keeps no such
// change, and the page starts again from the log whenever it opens.
#include "components/screen_theme.h"
#include "core/models/progress_log.h"
#include "core/models/task_row.h"

#include <toolkit/state/ref.h>

#include <QWidget>

#include <vector>

class QLabel;
class QVBoxLayout;

namespace oz {

class RoleButton;
class StatusBadge;

class ProgressLogScreen final : public QWidget
{
    Q_OBJECT
public:
    ProgressLogScreen(tk::Ref ref, ProgressLog log, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    [[nodiscard]] const ProgressLog &log() const { return m_log; }
    [[nodiscard]] bool hasIssues() const { return m_hasIssues; }
    [[nodiscard]] const QString &issueText() const { return m_issueText; }
    [[nodiscard]] const QString &descriptionText() const { return m_descriptionText; }
    [[nodiscard]] const std::vector<TaskRow> &tasks() const { return m_tasks; }

    [[nodiscard]] StatusBadge *badge() const { return m_badge; }
    // The issue box, or nullptr while none shows.
    [[nodiscard]] QWidget *issueBox() const;
    [[nodiscard]] QLabel *taskCount() const { return m_count; }
    [[nodiscard]] RoleButton *issueButton() const { return m_issueButton; }
    [[nodiscard]] RoleButton *editButton() const { return m_edit; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void toggleIssueState();
    void render();
    // The floating button, at the bottom right.
    void placeIssueButton();

    tk::Ref m_ref;
    ProgressLog m_log;
    ScreenTheme m_theme;
    bool m_hasIssues;
    QString m_issueText;
    QString m_descriptionText;
    std::vector<TaskRow> m_tasks;

    StatusBadge *m_badge;
    QWidget *m_details;
    QVBoxLayout *m_detailRows;
    QLabel *m_count;
    QWidget *m_taskCards;
    RoleButton *m_edit;
    RoleButton *m_issueButton;
};

} // namespace oz
