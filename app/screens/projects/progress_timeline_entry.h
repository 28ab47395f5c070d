#pragma once
// One stage on a project's timeline: on the left a rail with the stage's status marker, on the
// right a card with the stage's name, its due date, its status badge, the description and the
// jobs filed under it (done ones struck through). A stage with an open issue has a red border.
// A click on the card runs the caller's action.
#include "components/screen_theme.h"
#include "core/models/progress_log.h"
#include "screens/projects/progress_log_rules.h"

#include <QWidget>

#include <functional>
#include <vector>

namespace oz {

class ProgressTimelineEntry final : public QWidget
{
    Q_OBJECT
public:
    ProgressTimelineEntry(const ProgressLog &log, const std::vector<JobItem> &jobs, std::function<void()> onTap, ScreenTheme theme,
                          QWidget *parent = nullptr);

    [[nodiscard]] const QString &logId() const { return m_logId; }
    [[nodiscard]] bool hasIssueBorder() const { return m_issueBorder; }
    // The texts of the card, in order.
    [[nodiscard]] QStringList texts() const;
    // The jobs' names that are struck through.
    [[nodiscard]] QStringList struckJobs() const;

private:
    QString m_logId;
    bool m_issueBorder;
    QWidget *m_card;
};

} // namespace oz
