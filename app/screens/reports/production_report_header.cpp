/*
 * Builds the key figures at the top of the production report from two sets of counts, one for
 * printers and one for print jobs. The constructor stacks two sections, each a heading from
 * headerSection followed by a panel, and nothing is refreshed afterwards. The panels format the
 * numbers as text and pass them in small structs to local helpers that know only layout and
 * colour. Those helpers return widgets without a parent, so each result has to go into a layout.
 */
#include "screens/reports/production_report_header.h"

#include "components/coming_soon_veil.h"
#include "components/dashboard/dash_icons.h"
#include "components/plain_label.h"
#include "components/surface_card.h"
#include "components/tinted_tile.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "screens/reports/meter_bar.h"
#include "screens/reports/report_icons.h"
#include "screens/reports/report_parts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace oz {
namespace {

// The names take the spare width, which keeps the icon at the left edge beside them.
QWidget *headerSection(const char *icon, const QString &title, const QString &subtitle, const ScreenTheme &theme)
{
    auto *section = new QWidget;
    auto *row = new QHBoxLayout(section);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(space::k10);
    auto *mark = new TintedTile({.fill = 0, .icon = icon, .iconColour = colours::kInk, .iconSide = 22}, theme);
    mark->setFixedSize(24, 24);
    row->addWidget(mark);
    auto *names = new QVBoxLayout;
    names->setSpacing(0);
    names->addWidget(plainLineLabel(QStringLiteral("headerSectionTitle"), title, type::heading(), theme, colours::kInk));
    names->addWidget(plainLineLabel(QStringLiteral("headerSectionSubtitle"), subtitle, type::caption(), theme, colours::kInkMuted));
    row->addLayout(names, 1);
    return section;
}

// A rounded tile tinted with its accent at 6 % opacity.
TintedTile *headerFigureTile(QRgb accent, const ScreenTheme &theme)
{
    // Clears the alpha of the accent and sets 0x0F, 15 of 255: 0xFF2563EB becomes 0x0F2563EB.
    return new TintedTile({.fill = (accent & 0x00FFFFFF) | 0x0F000000, .radius = radius::k12}, theme);
}

// The figures are filled in by position, and label, value and objectName are all strings, so
// swapping two of them still compiles. The icon is a plain pointer that the struct does not own.
struct HeaderFigure {
    QRgb accent;
    const char *icon;
    QString label;
    QString value;
    QString objectName;
};

// The layout is installed on the tile itself, so icon and labels become its children and lie on
// the tint. The accent colours tint, icon and value alike. Only the tile has a name of its own;
// the labels are called the same in every tile, so a lookup of "figureValue" has to start from the
// tile.
QWidget *secondaryMetric(const HeaderFigure &figure, const ScreenTheme &theme)
{
    auto *tile = headerFigureTile(figure.accent, theme);
    tile->setObjectName(figure.objectName);
    auto *column = new QVBoxLayout(tile);
    column->setContentsMargins(space::k8, space::k12, space::k8, space::k12);
    column->setSpacing(space::k4);
    auto *icon = new TintedTile({.fill = 0, .icon = figure.icon, .iconColour = figure.accent, .iconSide = 20}, theme);
    icon->setFixedSize(22, 22);
    column->addWidget(icon, 0, Qt::AlignHCenter);
    column->addWidget(plainLabel(QStringLiteral("figureValue"), figure.value, AppFonts::ui(18, 800), theme, figure.accent));
    column->addWidget(plainLabel(QStringLiteral("figureLabel"), figure.label, type::caption(), theme, colours::kInkMuted));
    return tile;
}

// The larger, left-aligned form for the job counts, with a caption as a third line. Its label
// names match those of secondaryMetric, so here too a search starts from the named tile.
QWidget *jobMetricCard(const HeaderFigure &figure, const QString &caption, const ScreenTheme &theme)
{
    auto *tile = headerFigureTile(figure.accent, theme);
    tile->setObjectName(figure.objectName);
    auto *column = new QVBoxLayout(tile);
    column->setContentsMargins(space::k14, space::k14, space::k14, space::k14);
    column->setSpacing(space::k4);
    auto *icon = new TintedTile({.fill = colours::kSurface, .icon = figure.icon, .iconColour = figure.accent, .iconSide = 18}, theme);
    icon->setFixedSize(32, 32);
    column->addWidget(icon, 0, Qt::AlignLeft);
    column->addWidget(plainLineLabel(QStringLiteral("figureValue"), figure.value, AppFonts::ui(24, 800), theme, figure.accent));
    column->addWidget(plainLineLabel(QStringLiteral("figureLabel"), figure.label, AppFonts::ui(13, 600), theme, colours::kInkSoft));
    column->addWidget(plainLineLabel(QStringLiteral("figureCaption"), caption, type::caption(), theme, colours::kInkMuted));
    return tile;
}

// Callers name the fields they set and leave out the rest. Without the highlight fields there is
// no bold second label and the value stays in the normal ink colour.
struct CompactFigure {
    const char *icon;
    QString label;
    QString value;
    QString highlightLabel;
    bool highlightValue = false;
};

// Equal stretches on both sides keep icon and texts centred as one group, however wide the half of
// the strip is.
QWidget *compactMetric(const CompactFigure &figure, const ScreenTheme &theme)
{
    auto *metric = new QWidget;
    auto *row = new QHBoxLayout(metric);
    row->setContentsMargins(0, space::k6, 0, space::k6);
    row->setSpacing(space::k8);
    row->addStretch(1);
    auto *icon = new TintedTile({.fill = 0, .icon = figure.icon, .iconColour = colours::kInkMuted, .iconSide = 20}, theme);
    icon->setFixedSize(22, 22);
    row->addWidget(icon);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(0);
    texts->addWidget(plainLineLabel(QStringLiteral("compactValue"), figure.value, AppFonts::ui(16, 700), theme,
                                    figure.highlightValue ? colours::kPrimary : colours::kInk));
    // With no spacing the two labels read as one text: "Avg. Time/" and a bold "Project" become
    // "Avg. Time/Project".
    auto *label = new QHBoxLayout;
    label->setSpacing(0);
    label->addWidget(plainLineLabel(QStringLiteral("compactLabel"), figure.label, type::caption(), theme, colours::kInkMuted));
    if (!figure.highlightLabel.isEmpty())
        label->addWidget(plainLineLabel(QStringLiteral("compactHighlight"), figure.highlightLabel, AppFonts::ui(12, 700), theme, colours::kInkSoft));
    texts->addLayout(label);
    row->addLayout(texts);
    row->addStretch(1);
    return metric;
}

} // namespace

// The theme parameter has been moved from when the body starts, so everything below uses m_theme.
// Both blocks read their counts during this call and keep no reference to them.
ProductionReportHeader::ProductionReportHeader(const OverviewData &printers, const PrintJobsOverview &jobs, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_theme(std::move(theme))
{
    setObjectName(QStringLiteral("productionReportHeader"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(space::k12);
    column->addWidget(headerSection(dashIcons::kPrinter, QStringLiteral("Printer Status"), QStringLiteral("Machine-level metrics"), m_theme));
    column->addWidget(printerBlock(printers));
    column->addSpacing(space::k12);
    column->addWidget(headerSection(dashIcons::kAssignment, QStringLiteral("Print Jobs"), QStringLiteral("Workflow & queue metrics"), m_theme));
    column->addWidget(jobBlock(jobs));
}

// Gives the filled share of the active bar, from 0 to 1. With no printers the total counts as 1,
// which avoids dividing by zero: 0 active gives 0. Otherwise 3 of 4 gives 0.75, and counts that
// disagree, such as 5 of 4, are held at 1.
double ProductionReportHeader::activeFraction(const OverviewData &printers)
{
    const qint64 total = printers.totalPrinters == 0 ? 1 : printers.totalPrinters;
    return std::clamp(double(printers.activePrinters) / double(total), 0.0, 1.0);
}

// From top to bottom: the active count beside its icon, the bar for the same share, then three
// smaller tiles. The text shows the counts as they came, while the bar uses the clamped fraction,
// so just the bar hides a count above the total.
QWidget *ProductionReportHeader::printerBlock(const OverviewData &printers)
{
    QVBoxLayout *column = nullptr;
    QWidget *panel = reportPanel(QStringLiteral("printerKpis"), m_theme, &column);

    auto *primary = new QHBoxLayout;
    primary->setSpacing(space::k12);
    auto *icon = new TintedTile({.fill = colours::kSuccessSoft, .icon = dashIcons::kCheckCircle, .iconColour = colours::kSuccess, .iconSide = 22},
                                m_theme);
    icon->setFixedSize(44, 44);
    primary->addWidget(icon);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(0);
    texts->addWidget(plainLineLabel(QStringLiteral("activeCaption"), QStringLiteral("Active Printers"), type::caption(), m_theme, colours::kInkMuted));
    auto *figures = new QHBoxLayout;
    figures->setSpacing(space::k6);
    // Aligning both labels to the bottom sets the small "of 4 total" at the foot of the large
    // number instead of at its middle.
    figures->addWidget(plainLineLabel(QStringLiteral("activeCount"), QString::number(printers.activePrinters), AppFonts::ui(28, 800), m_theme,
                                      colours::kInk),
                       0, Qt::AlignBottom);
    figures->addWidget(plainLineLabel(QStringLiteral("activeOfTotal"), QStringLiteral("of %1 total").arg(printers.totalPrinters), type::body(),
                                      m_theme, colours::kInkMuted),
                       0, Qt::AlignBottom);
    // Keeps the count and its total together at the left.
    figures->addStretch(1);
    texts->addLayout(figures);
    primary->addLayout(texts, 1);
    column->addLayout(primary);
    auto *bar = new MeterBar(activeFraction(printers), colours::kSuccess, 8, m_theme);
    bar->setObjectName(QStringLiteral("activeBar"));
    column->addWidget(bar);

    auto *secondary = new QHBoxLayout;
    secondary->setSpacing(space::k10);
    // The order here is the order on screen. The average is rounded to one decimal, so 72.46 reads
    // "72.5%", unlike the whole percentages on the printer cards.
    const HeaderFigure figures3[] = {
        {colours::kPrimary, dashIcons::kTrendingUp, QStringLiteral("Avg. Utilization"), QString::number(printers.averageUtilization, 'f', 1) + QLatin1Char('%'),
         QStringLiteral("averageUtilization")},
        {colours::kWarning, reportIcons::kWrench, QStringLiteral("Maintenance"), QString::number(printers.maintenancePrinters),
         QStringLiteral("maintenanceCount")},
        {colours::kDanger, reportIcons::kPowerOff, QStringLiteral("Offline"), QString::number(printers.offlinePrinters), QStringLiteral("offlineCount")},
    };
    // The same stretch for each tile gives them equal shares of the row, whatever their texts.
    for (const HeaderFigure &figure : figures3)
        secondary->addWidget(secondaryMetric(figure, m_theme), 1);
    column->addLayout(secondary);
    return panel;
}

// Two equal cards show the running and waiting jobs, and a muted strip under them holds two
// compact figures. The counts are printed as they come, so zero appears as "0" and no card is left
// out.
QWidget *ProductionReportHeader::jobBlock(const PrintJobsOverview &jobs)
{
    QVBoxLayout *column = nullptr;
    QWidget *panel = reportPanel(QStringLiteral("jobKpis"), m_theme, &column);
    auto *cards = new QHBoxLayout;
    cards->setSpacing(space::k10);
    cards->addWidget(jobMetricCard({colours::kPrimary, dashIcons::kRefresh, QStringLiteral("In Progress"), QString::number(jobs.printing),
                                    QStringLiteral("inProgressCount")},
                                   QStringLiteral("Active jobs"), m_theme),
                     1);
    cards->addWidget(jobMetricCard({colours::kWarning, dashIcons::kClock, QStringLiteral("Pending"), QString::number(jobs.pending),
                                    QStringLiteral("pendingCount")},
                                   QStringLiteral("In queue"), m_theme),
                     1);
    column->addLayout(cards);

    auto *strip = new TintedTile({.fill = colours::kSurfaceMuted, .radius = radius::k12}, m_theme);
    auto *row = new QHBoxLayout(strip);
    row->setContentsMargins(space::k8, space::k6, space::k8, space::k6);
    row->setSpacing(space::k8);
    // The fields left out keep their defaults, so this figure has one plain label and an
    // uncoloured value.
    QWidget *completed = compactMetric({.icon = dashIcons::kCheckCircle, .label = QStringLiteral("Completed Today"),
                                        .value = QString::number(jobs.completedToday)},
                                       m_theme);
    // compactMetric sets no name on the widget it returns, so the caller does it here to make this
    // figure findable.
    completed->setObjectName(QStringLiteral("completedToday"));
    row->addWidget(completed, 1);
    // Both halves of the strip have a stretch of 1, which gives them equal shares on either side
    // of this line. Its height is left to the layout.
    auto *divider = new TintedTile({.fill = colours::kBorder, .radius = 0}, m_theme);
    divider->setFixedWidth(1);
    row->addWidget(divider);
    // The server does not measure it yet: a fixed value, always veiled.
    row->addWidget(new ComingSoonVeil(compactMetric({.icon = reportIcons::kTimer,
                                                      .label = QStringLiteral("Avg. Time/"),
                                                      .value = QString::number(20.0, 'f', 1) + QLatin1Char('h'),
                                                      .highlightLabel = QStringLiteral("Project"),
                                                      .highlightValue = true},
                                                     m_theme),
                                      m_theme),
                   1);
    column->addWidget(strip);
    return panel;
}

} // namespace oz
