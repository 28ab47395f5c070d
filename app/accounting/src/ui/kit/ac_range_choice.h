#pragma once
// What the date-range picker holds while it is open, and every rule of it: the start and end
// chosen so far, the month on show, the day under the pointer, whether the next tapped day
// ends the range, and the texts and errors of the From and To fields. The panel shows this
// value and hands it the user's taps, hovers, focus changes and typing; nothing here paints.
#include "accounting/src/data/date_span.h"

#include <QDate>
#include <QString>

#include <optional>

namespace oz::accounting {

// How one day of the grid is marked.
struct AcDayMarks {
    enum class Band { none, full, rightHalf, leftHalf };

    bool selected = false; // the start or the effective end
    bool inRange = false;  // from the start to the effective end, both included
    Band band = Band::none;
    bool todayRing = false;

    friend bool operator==(const AcDayMarks &, const AcDayMarks &) = default;
};

class AcRangeChoice final
{
public:
    enum class Field { from, to };

    explicit AcRangeChoice(const DateSpan &span);

    [[nodiscard]] std::optional<QDate> start() const { return m_start; }
    [[nodiscard]] std::optional<QDate> end() const { return m_end; }
    // The first day of the month the grid shows.
    [[nodiscard]] QDate month() const { return m_month; }
    [[nodiscard]] std::optional<QDate> hovered() const { return m_hovered; }
    // The next tapped day becomes the end: the flag is set and there is a start.
    [[nodiscard]] bool choosingEnd() const { return m_choosingEnd && m_start; }
    [[nodiscard]] const QString &text(Field field) const { return field == Field::from ? m_fromText : m_toText; }
    [[nodiscard]] const std::optional<QString> &error(Field field) const { return field == Field::from ? m_fromError : m_toError; }
    // The field the next choice goes to.
    [[nodiscard]] Field target() const { return choosingEnd() ? Field::to : Field::from; }

    // The end, or while the end is being chosen the hovered day when it does not lie before the start.
    [[nodiscard]] std::optional<QDate> effectiveEnd() const;
    [[nodiscard]] AcDayMarks marksOf(QDate day, QDate today) const;
    // "Pick the end date" while choosing the end, else the summary: "Pick a start date", "1 day", "31 days".
    [[nodiscard]] QString footer() const;

    void showMonth(QDate anyDayOfIt);
    void hover(std::optional<QDate> day) { m_hovered = day; }
    void tap(QDate day);
    void setText(Field field, const QString &text);
    // Reads the field's text with the current day format (leaving it, submitting it).
    void read(Field field);
    void focus(Field field);
    // Reads both fields; the chosen span when the choice is whole and in order, else none and
    // the errors stay.
    [[nodiscard]] std::optional<DateSpan> apply();

private:
    void rewriteTexts();
    void checkOrder();

    std::optional<QDate> m_start;
    std::optional<QDate> m_end;
    QDate m_month;
    std::optional<QDate> m_hovered;
    bool m_choosingEnd = false;
    QString m_fromText;
    QString m_toText;
    std::optional<QString> m_fromError;
    std::optional<QString> m_toError;
};

inline const QString kAcEndsBeforeStart = QStringLiteral("Ends before it starts");

} // namespace oz::accounting
