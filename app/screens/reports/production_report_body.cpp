/*
 * Turns one report into a fixed column of titles and cards, all built in the constructor and not
 * updated later: a new report needs a new body. Each builder returns a card without a parent,
 * which the column then hands to this widget. The utilisation cards follow the order of the
 * report, while the ranking card and the first insight line use the list from rankedByUtilisation.
 * The status, insights, downtime and ranking cards are added even when no printer has utilisation
 * data.
 */
#include "screens/reports/production_report_body.h"

#include "components/coming_soon_veil.h"
#include "components/dashboard/dash_icons.h"
#include "components/plain_label.h"
#include "components/surface_card.h"
#include "components/tinted_tile.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "screens/reports/meter_bar.h"
#include "screens/reports/production_report_header.h"
#include "screens/reports/report_figures.h"
#include "screens/reports/report_icons.h"
#include "screens/reports/report_parts.h"
#include "screens/reports/ring_chart.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QVBoxLayout>

namespace oz {
namespace {

constexpr QRgb kProductionIdle = 0xFFF59E0B;
constexpr QRgb kProductionMaintenance = 0xFF2563EB;
constexpr QRgb kProductionOffline = 0xFF6B7280;
constexpr QRgb kProductionIssueBar = 0xFF6B7280;

// Counts that the issue breakdown will show once the server reports issues; only ever drawn
// under "Coming Soon".
const std::vector<ReportCount> &productionIssuePlaceholder()
{
    // Built on the first call and shared by later ones. The counts are invented, so a caller has
    // to keep them under the veil. All five share one grey, since the colour carries no meaning
    // here.
    static const std::vector<ReportCount> issues = {
        {QStringLiteral("Paper jam"), 8, kProductionIssueBar},    {QStringLiteral("Ink shortage"), 5, kProductionIssueBar},
        {QStringLiteral("Head cleaning"), 12, kProductionIssueBar}, {QStringLiteral("Power failure"), 3, kProductionIssueBar},
        {QStringLiteral("Software error"), 6, kProductionIssueBar},
    };
    return issues;
}

// The insights card's grey gradient.
class InsightsPanel final : public QWidget
{
protected:
    // Paints the rounded background that the insight labels lie on. The gradient runs from the top
    // left to the bottom right corner of the current size, so both end colours show at any height
    // the lines give the card.
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Without this the default pen would draw an outline around the rounded rectangle.
        painter.setPen(Qt::NoPen);
        QLinearGradient gradient(0, 0, width(), height());
        // QColor::fromRgb ignores the alpha byte and gives an opaque colour, so these six-digit
        // values are not transparent. They are fixed and do not pass through the theme.
        gradient.setColorAt(0, QColor::fromRgb(0x4B5563));
        gradient.setColorAt(1, QColor::fromRgb(0x1F2937));
        painter.setBrush(gradient);
        painter.drawRoundedRect(QRectF(rect()), radius::k16, radius::k16);
    }
};

} // namespace

// The theme is moved into m_theme before the body runs. Code in the body must read m_theme, as the
// builders do, because the parameter has been moved from by then.
ProductionReportBody::ProductionReportBody(const ProductionReportDetails &report, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_theme(std::move(theme))
{
    setObjectName(QStringLiteral("productionReportBody"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(space::k12);
    column->addWidget(reportSectionTitle(QStringLiteral("Overview"), m_theme));
    column->addWidget(new ProductionReportHeader(report.overview, report.printJobsOverview, m_theme));
    column->addSpacing(space::k4);
    column->addWidget(reportSectionTitle(QStringLiteral("Printer Status Distribution"), m_theme));
    column->addWidget(statusCard(report.overview));

    auto *utilisationTitle = new QHBoxLayout;
    // The title takes all spare width through its stretch of 1, which pushes the hint to the right
    // edge.
    utilisationTitle->addWidget(reportSectionTitle(QStringLiteral("Printer Utilization"), m_theme), 1);
    auto *hint = new QHBoxLayout;
    hint->setSpacing(space::k4);
    auto *info = new TintedTile({.fill = 0, .icon = reportIcons::kInfo, .iconColour = colours::kInkMuted, .iconSide = 14}, m_theme);
    info->setFixedSize(16, 16);
    hint->addWidget(info);
    hint->addWidget(plainLineLabel(QStringLiteral("utilizationHint"), QStringLiteral("Hours active vs available"), type::caption(), m_theme,
                                   colours::kInkMuted));
    utilisationTitle->addLayout(hint);
    column->addLayout(utilisationTitle);
    // The note takes the place of the utilisation cards alone. The loop below then adds nothing,
    // and the cards after it bring their own texts for an empty report.
    if (report.printerUtilization.empty()) {
        QVBoxLayout *emptyColumn = nullptr;
        // reportPanel returns the panel and hands back its inner column through the last argument;
        // content goes into that column, not into the panel itself. The other cards here use it
        // the same way.
        QWidget *empty = reportPanel(QStringLiteral("noPrinters"), m_theme, &emptyColumn);
        emptyColumn->addWidget(reportEmptyNote(QStringLiteral("noPrintersNote"), dashIcons::kPrinter, QStringLiteral("No Printers"),
                                               QStringLiteral("No data available - Create Printers to see utilization data"), m_theme));
        column->addWidget(empty);
    }
    for (const PrinterUtilizationData &row : report.printerUtilization)
        column->addWidget(utilizationCard(row));
    column->addWidget(insightsCard(report));
    column->addWidget(downtimeCard(report.downtimeAndIssues));
    // The ranked list is a temporary that lives until this statement ends. That is enough because
    // rankingCard reads the rows while building and keeps no reference to them.
    column->addWidget(rankingCard(rankedByUtilisation(report.printerUtilization)));
    column->addSpacing(80);
}

// Static and free of widgets, so the texts can be had without building a body. With a ranked
// printer and none underutilized it gives one line, with both it gives three, and with neither an
// empty list, which insightsCard takes as its signal for the empty text.
QStringList ProductionReportBody::insightLines(const ProductionReportDetails &report)
{
    const std::vector<PrinterUtilizationData> ranked = rankedByUtilisation(report.printerUtilization);
    const std::vector<PrinterUtilizationData> under = report.getUnderutilizedPrinters();
    QStringList lines;
    // Name and figure go in through one arg call, which replaces both places at once. A printer
    // named "A%2" at 85 therefore reads "A%2 (85%)"; two chained calls would put the figure inside
    // the name. The last percent sign has no digit after it and stays as text.
    if (!ranked.empty())
        lines << QStringLiteral("Most utilized: %1 (%2%)").arg(ranked.front().name, realInFull(ranked.front().utilizationPercentage));
    // Just the first printer is named, in the order getUnderutilizedPrinters returns them, as
    // nothing is sorted here. The advice line depends on this list too, so it does not appear
    // without a printer above it.
    if (!under.empty()) {
        lines << QStringLiteral("Underutilized: %1 (%2%)").arg(under.front().name, realInFull(under.front().utilizationPercentage));
        lines << QStringLiteral("Consider redistributing jobs to balance load");
    }
    return lines;
}

// One list of states feeds both the ring and the legend, so their order, counts and colours cannot
// drift apart. A new state is added in that list alone.
QWidget *ProductionReportBody::statusCard(const OverviewData &overview)
{
    const std::vector<ReportCount> statuses = {
        {QStringLiteral("Active"), overview.activePrinters, colours::kSuccess},
        {QStringLiteral("Idle"), overview.idlePrinters, kProductionIdle},
        {QStringLiteral("Maintenance"), overview.maintenancePrinters, kProductionMaintenance},
        {QStringLiteral("Offline"), overview.offlinePrinters, kProductionOffline},
    };
    // The ring takes just count and colour; the labels stay in the list for the legend. The slices
    // are moved into the ring and must not be used after that.
    std::vector<RingChart::Slice> slices;
    for (const ReportCount &status : statuses)
        slices.push_back({status.count, status.colour});
    QVBoxLayout *column = nullptr;
    QWidget *card = reportPanel(QStringLiteral("printerStatusCard"), m_theme, &column);
    column->addWidget(new RingChart(std::move(slices), QStringLiteral("Printers"), m_theme));
    column->addWidget(reportLegend(statuses, m_theme));
    return card;
}

// The whole percent is worked out once and drives the badge text, the colour and the bar, so the
// three agree. A percent of 79 gives the badge "79%" and a bar filled to 0.79.
QWidget *ProductionReportBody::utilizationCard(const PrinterUtilizationData &row)
{
    const qint64 percent = truncatedValue(row.utilizationPercentage);
    const QRgb colour = utilisationColour(percent);
    QVBoxLayout *column = nullptr;
    QWidget *card = reportPanel(QStringLiteral("utilizationCard"), m_theme, &column);
    auto *first = new QHBoxLayout;
    first->addWidget(plainLineLabel(QStringLiteral("utilizationName"), row.name, type::heading(), m_theme, colours::kInk), 1);
    // The badge background is the text colour at 12 % opacity.
    first->addWidget(reportBadge(QStringLiteral("utilizationBadge"), QString::number(percent) + QLatin1Char('%'),
                                 faded(QColor::fromRgba(colour), 0.12), colour, m_theme));
    column->addLayout(first);
    // The cast comes before the division on purpose: with whole numbers 79 / 100 would be 0, and
    // the bar would stay empty for every value from 0 to 99.
    auto *bar = new MeterBar(double(percent) / 100, colour, 8, m_theme);
    bar->setObjectName(QStringLiteral("utilizationBar"));
    column->addWidget(bar);
    auto *last = new QHBoxLayout;
    last->setSpacing(space::k6);
    // Adds icon, text and a gap to the last row. It captures the local row by reference, so it
    // must not outlive this function, for instance in a signal handler.
    const auto addFigure = [&](const char *icon, const QString &objectName, const QString &text) {
        auto *mark = new TintedTile({.fill = 0, .icon = icon, .iconColour = colours::kInkMuted, .iconSide = 14}, m_theme);
        mark->setFixedSize(16, 16);
        last->addWidget(mark);
        last->addWidget(plainLineLabel(objectName, text, type::caption(), m_theme, colours::kInkMuted));
        last->addSpacing(space::k12);
    };
    addFigure(dashIcons::kClock, QStringLiteral("utilizationHours"),
              realInFull(row.totalUtilizedHours) + QStringLiteral("h / ") + realInFull(row.totalActiveHours) + QLatin1Char('h'));
    addFigure(reportIcons::kWork, QStringLiteral("utilizationJobs"), QString::number(row.totalPrintJobs) + QStringLiteral(" jobs"));
    // Takes up the spare width so that the figures stay together on the left.
    last->addStretch(1);
    column->addLayout(last);
    return card;
}

// The card is shown in both cases: with no lines it explains how to get insights, otherwise it
// lists them. Each branch adds its own title to the heading before the heading goes into the
// column.
QWidget *ProductionReportBody::insightsCard(const ProductionReportDetails &report)
{
    const QStringList lines = insightLines(report);
    auto *card = new InsightsPanel;
    card->setObjectName(QStringLiteral("insightsCard"));
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(space::k16, space::k16, space::k16, space::k16);
    column->setSpacing(space::k8);
    const QRgb white = colours::kOnScrim;
    // The gradient behind these texts is the same in every theme, so the labels get a default
    // theme in place of m_theme. Their light colours then do not depend on the chosen theme while
    // the dark ground stays as it is.
    const auto untoned = ScreenTheme{};
    auto *heading = new QHBoxLayout;
    heading->setSpacing(space::k8);
    auto *bulb = new TintedTile({.fill = 0, .icon = reportIcons::kLightbulb, .iconColour = white, .iconSide = 20}, untoned);
    bulb->setFixedSize(22, 22);
    heading->addWidget(bulb);
    if (lines.isEmpty()) {
        heading->addWidget(plainLineLabel(QStringLiteral("insightsTitle"), QStringLiteral("No Utilization Insights"), type::heading(), untoned, white), 1);
        column->addLayout(heading);
        column->addWidget(plainParagraph(QStringLiteral("insightsText"), QStringLiteral("Start print jobs to see printer utilization insights"),
                                         type::caption(), untoned, 0xFFE5E7EB));
        return card;
    }
    heading->addWidget(plainLineLabel(QStringLiteral("insightsTitle"), QStringLiteral("Insights"), type::heading(), untoned, white), 1);
    column->addLayout(heading);
    // The bullet is added here, as insightLines returns the bare sentences.
    for (const QString &line : lines)
        column->addWidget(plainParagraph(QStringLiteral("insightLine"), QStringLiteral("• ") + line, type::body(), untoned, 0xFFF3F4F6));
    return card;
}

// Only the two figures at the top come from the downtime data; the issue bars below the line are
// the placeholder counts.
QWidget *ProductionReportBody::downtimeCard(const DowntimeData &downtime)
{
    QVBoxLayout *column = nullptr;
    QWidget *card = reportPanel(QStringLiteral("downtimeCard"), m_theme, &column);
    column->addWidget(plainLineLabel(QStringLiteral("downtimeTitle"), QStringLiteral("Downtime & Issues"), type::heading(), m_theme, colours::kInk));
    auto *figures = new QHBoxLayout;
    // Shows whole hours, so a truncated value of 7 reads "7h". Both columns have a stretch of 1,
    // which gives them equal shares of the row on either side of the divider.
    const auto addStat = [&](const QString &objectName, double hours, const QString &label) {
        auto *stat = new QVBoxLayout;
        stat->setSpacing(space::k2);
        stat->addWidget(plainLabel(objectName, QString::number(truncatedValue(hours)) + QLatin1Char('h'), AppFonts::ui(24, 800), m_theme,
                                   colours::kInk));
        stat->addWidget(plainLabel(QStringLiteral("downtimeLabel"), label, type::caption(), m_theme, colours::kInkMuted));
        figures->addLayout(stat, 1);
    };
    addStat(QStringLiteral("totalDowntime"), downtime.totalMaintenanceHours, QStringLiteral("Total Downtime"));
    // Just the width is fixed; the layout sets the height, so the divider follows the taller of
    // the two columns.
    auto *divider = new TintedTile({.fill = colours::kBorder, .radius = 0}, m_theme);
    divider->setFixedWidth(1);
    figures->addWidget(divider);
    addStat(QStringLiteral("averageDowntime"), downtime.averageMaintenancePerPrinter, QStringLiteral("Avg. Downtime\nper Printer"));
    column->addLayout(figures);
    auto *line = new TintedTile({.fill = colours::kBorder, .radius = 0}, m_theme);
    line->setFixedHeight(1);
    column->addWidget(line);
    column->addWidget(plainLineLabel(QStringLiteral("issuesTitle"), QStringLiteral("Most Common Issues"), type::heading(), m_theme, colours::kInk));
    column->addWidget(new ComingSoonVeil(reportCountBars(productionIssuePlaceholder(), m_theme), m_theme));
    return card;
}

// Expects the rows already in ranking order, because the place is simply the index plus one.
// Printers with equal percentages still get different places: two at 80 in front become 1 and 2.
QWidget *ProductionReportBody::rankingCard(const std::vector<PrinterUtilizationData> &rows)
{
    QVBoxLayout *column = nullptr;
    QWidget *card = reportPanel(QStringLiteral("rankingCard"), m_theme, &column);
    column->addWidget(plainLineLabel(QStringLiteral("rankingTitle"), QStringLiteral("Efficiency Ranking"), type::heading(), m_theme, colours::kInk));
    if (rows.empty()) {
        column->addWidget(reportEmptyNote(QStringLiteral("noRankingNote"), reportIcons::kLeaderboard, QStringLiteral("No Printers to Rank"),
                                          QStringLiteral("No data available - Start using Printers to see efficiency ranking"), m_theme));
        return card;
    }
    for (std::size_t i = 0; i < rows.size(); ++i)
        column->addWidget(rankingItem(int(i) + 1, rows[i].name, truncatedValue(rows[i].utilizationPercentage)));
    return card;
}

QWidget *ProductionReportBody::rankingItem(int place, const QString &name, qint64 percent)
{
    auto *item = new QWidget;
    item->setObjectName(QStringLiteral("rankingRow"));
    auto *row = new QHBoxLayout(item);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(space::k12);
    // Places 1 to 3 get the primary colours and 4 onwards the muted ones, whatever the percentage
    // is.
    const bool podium = place <= 3;
    QWidget *badge = reportBadge(QStringLiteral("rankingBadge"), QString::number(place),
                                 podium ? QColor::fromRgba(colours::kPrimaryTint) : QColor::fromRgba(colours::kSurfaceMuted),
                                 podium ? colours::kPrimary : colours::kInkMuted, m_theme);
    badge->setFixedSize(28, 28);
    row->addWidget(badge);
    row->addWidget(plainLineLabel(QStringLiteral("rankingName"), name, type::body(), m_theme, colours::kInk), 1);
    // Bar and number share this colour. It comes from rankingColour, not from the
    // utilisationColour of the cards above, so a change to one scale does not reach the other.
    const QRgb colour = rankingColour(percent);
    auto *bar = new MeterBar(double(percent) / 100, colour, 6, m_theme);
    bar->setObjectName(QStringLiteral("rankingBar"));
    // A fixed width gives every row the same scale, so the bars can be compared down the list.
    bar->setFixedWidth(60);
    row->addWidget(bar);
    QLabel *value = plainLineLabel(QStringLiteral("rankingValue"), QString::number(percent), type::heading(), m_theme, colour);
    // The minimum width and right alignment line the numbers up at their last digit. A wider
    // number can still grow past 28.
    value->setMinimumWidth(28);
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(value);
    return item;
}

} // namespace oz
