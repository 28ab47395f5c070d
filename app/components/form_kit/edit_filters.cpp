/*
 * Decides what an edit leaves in a text: free functions judge or strip a string, and EditFilter
 * chains them as a QValidator. validate() runs the rules that are switched on in a fixed order
 * over the same string, so each one sees what the earlier ones left. It rewrites text and caret in
 * place and answers Invalid only when the decimal rule fails.
 */
#include "components/form_kit/edit_filters.h"

#include <algorithm>

namespace oz {

bool isDecimalDraft(const QString &text, int places)
{
    int point = -1;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('.')) {
            if (point >= 0)
                return false;
            point = i;
        } else if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            return false;
        }
    }
    // Without a point any number of digits passes. In "12.50" the size is 5 and the point stands
    // at 2, so 5 - 2 - 1 = 2 places are compared.
    return point < 0 || text.size() - point - 1 <= places;
}

QString withoutLineBreaks(QString text)
{
    text.remove(QLatin1Char('\r'));
    text.remove(QLatin1Char('\n'));
    return text;
}

QString digitsAndPoints(const QString &text)
{
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text) {
        if (c == QLatin1Char('.') || (c >= QLatin1Char('0') && c <= QLatin1Char('9')))
            kept.append(c);
    }
    return kept;
}

QString leadingDecimal(const QString &text)
{
    bool point = false;
    qsizetype end = 0;
    for (; end < text.size(); ++end) {
        const QChar c = text.at(end);
        // A second point fails this test, then counts as a non-digit below and ends the scan:
        // "12.5.7" stops at 4 and keeps "12.5".
        if (c == QLatin1Char('.') && !point)
            point = true;
        else if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            break;
    }
    return text.left(end);
}

QString digitsOnly(const QString &text)
{
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            kept.append(c);
    }
    return kept;
}

} // namespace oz

namespace oz {

EditFilter::EditFilter(EditFilterRules rules, QObject *parent)
    : QValidator(parent)
    , m_rules(rules)
{
}

QValidator::State EditFilter::validate(QString &input, int &position) const
{
    if (m_rules.digitsAndPointsOnly) {
        const QString kept = digitsAndPoints(input);
        if (kept != input) {
            // The caret goes after the kept characters that stood before it: at 3 in "12a.5", the
            // start "12a" keeps two, so it moves to 2. This needs the old input, so it comes
            // before the assignment.
            position = int(digitsAndPoints(input.left(position)).size());
            input = kept;
        }
    }
    if (m_rules.leadingDecimalOnly) {
        input = leadingDecimal(input);
        position = std::min(position, int(input.size()));
    }
    if (m_rules.digitsOnly) {
        const QString kept = digitsOnly(input);
        if (kept != input) {
            position = int(digitsOnly(input.left(position)).size());
            input = kept;
        }
    }
    // Judged after the stripping rules but before line breaks go, so a break still in the text
    // refuses the edit.
    if (m_rules.decimalPlaces && !isDecimalDraft(input, *m_rules.decimalPlaces))
        return Invalid;
    if (m_rules.noLineBreaks) {
        const QString cleaned = withoutLineBreaks(input);
        if (cleaned != input) {
            input = cleaned;
            position = int(input.size());
        }
    }
    return Acceptable;
}

} // namespace oz
