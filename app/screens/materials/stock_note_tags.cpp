/*
 * Reads bracketed tags out of free-text notes with regular expressions. To format a note, the
 * write-off form is tried first, then the batch form, and otherwise the trimmed text is returned;
 * both forms have to span the whole note. Stripping a batch tag or reading its values works on a
 * tag anywhere in the text. The expiry functions take the plain expiry string, so they also serve
 * values that never came from a tag.
 */
#include "screens/materials/stock_note_tags.h"

#include <QDate>
#include <QRegularExpression>
#include <QStringList>

#include <array>
#include <chrono>

namespace oz {
namespace {

// Each form is known only at the very start of the trimmed note, and its rest holds no line
// break: a note that goes on over further lines is shown whole.
const QRegularExpression &writeOffForm()
{
    // The code has to be in capitals, so "[WRITEOFF:damaged]" does not match and is shown as
    // written. Blanks after the tag may include a line break, so words that start on the next line
    // still match. \z allows nothing after the match, where $ would let a final line break
    // through.
    static const QRegularExpression form(QStringLiteral(R"(^\[WRITEOFF:([A-Z]+)\]\s*([^\r\n]*)\z)"));
    return form;
}

const QRegularExpression &batchForm()
{
    static const QRegularExpression form(QStringLiteral(R"(^\[BATCH:[^\]]+\]\s*([^\r\n]*)\z)"));
    return form;
}

QString reasonLabel(const QString &code)
{
    static const std::array<std::pair<QLatin1String, QLatin1String>, 5> labels{{
        {QLatin1String("DAMAGED"), QLatin1String("Damaged")},
        {QLatin1String("WASTAGE"), QLatin1String("Wastage")},
        {QLatin1String("CORRECTION"), QLatin1String("Correction")},
        {QLatin1String("EXPIRED"), QLatin1String("Expired")},
        {QLatin1String("OTHER"), QLatin1String("Other")},
    }};
    for (const auto &[known, label] : labels) {
        if (code == known)
            return label;
    }
    // A code without a label is passed on, so "[WRITEOFF:LOST] two rolls" reads "LOST · two
    // rolls".
    return code;
}

// Looks for the quoted form first, because a quoted value may hold commas: supplier="A, B" gives
// A, B, where the bare form would stop at the comma. Both forms need at least one character, so
// "cost=,expiry=2025-03-09" gives no cost.
std::optional<QString> valueOf(const QString &body, const QString &key)
{
    const QString escaped = QRegularExpression::escape(key);
    const QRegularExpressionMatch quoted = QRegularExpression(escaped + QStringLiteral(R"re(="([^"]+)")re")).match(body);
    if (quoted.hasMatch())
        return quoted.captured(1);
    const QRegularExpressionMatch bare = QRegularExpression(escaped + QStringLiteral("=([^,]+)")).match(body);
    if (bare.hasMatch())
        return bare.captured(1);
    return std::nullopt;
}

// The local midnight of an expiry written year-month-day, when it reads so.
std::optional<DateTime> expiryMidnight(const QString &expiry)
{
    // Parts after the third are ignored, but each of the first three has to be a whole number:
    // "2025-03-09T10:00" fails on "09T10:00".
    const QStringList parts = expiry.split(QLatin1Char('-'));
    if (parts.size() < 3)
        return std::nullopt;
    std::array<int, 3> numbers{};
    for (std::size_t index = 0; index < numbers.size(); ++index) {
        bool ok = false;
        numbers[index] = parts[qsizetype(index)].trimmed().toInt(&ok);
        if (!ok)
            return std::nullopt;
    }
    const auto [year, month, day] = numbers;
    // Counting on from 1 January makes out-of-range parts roll over: 2025-13-01 becomes 1 January
    // 2026 and 2025-02-30 becomes 2 March 2025. Year 0 does not exist for QDate, so it ends as an
    // invalid date.
    const QDate date = QDate(year, 1, 1).addMonths(month - 1).addDays(day - 1);
    if (!date.isValid())
        return std::nullopt;
    return DateTime::local({.year = date.year(), .month = date.month(), .day = date.day()});
}

} // namespace

std::optional<QString> fmtTransactionNote(const QString &note)
{
    const QString trimmed = note.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    if (const QRegularExpressionMatch writeOff = writeOffForm().match(trimmed); writeOff.hasMatch()) {
        const QString rest = writeOff.captured(2).trimmed();
        const QString label = reasonLabel(writeOff.captured(1));
        return rest.isEmpty() ? label : label + QStringLiteral(" · ") + rest;
    }
    if (const QRegularExpressionMatch batch = batchForm().match(trimmed); batch.hasMatch()) {
        const QString rest = batch.captured(1).trimmed();
        // Unlike a write-off, a batch tag with no words after it leaves nothing to show, so
        // "[BATCH:po=7]" gives none and "[BATCH:po=7] for hall" gives "for hall".
        return rest.isEmpty() ? std::nullopt : std::optional(rest);
    }
    return trimmed;
}

QString stripBatchTag(const QString &note)
{
    static const QRegularExpression tag(QStringLiteral(R"(\[BATCH:[^\]]+\]\s*)"));
    // Works on a copy, since remove() edits the string in place.
    return QString(note).remove(tag).trimmed();
}

std::optional<BatchMeta> BatchMeta::fromNote(const QString &note)
{
    static const QRegularExpression tag(QStringLiteral(R"(\[BATCH:([^\]]+)\])"));
    const QRegularExpressionMatch found = tag.match(note);
    if (!found.hasMatch())
        return std::nullopt;
    const QString body = found.captured(1);
    // Each key is looked up on its own, so their order in the tag does not matter. A tag with none
    // of these keys still gives a BatchMeta, one for which isEmpty() is true.
    return BatchMeta{.supplier = valueOf(body, QStringLiteral("supplier")),
                     .po = valueOf(body, QStringLiteral("po")),
                     .cost = valueOf(body, QStringLiteral("cost")),
                     .expiry = valueOf(body, QStringLiteral("expiry"))};
}

ExpiryState expiryStateOf(const QString &expiry, const DateTime &now)
{
    const std::optional<DateTime> midnight = expiryMidnight(expiry);
    if (!midnight)
        return ExpiryState::fresh;
    if (midnight->isBefore(now))
        return ExpiryState::expired;
    // The cast drops the part of a day: 90 days and 23 hours count as 90 and are expiring soon,
    // while 91 full days are fresh. Past dates have already returned above.
    const auto wholeDays = std::chrono::duration_cast<std::chrono::days>(*midnight - now).count();
    return wholeDays <= 90 ? ExpiryState::expiringSoon : ExpiryState::fresh;
}

QString expiryText(const QString &expiry)
{
    static const QRegularExpression isoDate(QStringLiteral(R"((\d{4})-(\d{2})-(\d{2}))"));
    // Swaps the captured groups, so 2025-03-09 becomes 09/03/2025; "2025-3-9" lacks the digits and
    // stays as it is.
    return QString(expiry).replace(isoDate, QStringLiteral(R"(\3/\2/\1)"));
}

} // namespace oz
