#pragma once
// The period choice of a report: a white rounded bar of equal tabs, the chosen one filled blue
// with white text, the others grey on white. A tap reports the tab's place, the chosen tab's
// included.
#include "components/screen_theme.h"

#include <QStringList>
#include <QWidget>

#include <functional>

namespace oz {

class ReportPeriodTabs final : public QWidget
{
    Q_OBJECT
public:
    ReportPeriodTabs(QStringList labels, int chosen, std::function<void(int)> onTap, ScreenTheme theme, QWidget *parent = nullptr);

    [[nodiscard]] const QStringList &labels() const { return m_labels; }
    [[nodiscard]] int chosen() const { return m_chosen; }
    void setChosen(int chosen);
    // The tab's box, for a test's click.
    [[nodiscard]] QRect tabRect(int index) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QStringList m_labels;
    int m_chosen;
    std::function<void(int)> m_onTap;
    ScreenTheme m_theme;
};

} // namespace oz
