#pragma once
// The boxed date control of the desktop forms: shows the caller's day (or a placeholder), opens
// the month calendar anchored to itself and clears the day. It never keeps a day of its own:
// it reports what the user does and shows what the caller passes back with setValue().
// Keyboard: Space, Enter or Alt+Down open the calendar, whose day the arrows then move; F2 or
// typing starts typed entry ("Jan 15, 2025" or "1/15/2025"), which Enter commits and Escape
// abandons.
//
//   auto *due = new DateField({.value = draft.dueDate,
//                              .onChanged = [this](std::optional<QDate> day) { setDueDate(day); },
//                              .onClear = [this] { setDueDate(std::nullopt); },
//                              .placeholder = QStringLiteral("No date")});
//   ...
//   due->setValue(draft.dueDate);   // after each change of the draft
#include "components/form_kit/calendar_anchor.h"
#include "components/form_kit/colour_transition.h"
#include "components/form_kit/hover_flag.h"
#include "components/screen_theme.h"

#include <QDate>
#include <QWidget>

#include <functional>
#include <optional>

class QLineEdit;

namespace oz {

class RoleButton;

struct DateFieldParams {
    std::optional<QDate> value;
    std::function<void(std::optional<QDate>)> onChanged;
    std::function<void()> onClear;
    QString placeholder; // "Tap to pick a date…" when empty
    // The empty, idle field takes the muted fill of the modal inputs instead of white.
    bool mutedWhenEmpty = false;
};

class DateField final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kHeight = 40;

    explicit DateField(DateFieldParams params, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    // The caller's day, after a change or from elsewhere; rewrites the typed text when it differs.
    void setValue(std::optional<QDate> value);
    [[nodiscard]] std::optional<QDate> value() const { return m_params.value; }

    // What the display row shows: the day, the placeholder or the default hint.
    [[nodiscard]] QString displayText() const;
    [[nodiscard]] bool isCalendarOpen() const { return m_calendar.isOpen(); }
    [[nodiscard]] CalendarPopup *calendar() const { return m_calendar.popup(); }
    [[nodiscard]] bool isTyping() const { return m_typing; }
    [[nodiscard]] QLineEdit *typedInput() const { return m_typed; }

    void toggleCalendar();
    void closeCalendar();
    void startTypedEntry();

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void onDisplayTapped();
    void commitTyped();
    void leaveTypedEntry();
    void refreshParts();
    [[nodiscard]] bool active() const { return m_typing || m_calendar.isOpen(); }

    DateFieldParams m_params;
    ScreenTheme m_theme;
    HoverFlag m_hover;
    bool m_typing = false;
    CalendarAnchor m_calendar;
    ColourTransition m_border;
    ColourTransition m_fill;
    QWidget *m_display;
    QWidget *m_typingRow;
    QLineEdit *m_typed;
    QWidget *m_actionDivider;
    RoleButton *m_action;
};

} // namespace oz
