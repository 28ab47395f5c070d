#pragma once
// The bottom sheet of the administrator dashboard that starts a new project: name (required),
// description and an optional due day picked from today up to two years ahead. "Create Project"
// hands the entries on; a blank name does nothing. Each opening starts with empty entries.
#include "components/form_kit/calendar_popup.h"
#include "components/screen_theme.h"
#include "core/args/add_project_args.h"

#include <QDate>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace oz {



class NewProjectSheet final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kDefaultDueInDays = 7;
    static constexpr int kLatestDueInDays = 730;

    NewProjectSheet(QDate today, std::function<void(const AddProjectArgs &)> onCreate, ScreenTheme theme, QWidget *parent = nullptr);
    ~NewProjectSheet() override;

    [[nodiscard]] QLineEdit *nameField() const { return m_name; }
    [[nodiscard]] QPlainTextEdit *descriptionField() const { return m_description; }
    [[nodiscard]] QString dueDateText() const;
    [[nodiscard]] CalendarPopup *calendar() const { return m_calendar; }
    void openCalendar();
    void create();

private:
    void setDueDate(QDate day);
    void closeCalendar();

    QDate m_today;
    std::function<void(const AddProjectArgs &)> m_onCreate;
    ScreenTheme m_theme;
    std::optional<QDate> m_dueDate;
    QLineEdit *m_name;
    QPlainTextEdit *m_description;
    QPushButton *m_dueRow;
    QPointer<CalendarPopup> m_calendar;
};

} // namespace oz
