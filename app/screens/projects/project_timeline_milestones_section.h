#pragma once
// The "Timeline & Milestones" part of the full-page project form: a start date and a deadline,
// each picked from the calendar (from 1 January 2020 to 1 January 2100, opening on today), and
// an estimated duration shown for display. It only collects the two days; the form reads them
// with data() when it checks and sends the project. A pick replaces the day before; a
// dismissed calendar changes nothing, and nothing clears a day once picked.
#include "components/screen_theme.h"

#include <QDate>
#include <QWidget>

#include <optional>

namespace oz {

class PickedDateField;

struct ProjectTimelineMilestonesData {
    std::optional<QDate> startDate;
    std::optional<QDate> deadline;
};

class ProjectTimelineMilestonesSection final : public QWidget
{
    Q_OBJECT
public:
    explicit ProjectTimelineMilestonesSection(ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    [[nodiscard]] const ProjectTimelineMilestonesData &data() const { return m_data; }
    [[nodiscard]] PickedDateField *startDateField() const { return m_start; }
    [[nodiscard]] PickedDateField *deadlineField() const { return m_deadline; }

    // As a pick in the field's calendar does.
    void pickStartDate(QDate day);
    void pickDeadline(QDate day);

private:
    ScreenTheme m_theme;
    ProjectTimelineMilestonesData m_data;
    PickedDateField *m_start;
    PickedDateField *m_deadline;
};

} // namespace oz
