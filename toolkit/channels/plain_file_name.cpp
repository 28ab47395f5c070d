/*
 * Turns a text into a file name in a fixed order: folders off, hidden characters out, ends
 * trimmed, then a cut by UTF-8 bytes. Trimming comes after the removal because a hidden character
 * in front would otherwise shield a leading dot.
 */
#include "toolkit/channels/plain_file_name.h"

#include "toolkit/text/hidden_characters.h"

#include <algorithm>

namespace tk::host {
namespace {

// Extensions longer than this are taken as part of the name when the name is cut.
constexpr qsizetype kLongestKeptExtension = 16;

bool trimmedAtTheEnds(QChar c)
{
    return c.isSpace() || c == QLatin1Char('.');
}

// `text` cut, at a character's end, to at most `bytes` of UTF-8.
QString cutToUtf8(const QString &text, qsizetype bytes)
{
    QString kept;
    qsizetype used = 0;
    bool full = false;
    forEachCharacter(text, [&](char32_t c, QStringView units) {
        const qsizetype size = c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
        // Once one character does not fit, full stays set, so a shorter one further on cannot slip
        // in behind the gap.
        full = full || used + size > bytes;
        if (full)
            return;
        used += size;
        kept += units;
    });
    return kept;
}

} // namespace

QString plainFileName(QStringView name)
{
    const qsizetype lastSeparator = std::max(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\')));
    QString plain;
    forEachCharacter(name.sliced(lastSeparator + 1), [&plain](char32_t c, QStringView units) {
        if (!isHiddenCharacter(c))
            plain += units;
    });
    qsizetype begin = 0;
    qsizetype end = plain.size();
    while (begin < end && trimmedAtTheEnds(plain[begin]))
        ++begin;
    while (end > begin && trimmedAtTheEnds(plain[end - 1]))
        --end;
    plain = plain.sliced(begin, end - begin);
    if (plain.isEmpty())
        return QStringLiteral("file");
    if (plain.toUtf8().size() <= kMaxFileNameBytes)
        return plain;
    const qsizetype dot = plain.lastIndexOf(QLatin1Char('.'));
    // The length counts the dot, so at most 15 units may follow it. With ".pdf" the stem is left
    // 255 - 4 = 251 bytes.
    const QString extension = dot > 0 && plain.size() - dot <= kLongestKeptExtension ? plain.sliced(dot) : QString();
    const QString stem = plain.first(plain.size() - extension.size());
    // The cut can leave a blank at the stem's end, which would stand before the extension.
    return cutToUtf8(stem, kMaxFileNameBytes - extension.toUtf8().size()).trimmed() + extension;
}

} // namespace tk::host
