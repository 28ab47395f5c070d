/*
 * Shows one day on a button and lets the user pick another from a calendar hung on that button. A
 * press opens or closes the calendar, and a picked day goes only to the callback: the label and
 * the stored day change when the owner calls setDay. Key presses reach the calendar through an
 * event filter on the button.
 */
#include "accounting/src/ui/kit/ac_as_of_picker.h"

#include "accounting/src/domain/day_text.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_date_field.h"
#include "components/form_kit/calendar_anchor.h"

#include <QHBoxLayout>
#include <QKeyEvent>

namespace oz::accounting {

AcAsOfPicker::AcAsOfPicker(AcAsOfPickerParams params, QWidget *parent)
    : QWidget(parent), m_params(std::move(params)),
      m_button(acButton({}, ButtonRole::secondary, [this] { openCalendar(); })),
      m_calendar(new CalendarAnchor(m_button, ScreenTheme{.isDark = [] { return AcColors::isDark(); }}, [] {}))
{
    setObjectName(QStringLiteral("acAsOfPicker"));
    m_button->setKitIcon(acKitIcon(AcIcon::calendar));
    m_button->installEventFilter(this);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_button);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setDay(m_params.day);
}

// Does not call onChanged, so the owner can call it from that callback without a loop.
void AcAsOfPicker::setDay(QDate day)
{
    m_params.day = day;
    m_button->setLabel(QStringLiteral("As at ") + formatDay(day));
    updateGeometry();
}

void AcAsOfPicker::openCalendar()
{
    if (m_calendar->isOpen()) {
        m_calendar->close();
        return;
    }
    // The calendar's keys are read from the button's key presses, so the button must have the
    // focus while it is open.
    m_button->setFocus(Qt::PopupFocusReason);
    m_calendar->open(m_params.day, [this](QDate day) {
        if (m_params.onChanged)
            m_params.onChanged(day);
    }, AcDateField::kFirstDay, AcDateField::kLastDay);
}

// A key the calendar does not use goes on to the button as usual.
bool AcAsOfPicker::eventFilter(QObject *watched, QEvent *event)
{
    // The calendar takes its keys from the control that opened it.
    if (watched == m_button && event->type() == QEvent::KeyPress && m_calendar->isOpen()
        && m_calendar->handleKey(static_cast<QKeyEvent *>(event)->key()))
        return true;
    return QWidget::eventFilter(watched, event);
}

} // namespace oz::accounting
