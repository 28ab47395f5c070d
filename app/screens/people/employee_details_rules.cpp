/*
 * Turns single fields of an employee record into the text and colour the details show; the
 * functions share no state and depend only on their argument.
 */
#include "screens/people/employee_details_rules.h"

namespace oz::people {

QString employeeLetters(const QString &name)
{
    QString letters;
    // Only spaces part words, so "Mary-Jane Lee" gives "ML".
    for (const QString &word : name.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        letters += word.left(1).toUpper();
    return letters.isEmpty() ? QStringLiteral("?") : letters;
}

QRgb employeeAvatarColour(const QString &id)
{
    // FNV-1a over the code units: fixed constants, so the colour never changes between runs.
    quint32 hash = 2166136261u;
    for (const QChar unit : id) {
        hash ^= unit.unicode();
        hash *= 16777619u;
    }
    return kEmployeeAvatarColours[hash % kEmployeeAvatarColours.size()];
}

QString hourlyRateText(double rate)
{
    return QStringLiteral("$") + QString::number(rate, 'f', 2) + QStringLiteral(" / hr");
}

QString weeklyThresholdText(const std::optional<int> &threshold)
{
    // A stored 0 still reads "0 hrs"; only a missing threshold gives the dash.
    return threshold ? QString::number(*threshold) + QStringLiteral(" hrs") : QStringLiteral("\u2013");
}

} // namespace oz::people
