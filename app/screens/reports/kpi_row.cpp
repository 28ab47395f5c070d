/*
 * Turns a report into four value, label and caption texts, and lays them out as cards sharing the
 * width equally. The figures are computed once, when the row is built, so a new report needs a new
 * row. Looks and figures are separate lists joined by position alone. After that a card reacts to
 * its own width, changing type size and padding when it is resized.
 */
#include "screens/reports/kpi_row.h"

#include "components/dashboard/dash_icons.h"
#include "components/tinted_tile.h"
#include "core/theme/theme_tokens.h"
#include "screens/reports/report_card.h"
#include "screens/reports/report_format.h"
#include "screens/reports/report_icons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace oz {
namespace {

struct KpiLook {
    const char *objectName;
    const char *icon;
    QRgb accent;
    QRgb tile;
};

// The order must match the figures returned by kpiFigures: the entry at position 2 lends its icon
// and colours to the figure at position 2, whatever the label says.
constexpr KpiLook kKpiLooks[] = {
    {"kpiTotal", dashIcons::kTruck, colours::kPrimary, colours::kPrimarySoft},
    {"kpiTopMaterial", dashIcons::kLayers, colours::kViolet, colours::kVioletSoft},
    {"kpiProjects", dashIcons::kFolder, colours::kSuccess, colours::kSuccessSoft},
    {"kpiAverage", reportIcons::kSpeed, colours::kWarning, colours::kWarningSoft},
};

class KpiCard final : public SurfaceCard
{
public:
    // The parameter is moved into the base class, so the body has to read the theme from m_theme;
    // `theme` itself is spent by then.
    KpiCard(const KpiLook &look, const KpiFigure &figure, ScreenTheme theme) : SurfaceCard(radius::k12, std::move(theme))
    {
        setObjectName(QString::fromLatin1(look.objectName));
        auto *column = new QVBoxLayout(this);
        column->setContentsMargins(space::k16, space::k16, space::k16, space::k16);
        column->setSpacing(space::k4);
        auto *tile = new TintedTile({.fill = look.tile, .icon = look.icon, .iconColour = look.accent, .iconSide = 18}, m_theme);
        tile->setFixedSize(34, 34);
        column->addWidget(tile);
        column->addSpacing(space::k6);
        // Kept as a member, unlike the two lines below, because resizeEvent changes its font
        // later.
        m_value = reportTextLine(QStringLiteral("kpiValue"), figure.value, valueFont(), m_theme, colours::kInk);
        column->addWidget(m_value);
        column->addWidget(reportTextLine(QStringLiteral("kpiLabel"), figure.label, AppFonts::ui(13, 700), m_theme, colours::kInkSoft));
        column->addWidget(reportTextLine(QStringLiteral("kpiCaption"), figure.caption, type::caption(), m_theme, colours::kInkMuted));
    }

protected:
    // In a phone-wide window the four cards share 390 points: the figure takes a smaller type
    // and the card less padding rather than the figure being cut.
    void resizeEvent(QResizeEvent *event) override
    {
        SurfaceCard::resizeEvent(event);
        // Tested against the card's own width, not the window's: a card 149 wide takes the 16
        // type, one of 150 keeps the 24.
        const bool narrow = width() < kKpiNarrowCard;
        m_value->setFont(valueFont(narrow));
        const int padding = narrow ? space::k10 : space::k16;
        layout()->setContentsMargins(padding, padding, padding, padding);
    }

private:
    static constexpr int kKpiNarrowCard = 150;
    static QFont valueFont(bool narrow = false) { return AppFonts::ui(narrow ? 16 : 24, 800); }

    QLabel *m_value = nullptr;
};

} // namespace

std::array<KpiFigure, 4> kpiFigures(const ReportsData &report, const std::function<QString(const QString &)> &unitOf)
{
    // The top entries are simply the first of their lists, so the "highest volume" and "uses most"
    // captions hold only if the report arrives sorted with the largest first.
    const ReportMaterialSummary *top = report.materials.empty() ? nullptr : &report.materials.front();
    const ReportProjectSummary *topProject = report.projects.empty() ? nullptr : &report.projects.front();
    // A report without events averages 0 instead of dividing by zero; a total of 120 over 8 events
    // gives 15.
    const double average = report.eventCount < 1 ? 0.0 : report.totalQty / report.eventCount;
    return {{
        {fmtQty(report.totalQty), QStringLiteral("Total Consumed"), QStringLiteral("%1 stock-out events").arg(report.eventCount)},
        {top ? fmtQty(top->total) : QStringLiteral("–"), top ? top->material.name() : QStringLiteral("Top Material"),
         top ? unitOf(top->material.id.value_or(QString())) + QStringLiteral(" – highest volume") : QStringLiteral("No data")},
        {QString::number(report.projects.size()), QStringLiteral("Active Projects"),
         topProject ? topProject->name + QStringLiteral(" uses most") : QStringLiteral("No project data")},
        {fmtQty(average), QStringLiteral("Avg per Job"), QStringLiteral("mixed units – see material breakdown")},
    }};
}

KpiRow::KpiRow(const ReportsData &report, const std::function<QString(const QString &)> &unitOf, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("kpiRow"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(space::k16);
    const std::array<KpiFigure, 4> figures = kpiFigures(report, unitOf);
    for (std::size_t position = 0; position < figures.size(); ++position)
        row->addWidget(new KpiCard(kKpiLooks[position], figures[position], theme), 1);
}

} // namespace oz
