/*
 * Builds two date fields side by side above a row of three duration boxes, and keeps the picked
 * days. A pick in a field's calendar reaches pickStartDate or pickDeadline through its onPicked
 * callback; that method records the day in m_data and hands it back to the field to show. The
 * duration boxes are not connected to either date.
 */
#include "screens/projects/project_timeline_milestones_section.h"

#include "components/form_kit/modal_field.h"
#include "components/plain_label.h"
#include "components/surface_card.h"
#include "core/theme/theme_tokens.h"
#include "screens/projects/picked_date_field.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace oz {
namespace {

constexpr int kDurationBoxHeight = 56;

// One of the estimate's boxes: its figure over its unit. Nothing sets the estimate yet.
QWidget *durationBox(const QString &unit, const ScreenTheme &theme)
{
    // The unit becomes part of the object name, so the three boxes can be told apart: "Days" gives
    // "durationDays". The two labels inside have the same names in every box.
    auto *box = new SurfaceCard(radius::k8, theme);
    box->setObjectName(QStringLiteral("duration%1").arg(unit));
    box->setFixedHeight(kDurationBoxHeight);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(space::k8, space::k6, space::k8, space::k6);
    column->setSpacing(space::k2);
    column->addWidget(plainLabel(QStringLiteral("durationValue"), QStringLiteral("0"), type::heading(), theme, colours::kInk));
    column->addWidget(plainLabel(QStringLiteral("durationUnit"), unit, type::caption(), theme, colours::kInkMuted));
    return box;
}

} // namespace

// Both callbacks capture this and use m_data and the field pointers only when a day is picked, by
// which time the members are set.
ProjectTimelineMilestonesSection::ProjectTimelineMilestonesSection(ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_theme(std::move(theme))
    , m_start(new PickedDateField({.onPicked = [this](QDate day) { pickStartDate(day); }}, m_theme))
    , m_deadline(new PickedDateField({.onPicked = [this](QDate day) { pickDeadline(day); }}, m_theme))
{
    setObjectName(QStringLiteral("timelineMilestonesSection"));
    m_start->setObjectName(QStringLiteral("startDateField"));
    m_deadline->setObjectName(QStringLiteral("deadlineField"));
    // With no minimum width of their own, both fields can shrink in a narrow form; the equal
    // stretch factors below share the row between them.
    m_start->setMinimumWidth(0);
    m_deadline->setMinimumWidth(0);

    auto *dates = new QHBoxLayout;
    dates->setSpacing(space::k12);
    dates->addWidget(new ModalField({.label = QStringLiteral("Start Date*"), .child = m_start}, m_theme), 1);
    dates->addWidget(new ModalField({.label = QStringLiteral("Deadline*"), .child = m_deadline}, m_theme), 1);

    auto *duration = new QHBoxLayout;
    duration->setSpacing(space::k8);
    for (const QString &unit : {QStringLiteral("Days"), QStringLiteral("Hours"), QStringLiteral("Minutes")})
        duration->addWidget(durationBox(unit, m_theme), 1);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(space::k12);
    // The title and its line get a layout of their own so that they sit closer together than the
    // section's other parts.
    auto *headings = new QVBoxLayout;
    headings->setSpacing(space::k2);
    headings->addWidget(plainLineLabel(QStringLiteral("timelineTitle"), QStringLiteral("Timeline & Milestones"), type::heading(), m_theme,
                                       colours::kInk));
    headings->addWidget(plainParagraph(QStringLiteral("timelineLine"), QStringLiteral("Set project dates and critical milestones"),
                                       type::bodySmall(), m_theme, colours::kInkMuted));
    column->addLayout(headings);
    column->addLayout(dates);
    column->addWidget(plainLineLabel(QStringLiteral("durationCaption"), QStringLiteral("Estimated Duration"), type::label(), m_theme,
                                     colours::kInkMuted));
    column->addLayout(duration);
}

// Updates the stored day and the shown day together; setting the field alone would leave data()
// with the old value. The day should be valid, since the optional counts as set whatever date it
// holds.
void ProjectTimelineMilestonesSection::pickStartDate(QDate day)
{
    m_data.startDate = day;
    m_start->setDate(day);
}

// The deadline is stored as given, without comparing it to the start date.
void ProjectTimelineMilestonesSection::pickDeadline(QDate day)
{
    m_data.deadline = day;
    m_deadline->setDate(day);
}

} // namespace oz
