#pragma once
// The report itself, in a column that scrolls vertically and keeps its layout at every width:
// the key figures; the monthly trend beside the material split (3 : 2); consumption by project
// beside consumption by client; the average per job; the stock health of every material; the
// largest single jobs. Each card is given what its view needs of the report and the look-ups.
// A new report updates the cards in place, so that the trend's switched-off lines and the open
// bar rows stay as they were.
#include "components/screen_theme.h"
#include "core/models/material_model.h"
#include "core/models/material_reports.h"
#include "screens/reports/material_lookups.h"
#include "screens/reports/top_jobs_table.h"

#include <QScrollArea>

#include <vector>

namespace oz {

class ReportCard;

class ReportsBody final : public QScrollArea
{
    Q_OBJECT
public:
    static constexpr int kMargin = 20;

    ReportsBody(const ReportsData &report, ConsumptionPeriod period, const std::vector<MaterialModel> &materials,
                MaterialLookups lookups, ProjectNameLookup projectName, ScreenTheme theme, QWidget *parent = nullptr);

    void setReport(const ReportsData &report, ConsumptionPeriod period, const std::vector<MaterialModel> &materials);

private:
    MaterialLookups m_lookups;
    ProjectNameLookup m_projectName;
    ScreenTheme m_theme;
    QWidget *m_kpis = nullptr;
    ReportCard *m_trend = nullptr;
    ReportCard *m_split = nullptr;
    ReportCard *m_projects = nullptr;
    ReportCard *m_clients = nullptr;
    ReportCard *m_efficiency = nullptr;
    ReportCard *m_stockHealth = nullptr;
    ReportCard *m_topJobs = nullptr;
};

} // namespace oz
