/*
 * Keeps three things in step: the typed text, the committed date in m_params.value and the error
 * under the box. Typing only clears the error; Enter and loss of focus go through commit(), which
 * hands a readable date to setDate(), where the calendar and the clear button also end. setDate()
 * is the one place that calls onChanged, while setValue() takes a date from outside silently. A
 * new day format is noticed from events and rewrites the text of an idle field only.
 */
#include "accounting/src/ui/kit/ac_date_field.h"

#include "accounting/src/domain/day_text.h"
#include "accounting/src/domain/parse_day.h"
#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_day_format.h"
#include "accounting/src/ui/kit/ac_field.h"
#include "accounting/src/ui/kit/ac_icon_buttons.h"
#include "accounting/src/ui/kit/ac_input_box.h"
#include "accounting/src/ui/kit/ac_text.h"
#include "components/form_kit/calendar_anchor.h"
#include "core/theme/accounting_tokens.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

namespace oz::accounting {
namespace {

constexpr int kLineHeight = 18;

QWidget *buttonRow(RoleButton *clear, RoleButton *calendar)
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(clear);
    layout->addWidget(calendar);
    return row;
}

} // namespace

// The initialisers build on each other: m_box takes m_input and both buttons, and m_calendar takes
// the box's outline. They run in declaration order, so the members must stay declared in this
// order.
AcDateField::AcDateField(AcDateFieldParams params, QWidget *parent)
    : QWidget(parent), m_params(std::move(params)), m_format(currentDayFormat()), m_input(new QLineEdit),
      m_clear(acInlineIconButton(AcIcon::close, QStringLiteral("Clear"), [this] { setDate(std::nullopt); })),
      m_calendarButton(acInlineIconButton(AcIcon::calendar, QStringLiteral("Choose from calendar"), [this] { openCalendar(); })),
      m_box(new AcInputBox(acInputDecoration({}, {}, buttonRow(m_clear, m_calendarButton)), m_input)),
      m_calendar(new CalendarAnchor(m_box->outline(), ScreenTheme{.isDark = [] { return AcColors::isDark(); }}, [] {}))
{
    setObjectName(QStringLiteral("acDateField"));
    m_input->setObjectName(QStringLiteral("acDateInput"));
    m_input->setFont(type::ac::body());
    m_input->setFixedHeight(kLineHeight);
    m_input->setInputMethodHints(Qt::ImhDate);
    m_input->setText(shownText(m_params.value));
    // Focus changes and keys go to the line edit, not to this widget, so eventFilter() is where
    // the field sees them.
    m_input->installEventFilter(this);
    m_box->setErrorLines(2);
    // The buttons stand inside the outline's right padding, as the icons of an input do.
    m_box->outline()->layout()->setContentsMargins(11, 9, 4, 9);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(acLabelled(m_params.label, m_box));
    setFocusProxy(m_input);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    // textEdited comes from the user's typing only, so the setText() calls in this class do not
    // clear an error by this route.
    connect(m_input, &QLineEdit::textEdited, this, [this] { m_box->setError(std::nullopt); });
    connect(m_input, &QLineEdit::returnPressed, this, [this] { commit(); });
    refreshLook();
}

void AcDateField::setValue(std::optional<QDate> value)
{
    // The value is stored even when the text is left alone, so a later commit() compares with the
    // new date.
    m_params.value = value;
    if (isIdle() && m_input->text() != shownText(value))
        m_input->setText(shownText(value));
    refreshLook();
}

void AcDateField::openCalendar()
{
    // The guarded pointer lets a day chosen after the field is gone fall through without effect.
    QPointer<AcDateField> self(this);
    // Without a value the calendar opens on today, by the books' clock.
    m_calendar->open(m_params.value, [self](QDate day) {
        if (self)
            self->setDate(day);
    }, kFirstDay, kLastDay);
}

// Enter followed by leaving the field commits twice; the second time setDate() finds the date
// equal to the value and reports nothing. Text of spaces alone counts as empty.
void AcDateField::commit()
{
    const QString text = m_input->text().trimmed();
    if (!text.isEmpty()) {
        const DayParse parsed = parseDay(text, currentDayFormat());
        if (parsed.date)
            setDate(*parsed.date);
        else
            m_box->setError(parsed.message);
        return;
    }
    if (m_params.clearable) {
        setDate(std::nullopt);
        return;
    }
    m_input->setText(shownText(m_params.value));
    m_box->setError(std::nullopt);
}

void AcDateField::setDate(std::optional<QDate> date)
{
    m_input->setText(shownText(date));
    m_box->setError(std::nullopt);
    // By now the text is rewritten and the error gone, so a loose spelling of the same date is
    // tidied without a report.
    if (date == m_params.value)
        return;
    // The field shows the new date from now on, whether or not the screen sets it back.
    m_params.value = date;
    refreshLook();
    // Runs last, when value, text and look agree, because the handler may call setValue() on this
    // field.
    if (m_params.onChanged)
        m_params.onChanged(date);
}

QString AcDateField::shownText(std::optional<QDate> date) const
{
    return date ? formatDay(*date) : QString();
}

bool AcDateField::isIdle() const
{
    return !m_input->hasFocus() && !m_box->error();
}

void AcDateField::refreshLook()
{
    // A hint equal to the default counts as none, so the typing hint then shows even without
    // focus.
    const bool ownHint = m_params.hint != kAcDefaultDateHint && !m_input->hasFocus();
    m_box->setHint(ownHint ? m_params.hint : currentDayFormat().hint());
    m_clear->setVisible(m_params.clearable && m_params.value.has_value());
}

void AcDateField::noticeDayFormat()
{
    // This runs on every paint, so an unchanged format must end it here; storing the new one below
    // keeps the repaint that follows from starting over.
    if (currentDayFormat() == m_format)
        return;
    m_format = currentDayFormat();
    refreshLook();
    // After the frame that noticed it, as long as the field is still shown and idle.
    QTimer::singleShot(0, this, [this] {
        if (isVisible() && isIdle())
            m_input->setText(shownText(m_params.value));
    });
}

bool AcDateField::event(QEvent *event)
{
    if (event->type() == acDayFormatEvent() || event->type() == QEvent::Paint || event->type() == QEvent::Show)
        noticeDayFormat();
    return QWidget::event(event);
}

bool AcDateField::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_input) {
        switch (event->type()) {
        case QEvent::FocusIn:
            refreshLook();
            break;
        case QEvent::FocusOut:
            commit();
            // The hint depends on focus, so the look is renewed even when commit() changed
            // nothing.
            refreshLook();
            break;
        case QEvent::KeyPress:
            // The calendar is asked first, and a key it handles does not reach the line edit.
            if (m_calendar->handleKey(static_cast<QKeyEvent *>(event)->key()))
                return true;
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace oz::accounting
