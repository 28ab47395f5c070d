/*
 * Keeps two views of one range in step: dates chosen by tapping are written out into the field
 * texts, and typed texts become dates only when read is called. Both paths also move the flag that
 * decides which end the next tap sets. apply reads both fields again before it gives a span, so
 * text typed but not yet read still counts.
 */
#include "accounting/src/ui/kit/ac_range_choice.h"

#include "accounting/src/domain/day_text.h"
#include "accounting/src/domain/parse_day.h"

namespace oz::accounting {
namespace {

QString rangeDayText(const std::optional<QDate> &day)
{
    return day ? formatDay(*day) : QString();
}

QDate firstOfMonthOf(QDate day)
{
    return QDate(day.year(), day.month(), 1);
}

} // namespace

AcRangeChoice::AcRangeChoice(const DateSpan &span)
    : m_start(span.start().isValid() ? std::optional(span.start()) : std::nullopt),
      m_end(span.end().isValid() ? std::optional(span.end()) : std::nullopt),
      m_month(firstOfMonthOf(span.end().isValid() ? span.end() : span.start()))
{
    rewriteTexts();
}

std::optional<QDate> AcRangeChoice::effectiveEnd() const
{
    // A set end wins over the hovered day, so hovering previews a range only while the end is
    // open.
    if (m_end)
        return m_end;
    if (choosingEnd() && m_hovered && *m_hovered >= *m_start)
        return m_hovered;
    return std::nullopt;
}

AcDayMarks AcRangeChoice::marksOf(QDate day, QDate today) const
{
    AcDayMarks marks;
    const std::optional<QDate> last = effectiveEnd();
    marks.selected = day == m_start || day == last;
    // An end typed before the start puts no day in range, since no day can pass both tests.
    if (m_start && last)
        marks.inRange = day >= *m_start && day <= *last;
    // The band joins neighbouring days, so a one-day range has none. From the 3rd to the 5th, the
    // 3rd gets the right half, the 4th the full band and the 5th the left half.
    if (marks.inRange && *m_start != *last) {
        if (day == *m_start)
            marks.band = AcDayMarks::Band::rightHalf;
        else if (day == *last)
            marks.band = AcDayMarks::Band::leftHalf;
        else
            marks.band = AcDayMarks::Band::full;
    }
    marks.todayRing = day == today && !marks.selected;
    return marks;
}

QString AcRangeChoice::footer() const
{
    if (choosingEnd())
        return QStringLiteral("Pick the end date");
    if (!m_start)
        return QStringLiteral("Pick a start date");
    // Both ends count: the 1st to the 31st is 30 days apart and gives 31. A start without an end
    // counts as one day, as in apply.
    const qint64 days = m_start->daysTo(m_end.value_or(*m_start)) + 1;
    return QString::number(days) + (days == 1 ? QStringLiteral(" day") : QStringLiteral(" days"));
}

void AcRangeChoice::showMonth(QDate anyDayOfIt)
{
    m_month = firstOfMonthOf(anyDayOfIt);
}

void AcRangeChoice::tap(QDate day)
{
    // A tap before the start begins a new range there instead of ending the old one backwards; a
    // tap on the start itself makes a one-day range.
    if (!choosingEnd() || day < *m_start) {
        m_start = day;
        m_end.reset();
        m_choosingEnd = true;
    } else {
        m_end = day;
        m_choosingEnd = false;
    }
    rewriteTexts();
    m_fromError.reset();
    m_toError.reset();
}

void AcRangeChoice::setText(Field field, const QString &text)
{
    (field == Field::from ? m_fromText : m_toText) = text;
}

void AcRangeChoice::read(Field field)
{
    QString &text = field == Field::from ? m_fromText : m_toText;
    std::optional<QDate> &day = field == Field::from ? m_start : m_end;
    std::optional<QString> &error = field == Field::from ? m_fromError : m_toError;
    if (text.trimmed().isEmpty()) {
        day.reset();
        error.reset();
        return;
    }
    const DayParse parsed = parseDay(text, currentDayFormat());
    if (!parsed.date) {
        // Text that does not parse leaves the earlier date in place; the error is what keeps apply
        // from using it.
        error = parsed.message;
        return;
    }
    day = parsed.date;
    text = formatDay(*parsed.date);
    error.reset();
    if (field == Field::from)
        m_choosingEnd = true;
    showMonth(*parsed.date);
    checkOrder();
}

void AcRangeChoice::focus(Field field)
{
    // Without a start, focusing To still leaves the next tap to set the start.
    m_choosingEnd = field == Field::to && m_start.has_value();
}

std::optional<DateSpan> AcRangeChoice::apply()
{
    read(Field::from);
    read(Field::to);
    if (!m_start || m_fromError || m_toError || (m_end && *m_end < *m_start))
        return std::nullopt;
    return DateSpan(*m_start, m_end.value_or(*m_start));
}

void AcRangeChoice::rewriteTexts()
{
    m_fromText = rangeDayText(m_start);
    m_toText = rangeDayText(m_end);
}

void AcRangeChoice::checkOrder()
{
    if (m_start && m_end && *m_end < *m_start)
        m_toError = kAcEndsBeforeStart;
    else if (m_toError == kAcEndsBeforeStart)
        m_toError.reset();
}

} // namespace oz::accounting
