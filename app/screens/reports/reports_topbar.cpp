/*
 * Translates between the report's choices and three dropdowns that work with strings. The
 * constructor builds the bar and wires the picks to the caller's callbacks; render then gives the
 * dropdowns their options, labels and current values. A period travels as its number of months, a
 * filter as a record id or the all-value. The bar stores neither choices nor records, so the
 * caller passes the full set to render each time.
 */
#include "screens/reports/reports_topbar.h"

#include "components/dashboard/dash_icons.h"
#include "components/elided_label.h"
#include "components/keep_toned.h"
#include "components/plain_label.h"
#include "components/tinted_tile.h"
#include "core/theme/theme_tokens.h"
#include "screens/reports/filter_dropdown.h"
#include "screens/reports/report_icons.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

namespace oz {
namespace {

// Used for both the options and the current value, so that the two match as strings; the
// constructor's period callback turns the text back with toInt. A period of 12 months becomes
// "12".
QString periodValue(ConsumptionPeriod period)
{
    return QString::number(monthsOf(period));
}

// The options of a filter over records with ids: the all-value first, then every id in order,
// shown by `labelOf` (the id itself when the record has no name).
template<class Record, class IdOf, class LabelOf>
FilterDropdown::Inputs recordFilterInputs(const std::vector<Record> &records, const QString &filter, const QString &allLabel, IdOf idOf,
                                          LabelOf labelOf)
{
    // The button starts with the all-label and keeps it when no record has the filter's id, though
    // the filter still counts as active then.
    FilterDropdown::Inputs inputs{.buttonLabel = allLabel, .current = filter, .active = filter != kAllItemsValue};
    inputs.options.reserve(records.size() + 1);
    inputs.options.push_back({.value = kAllItemsValue, .label = allLabel});
    for (const Record &record : records) {
        const QString id = idOf(record);
        inputs.options.push_back({.value = id, .label = labelOf(record)});
        // Comparing with the all-label makes the first match win if an id occurs twice. The last
        // test keeps a record whose id equals the all-value from renaming the button.
        if (id == filter && inputs.buttonLabel == allLabel && filter != kAllItemsValue)
            inputs.buttonLabel = labelOf(record);
    }
    return inputs;
}

} // namespace

// The dropdowns read m_theme, not the moved-from parameter. This works because m_theme is declared
// before them in the class, and members are initialised in order of declaration.
ReportsTopbar::ReportsTopbar(Actions actions, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_theme(std::move(theme))
    , m_period(new FilterDropdown(
          QStringLiteral("periodDropdown"), reportIcons::kDateRange, colours::kPrimary,
          [period = actions.period](const QString &value) {
              // Looks for the period whose number of months equals the value. Text that is not a
              // number becomes 0, and a value without a matching period is dropped without running
              // the callback.
              const auto chosen = std::ranges::find(kConsumptionPeriods, value.toInt(), monthsOf);
              if (period && chosen != std::end(kConsumptionPeriods))
                  period(*chosen);
          },
          m_theme))
    , m_material(new FilterDropdown(QStringLiteral("materialDropdown"), dashIcons::kLayers, colours::kViolet, actions.material, m_theme))
    , m_project(new FilterDropdown(QStringLiteral("projectDropdown"), dashIcons::kFolder, colours::kSuccess, actions.project, m_theme))
{
    setObjectName(QStringLiteral("reportsTopbar"));
    setFixedHeight(kHeight);
    auto *row = new QHBoxLayout(this);
    // The bottom margin of 1 keeps the row clear of the border line that paintEvent draws there.
    row->setContentsMargins(space::k20, 0, space::k20, 1);
    row->setSpacing(space::k8);
    auto *icon = new TintedTile({.fill = colours::kPrimarySoft, .icon = reportIcons::kBarChart, .iconColour = colours::kPrimary, .iconSide = 18},
                                m_theme);
    icon->setFixedSize(34, 34);
    row->addWidget(icon);
    auto *titles = new QVBoxLayout;
    titles->setSpacing(0);
    titles->addStretch(1);
    auto *title = new ElidedLabel(QStringLiteral("Material Reports"));
    title->setObjectName(QStringLiteral("reportsTitle"));
    title->setFont(AppFonts::ui(15, 700));
    auto *subtitle = new ElidedLabel(QStringLiteral("Consumption analysis for your print team"));
    subtitle->setObjectName(QStringLiteral("reportsSubtitle"));
    subtitle->setFont(type::caption());
    keepToned(title, [this, title] { title->setStyleSheet(plainTextStyle(m_theme(colours::kInk))); });
    keepToned(subtitle, [this, subtitle] { subtitle->setStyleSheet(plainTextStyle(m_theme(colours::kInkMuted))); });
    titles->addWidget(title);
    titles->addWidget(subtitle);
    titles->addStretch(1);
    // The titles alone have a stretch factor, so they take the spare width and the dropdowns stay
    // at the right end.
    row->addLayout(titles, 1);
    for (FilterDropdown *dropdown : {m_period, m_material, m_project})
        row->addWidget(dropdown);
}

void ReportsTopbar::render(const Inputs &inputs)
{
    // Leaves `active` unset, unlike recordFilterInputs, since a period is always chosen and is not
    // a filter.
    FilterDropdown::Inputs period{.buttonLabel = labelOf(inputs.period), .current = periodValue(inputs.period)};
    for (ConsumptionPeriod choice : kConsumptionPeriods)
        period.options.push_back({.value = periodValue(choice), .label = labelOf(choice)});
    m_period->setInputs(std::move(period));
    m_material->setInputs(recordFilterInputs(
        inputs.materials, inputs.materialFilter, kAllMaterials, [](const MaterialModel &material) { return material.id.value_or(QString()); },
        [](const MaterialModel &material) {
            const QString name = material.name();
            return name.isEmpty() ? material.id.value_or(QString()) : name;
        }));
    // Empty rows are removed first because the functions below dereference each project to read
    // its id and name.
    std::vector<ProjectRow> projects;
    std::ranges::copy_if(inputs.projects, std::back_inserter(projects), [](const ProjectRow &project) { return bool(project); });
    m_project->setInputs(recordFilterInputs(
        projects, inputs.projectFilter, kAllProjects, [](const ProjectRow &project) { return project->id(); },
        [](const ProjectRow &project) { return project->name.isEmpty() ? project->id() : project->name; }));
}

void ReportsTopbar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_theme(colours::kSurface));
    // Drawn after the ground, which would otherwise cover it; at the fixed height of 58 the line
    // is at y = 57.
    painter.fillRect(QRect(0, height() - 1, width(), 1), m_theme(colours::kBorder));
}

} // namespace oz
