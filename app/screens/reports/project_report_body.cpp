/*
 * Builds the whole body of the project report in its constructor, as one column of titled
 * sections. The report's figures are handed to small card builders, each of which gets a panel and
 * its column from reportPanel and fills that column. Group keys pass through two static functions
 * that give them a label and a colour, so the ring and its legend agree. Nothing is updated
 * afterwards: a changed report or period needs a new body.
 */
#include "screens/reports/project_report_body.h"

#include "components/coming_soon_veil.h"
#include "components/dashboard/dash_icons.h"
#include "components/plain_label.h"
#include "components/surface_card.h"
#include "components/tinted_tile.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "screens/reports/no_delayed_data_graphic.h"
#include "screens/reports/report_icons.h"
#include "screens/reports/report_parts.h"
#include "screens/reports/ring_chart.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace oz {
namespace {

// QRgb is laid out as 0xAARRGGBB, so the leading FF makes both colours opaque.
constexpr QRgb kProjectOtherGroup = 0xFF9E9E9E;
constexpr QRgb kProjectKpiTile = 0xFFF5F7FA;

// Gives the second line of the completed projects' label. The switch has no default, so a compiler
// can warn when Period gains a value that is not handled here.
QString projectCompletedLabel(Period period)
{
    switch (period) {
    case Period::thisWeek:
        return QStringLiteral("This Week");
    case Period::thisMonth:
        return QStringLiteral("This Month");
    case Period::thisYear:
        return QStringLiteral("This Year");
    }
    // Reached only by a value outside the three cases, such as one cast from an unexpected tab
    // index; the label then ends after "Completed" and its line break.
    return {};
}

} // namespace

ProjectReportBody::ProjectReportBody(const ProjectReportDetails &report, Period period, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_theme(std::move(theme))
{
    setObjectName(QStringLiteral("projectReportBody"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(space::k12);
    column->addWidget(reportSectionTitle(QStringLiteral("Executive Overview"), m_theme));
    auto *kpis = new QHBoxLayout;
    kpis->setSpacing(space::k12);
    // Equal stretch factors share the row evenly among the three cards, as far as their minimum
    // widths allow.
    kpis->addWidget(kpiCard(reportIcons::kWork, report.activeProjects, QStringLiteral("Active\nProjects"), false), 1);
    kpis->addWidget(kpiCard(dashIcons::kCheckCircle, report.completedProjects, QStringLiteral("Completed\n") + projectCompletedLabel(period), false),
                    1);
    kpis->addWidget(kpiCard(dashIcons::kWarning, report.delayedProjects, QStringLiteral("Delayed\nProjects"), true), 1);
    // Adding the row to the column is what makes its cards children of this widget; until then the
    // row has no parent.
    column->addLayout(kpis);
    column->addWidget(reportSectionTitle(QStringLiteral("Project Status Distribution"), m_theme));
    column->addWidget(groupsCard(report.projectGroups));
    column->addWidget(reportSectionTitle(QStringLiteral("Delay Analysis"), m_theme));
    column->addWidget(delaysCard(report.issues));
    column->addWidget(reportSectionTitle(QStringLiteral("Performance Metrics"), m_theme));
    column->addWidget(metricsCard());
    column->addSpacing(80);
}

// Compares the raw key, case included: "Printing" finds its own colour, while "printing" falls
// through to the grey. Callers must therefore pass the key and not the text made by groupLabel.
QRgb ProjectReportBody::groupColour(const QString &key)
{
    // Built on the first call and shared by all later ones.
    static const std::pair<QString, QRgb> known[] = {
        {QStringLiteral("Planned"), colours::kPrimary},   {QStringLiteral("Printing"), colours::kViolet},
        {QStringLiteral("Finishing"), colours::kSuccess}, {QStringLiteral("Installing"), colours::kWarning},
        {QStringLiteral("Delayed"), colours::kDanger},
    };
    for (const auto &[name, colour] : known) {
        if (name == key)
            return colour;
    }
    return kProjectOtherGroup;
}

QString ProjectReportBody::groupLabel(const QString &key)
{
    if (key.isEmpty())
        return key;
    // Only the first character changes and the rest keeps its case, so "onHold" becomes "OnHold".
    return key.left(1).toUpper() + key.mid(1);
}

// The caller decides on the warning look; it does not follow from the value, so the delayed figure
// keeps the danger colour even at 0.
QWidget *ProjectReportBody::kpiCard(const char *icon, qint64 value, const QString &label, bool isWarning)
{
    QVBoxLayout *column = nullptr;
    // reportPanel returns the card and sets column to the layout inside it, which is where the
    // content has to go.
    QWidget *card = reportPanel(QStringLiteral("kpiCard"), m_theme, &column);
    column->setSpacing(space::k8);
    const QRgb accent = isWarning ? colours::kDanger : colours::kPrimary;
    auto *tile = new TintedTile({.fill = isWarning ? colours::kDangerTint : kProjectKpiTile, .icon = icon, .iconColour = accent, .iconSide = 20},
                                m_theme);
    tile->setFixedSize(40, 40);
    // The tile has a fixed size, so without the alignment it would be centred in the wider column.
    column->addWidget(tile, 0, Qt::AlignLeft);
    column->addWidget(plainLineLabel(QStringLiteral("kpiValue"), QString::number(value), AppFonts::ui(28, 800), m_theme,
                                     isWarning ? colours::kDanger : colours::kInk));
    column->addWidget(plainParagraph(QStringLiteral("kpiLabel"), label, type::caption(), m_theme, colours::kInkMuted));
    return card;
}

// Fills the legend's entries and the ring's slices in the same pass over the map, so both have the
// same order and the same colour for a group.
QWidget *ProjectReportBody::groupsCard(const CountMap &groups)
{
    std::vector<ReportCount> entries;
    std::vector<RingChart::Slice> slices;
    for (const auto &[key, count] : groups) {
        // The label is only for reading; the colour is looked up by the untouched key.
        entries.push_back({groupLabel(key), count, groupColour(key)});
        slices.push_back({count, groupColour(key)});
    }
    QVBoxLayout *column = nullptr;
    QWidget *card = reportPanel(QStringLiteral("projectGroupsCard"), m_theme, &column);
    column->addWidget(new RingChart(std::move(slices), QStringLiteral("Total"), m_theme));
    column->addWidget(reportLegend(entries, m_theme));
    return card;
}

QWidget *ProjectReportBody::delaysCard(const CountMap &issues)
{
    QVBoxLayout *column = nullptr;
    QWidget *card = reportPanel(QStringLiteral("delaysCard"), m_theme, &column);
    column->addWidget(plainLineLabel(QStringLiteral("delaysTitle"), QStringLiteral("Delays by Reason"), type::heading(), m_theme, colours::kInk));
    // Tests whether the map has entries, not what they count: a reason listed with a count of 0
    // still goes to the bars.
    if (issues.empty()) {
        column->addWidget(new NoDelayedDataGraphic(QStringLiteral("No delays recorded"), QStringLiteral("All projects are on schedule for the selected period."),
                                                   reportIcons::kListCheck, m_theme));
        return card;
    }
    // Reasons are shown exactly as they come, unlike group keys, and share one colour because the
    // bars differ only by reason and count.
    std::vector<ReportCount> entries;
    for (const auto &[reason, count] : issues)
        entries.push_back({reason, count, colours::kDanger});
    column->addWidget(reportCountBars(entries, m_theme));
    return card;
}

QWidget *ProjectReportBody::metricsCard()
{
    // Placeholder figures until the server measures them: always under "Coming Soon".
    auto *rows = new QWidget;
    auto *column = new QVBoxLayout(rows);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(space::k12);
    const std::pair<QString, QString> metrics[] = {
        {QStringLiteral("On-Time Delivery"), QStringLiteral("87%")},
        {QStringLiteral("Avg. Project Duration"), QStringLiteral("12 days")},
        {QStringLiteral("Client Satisfaction"), QStringLiteral("94%")},
        {QStringLiteral("Total Revenue"), QStringLiteral("$24,580")},
    };
    for (const auto &[label, value] : metrics) {
        auto *row = new QHBoxLayout;
        // The label takes all the spare width, which pushes the value to the right edge.
        row->addWidget(plainLineLabel(QStringLiteral("metricLabel"), label, type::body(), m_theme, colours::kInkMuted), 1);
        row->addWidget(plainLineLabel(QStringLiteral("metricValue"), value, type::heading(), m_theme, colours::kInk));
        column->addLayout(row);
    }
    // A second column is needed here: the first lays out the rows inside the veil, this one holds
    // the veil inside the card.
    QVBoxLayout *cardColumn = nullptr;
    QWidget *card = reportPanel(QStringLiteral("metricsCard"), m_theme, &cardColumn);
    cardColumn->addWidget(new ComingSoonVeil(rows, m_theme));
    return card;
}

} // namespace oz
