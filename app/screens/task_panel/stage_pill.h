#pragma once
// The task's stage in the panel header: a fully rounded pill on the stage's ground, bordered in
// its colour at 25 %, with a 7-point dot and the label in bold in that colour. While a stage
// change is in flight a small spinner stands in for the dot and the label reads "Updating…".
#include "components/screen_theme.h"
#include "components/stage_table.h"

#include <QWidget>

namespace oz {

class ProgressRing;

class StagePill final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kHeight = 24;

    explicit StagePill(ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    // The stage's row of the stage table, read again when painting so a change of look shows.
    void setStage(TaskStatus status);
    void setBusy(bool busy);
    [[nodiscard]] bool isBusy() const { return m_busy; }
    [[nodiscard]] QString label() const;
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ScreenTheme m_theme;
    TaskStatus m_status = TaskStatus::pending;
    ProgressRing *m_spinner;
    bool m_busy = false;
};

} // namespace oz
