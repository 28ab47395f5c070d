/*
 * Derives unique option codes from typed text and works out which option is the default after a
 * press.
 */
#include "accounting/src/domain/option_codes.h"

#include <algorithm>

namespace oz::accounting {

QString codeFor(const QString &text, const QStringList &taken)
{
    QString base;
    bool gap = false;
    for (const QChar c : text.toLower()) {
        const bool kept = (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
        if (!kept) {
            gap = true;
            continue;
        }
        // The underscore waits for the next kept character, so a run at either end leaves none.
        if (gap && !base.isEmpty())
            base += QLatin1Char('_');
        gap = false;
        base += c;
    }
    if (base.isEmpty())
        base = QStringLiteral("option");
    QString code = base;
    // With "gloss" and "gloss_2" taken, the result is "gloss_3".
    for (int suffix = 2; taken.contains(code); ++suffix)
        code = base + QLatin1Char('_') + QString::number(suffix);
    return code;
}

std::vector<bool> defaultsAfterPress(std::vector<bool> defaults, std::size_t pressed)
{
    // Read before the fill clears it; at() also throws on an index out of range, before anything
    // changes.
    const bool wasDefault = defaults.at(pressed);
    std::fill(defaults.begin(), defaults.end(), false);
    defaults[pressed] = !wasDefault;
    return defaults;
}

} // namespace oz::accounting
