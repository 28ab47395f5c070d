/*
 * Turns a person's name, stored colour and role into what the screen shows. Initials and labels
 * come from the text alone. A colour first tries the member's stored value, and one that is absent
 * or malformed falls through to a palette entry computed from the name, so a result is always
 * available. Nothing is kept between calls.
 */
#include "accounting/src/ui/kit/ac_person_rules.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <array>
#include <cctype>

namespace oz::accounting {
namespace {

constexpr std::array<QRgb, 8> kPersonColors{0xFF2563EB, 0xFF7C3AED, 0xFF0E8A8A, 0xFFC2410C,
                                            0xFFBE185D, 0xFF15803D, 0xFF4F46E5, 0xFFB45309};

QString firstGrapheme(const QString &word)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, word);
    const qsizetype end = finder.toNextBoundary();
    // With no boundary to find, as in an empty word, one code unit is asked for, which left() cuts
    // to what exists.
    return word.left(end > 0 ? end : 1);
}

std::optional<QColor> storedPersonColor(const std::optional<Member> &member)
{
    if (!member || !member->color)
        return std::nullopt;
    QString digits = *member->color;
    if (const qsizetype hash = digits.indexOf(QLatin1Char('#')); hash >= 0)
        digits.remove(hash, 1);
    const bool hex = std::all_of(digits.begin(), digits.end(), [](QChar c) { return c.unicode() < 128 && std::isxdigit(c.unicode()); });
    if (digits.size() != 6 || !hex)
        return std::nullopt;
    // Six digits hold no alpha, so the top byte makes the colour opaque: "2563EB" gives
    // 0xFF2563EB.
    return QColor::fromRgba(0xFF000000u | digits.toUInt(nullptr, 16));
}

} // namespace

QString personInitials(const QString &name)
{
    const QStringList words = name.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return QStringLiteral("?");
    if (words.size() == 1)
        return firstGrapheme(words.first()).toUpper();
    return (firstGrapheme(words.first()) + firstGrapheme(words.last())).toUpper();
}

QColor personColor(const QString &name, const std::optional<Member> &member)
{
    if (const std::optional<QColor> stored = storedPersonColor(member))
        return *stored;
    // The sum of the UTF-16 units picks the entry, so a name keeps its colour: "Ada" is 65 + 100 +
    // 97 = 262, and 262 % 8 = 6.
    unsigned sum = 0;
    for (const QChar unit : name)
        sum += unit.unicode();
    return QColor::fromRgba(kPersonColors.at(sum % kPersonColors.size()));
}

QString personRoleLabel(const QString &role)
{
    const QString lower = role.toLower();
    if (lower.isEmpty())
        return {};
    if (lower == QStringLiteral("admin"))
        return QStringLiteral("Admin");
    if (lower == QStringLiteral("manager"))
        return QStringLiteral("Manager");
    if (lower == QStringLiteral("viewer"))
        return QStringLiteral("Viewer");
    return lower.left(1).toUpper() + lower.mid(1);
}

} // namespace oz::accounting
