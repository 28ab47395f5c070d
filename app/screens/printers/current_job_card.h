#pragma once
// The tappable card of the printer page naming the job the printer is printing: an assignment
// icon, "Currently Printing" in blue, the job's name on one line cut with an ellipsis and a
// forward arrow.
#include "components/screen_theme.h"

#include <QAbstractButton>

namespace oz {

class CurrentJobCard final : public QAbstractButton
{
    Q_OBJECT
public:
    explicit CurrentJobCard(ScreenTheme theme, QWidget *parent = nullptr);

    // The job's name, or what stands for it while the task is not held.
    void setJobName(const QString &name);
    [[nodiscard]] QString jobName() const { return text(); }
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ScreenTheme m_theme;
};

} // namespace oz
