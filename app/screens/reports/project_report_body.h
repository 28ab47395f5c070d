#pragma once
// The body of the project report for one report, under the period tabs: three key figures, the
// projects by group as a ring with its legend, the delays by reason, and the performance
// figures, which are not measured yet and stay under "Coming Soon".
#include "components/screen_theme.h"
#include "enums/period.h"
#include "providers/project_provider.h"

#include <QWidget>

namespace oz {

class ProjectReportBody final : public QWidget
{
    Q_OBJECT
public:
    // The period names the completed projects' figure.
    ProjectReportBody(const ProjectReportDetails &report, Period period, ScreenTheme theme, QWidget *parent = nullptr);

    // A group's colour: the five known groups by their exact key, grey for any other.
    [[nodiscard]] static QRgb groupColour(const QString &key);
    // The key with its first character upper-cased.
    [[nodiscard]] static QString groupLabel(const QString &key);

private:
    QWidget *kpiCard(const char *icon, qint64 value, const QString &label, bool isWarning);
    QWidget *groupsCard(const CountMap &groups);
    QWidget *delaysCard(const CountMap &issues);
    QWidget *metricsCard();

    ScreenTheme m_theme;
};

} // namespace oz
