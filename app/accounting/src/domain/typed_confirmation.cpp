/*
 * Compares what a user typed with what a destructive action asks for, and shortens long name
 * lists, in pure functions without state.
 */
#include "accounting/src/domain/typed_confirmation.h"

namespace oz::accounting {
namespace {

constexpr qsizetype kNamesShown = 4;

} // namespace

bool confirmsRestore(const QString &typed)
{
    return typed.trimmed().toUpper() == QStringLiteral("RESTORE");
}

bool confirmsContactClear(const QString &typed)
{
    return typed.trimmed() == QStringLiteral("DELETE");
}

QString normalConfirmation(const QString &text)
{
    return text.simplified().toLower();
}

QString eraseConfirmationWord(const QString &companyName)
{
    return companyName.isEmpty() ? QStringLiteral("ERASE") : companyName;
}

bool confirmsErase(const QString &typed, const QString &companyName)
{
    // Both sides are normalised alike, so "  acme   LTD " matches "Acme Ltd", and books without a
    // name accept "erase".
    return normalConfirmation(typed) == normalConfirmation(eraseConfirmationWord(companyName));
}

QString namesLine(const QStringList &names)
{
    QString line = names.mid(0, kNamesShown).join(QStringLiteral(", "));
    // Four names get no suffix; a fifth adds " and 1 more".
    if (names.size() > kNamesShown)
        line += QStringLiteral(" and ") + QString::number(names.size() - kNamesShown) + QStringLiteral(" more");
    return line;
}

} // namespace oz::accounting
