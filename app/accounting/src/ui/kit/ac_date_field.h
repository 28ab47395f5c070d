#pragma once
// The date input of the accounting forms: the user types a date in the book's day format (or
// any loose form the day reader takes) or picks it from the calendar, and the field reports the
// date only when it is committed, by Enter or by leaving the field, and only when it differs
// from the value. A text that is no date keeps what was typed with the reader's message under
// it; emptying the text clears the date in a clearable field and puts the date back otherwise.
// The placeholder is the format's typing hint, or, while unfocused, the field's own `hint`
// ("No expiry") when it has one. An idle field rewrites its text when the book's day format
// changes; a focused field and one showing an error keep the user's text.
//
//   auto *due = new AcDateField({.label = "Due date", .value = draft.dueDate,
//       .onChanged = [this](std::optional<QDate> day) { setDueDate(day); }, .clearable = true, .hint = "No date"});
//   due->setValue(draft.dueDate);   // after each change of the draft
#include "accounting/src/domain/day_format.h"
#include "components/role_button.h"

#include <QDate>
#include <QWidget>

#include <functional>
#include <optional>

class QLineEdit;

namespace oz {
class CalendarAnchor;
} // namespace oz

namespace oz::accounting {

class AcInputBox;

inline const QString kAcDefaultDateHint = QStringLiteral("Select date");

struct AcDateFieldParams {
    QString label;
    std::optional<QDate> value;
    std::function<void(std::optional<QDate>)> onChanged;
    bool clearable = false;
    QString hint = kAcDefaultDateHint;
};

class AcDateField final : public QWidget
{
public:
    // The days the calendar offers.
    static inline const QDate kFirstDay{2000, 1, 1};
    static inline const QDate kLastDay{2100, 1, 1};

    explicit AcDateField(AcDateFieldParams params, QWidget *parent = nullptr);

    // The screen's date, after a change or from elsewhere: an idle field shows it.
    void setValue(std::optional<QDate> value);
    [[nodiscard]] std::optional<QDate> value() const { return m_params.value; }

    [[nodiscard]] QLineEdit *input() const { return m_input; }
    [[nodiscard]] RoleButton *clearButton() const { return m_clear; }
    [[nodiscard]] RoleButton *calendarButton() const { return m_calendarButton; }

    void openCalendar();
    // What Enter and leaving the field do.
    void commit();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setDate(std::optional<QDate> date);
    [[nodiscard]] QString shownText(std::optional<QDate> date) const;
    [[nodiscard]] bool isIdle() const;
    void refreshLook();
    void noticeDayFormat();

    AcDateFieldParams m_params;
    DayFormat m_format;
    QLineEdit *m_input;
    RoleButton *m_clear;
    RoleButton *m_calendarButton;
    AcInputBox *m_box;
    CalendarAnchor *m_calendar;
};

} // namespace oz::accounting
