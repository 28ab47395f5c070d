/*
 * Turns a file's bytes into a checked backup, or throws an AccountingException whose text the user
 * can read. fileBytes() brings the bytes in under the size limit; fromBytes() drops a byte-order
 * mark, parses the text, checks that it is a backup of the supported version and copies out the
 * few facts the accessors return. The parsed tree lives only as long as fromBytes() runs, while
 * the text itself moves into the result.
 */
#include "accounting/src/services/books_backup.h"

#include "accounting/src/data/remote/accounting_exception.h"

#include <toolkit/json/json_document.h>

#include <QFile>
#include <QUtf8StringView>

#include <algorithm>
#include <memory>
#include <string_view>

namespace oz::accounting {
namespace {

const QString kNotABackup = QStringLiteral("This file is not a Ozmira accounting backup.");
const QString kNewerVersion = QStringLiteral("This backup was made by a newer version of Ozmira. Update the app to restore it.");
// With the limit at 64 * 1024 * 1024 bytes the division gives 64. The text follows the prefix that
// unreadable() puts before it, so it has to read on from there.
const QString kTooLarge = QStringLiteral("It is larger than %1 MB, more than a books backup holds.")
                              .arg(BooksBackup::kMaxFileBytes / (1024 * 1024));
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

AccountingException unreadable(const QString &error)
{
    return AccountingException(QStringLiteral("The file couldn't be read: ") + error);
}

QString textOf(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Encoding is checked before syntax, so a file in another encoding gets its own message instead of
// being called no backup.
std::shared_ptr<const tk::JsonDocument> parsed(const QByteArray &bytes)
{
    if (!QUtf8StringView(bytes).isValidUtf8())
        throw unreadable(QStringLiteral("The file is not UTF-8 text."));
    // Through the reader with a nesting limit, so that no walk of the text can overflow the
    // stack; a number out of range is refused as any other text that is not JSON.
    try {
        return tk::JsonDocument::parse(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    } catch (const tk::JsonParseError &) {
        throw AccountingException(kNotABackup);
    }
}

bool isText(const std::optional<tk::JsonNode> &node, std::string_view text)
{
    return node && node->isText() && node->textValue() == text;
}

// An entry whose value is not text is passed over and the search goes on: with companyName entries
// holding 5 and then "North", the result is "North".
std::optional<QString> settingsCompanyName(const std::optional<tk::JsonNode> &settings)
{
    if (!settings || !settings->isList())
        return std::nullopt;
    for (const tk::JsonNode entry : *settings) {
        if (!entry.isObject() || !isText(entry.find("key"), "companyName"))
            continue;
        if (const std::optional<tk::JsonNode> value = entry.find("value"); value && value->isText())
            return textOf(value->textValue());
    }
    return std::nullopt;
}

} // namespace

QByteArray BooksBackup::fileBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw unreadable(file.errorString());
    if (file.size() > kMaxFileBytes)
        throw unreadable(kTooLarge);
    // One byte past the size, so that a file that grew past the limit since is refused too.
    QByteArray bytes = file.read(std::min(file.size(), kMaxFileBytes) + 1);
    // read() returns an empty array both for an empty file and for a failure, so only the error
    // state tells them apart.
    if (file.error() != QFileDevice::NoError)
        throw unreadable(file.errorString());
    // A file of exactly the limit passes; the extra byte asked for above is what makes one that
    // has grown show up here.
    if (bytes.size() > kMaxFileBytes)
        throw unreadable(kTooLarge);
    return bytes;
}

BooksBackup BooksBackup::fromBytes(QByteArray bytes, const QString &organizationId)
{
    // Checked here as well because bytes can arrive without going through fileBytes(). A
    // byte-order mark still counts towards the size at this point.
    if (bytes.size() > kMaxFileBytes)
        throw unreadable(kTooLarge);
    if (bytes.startsWith(QByteArrayView(kByteOrderMark.data(), qsizetype(kByteOrderMark.size()))))
        bytes.remove(0, qsizetype(kByteOrderMark.size()));
    const std::shared_ptr<const tk::JsonDocument> document = parsed(bytes);
    const tk::JsonNode root = document->root();
    // find() is only asked of an object, so a file holding a bare list or number ends in the
    // refusal below.
    const std::optional<tk::JsonNode> tables = root.isObject() ? root.find("tables") : std::nullopt;
    // The format is settled before the version, so that some other JSON file is not reported as a
    // newer backup.
    if (!isText(root.isObject() ? root.find("format") : std::nullopt, kFormat) || !tables || !tables->isObject())
        throw AccountingException(kNotABackup);
    const std::optional<tk::JsonNode> version = root.find("version");
    if (!version || !version->isNumber() || version->numberValue() != kVersion)
        throw AccountingException(kNewerVersion);

    BooksBackup backup;
    const std::optional<tk::JsonNode> id = root.find("organizationId");
    // An id that is missing or not text counts as another organization's, so a match is only ever
    // claimed on equal text.
    backup.m_fromOtherOrganization = !id || !id->isText() || textOf(id->textValue()) != organizationId;
    // For a table given first as a list of 2 rows and then as a number, 2 is inserted and then
    // removed, and count() answers 0.
    for (const auto &[table, rows] : tables->members()) {
        // A table named twice counts as its last value, as every JSON reader takes it.
        if (rows.isList())
            backup.m_counts.insert(textOf(table), qint64(rows.size()));
        else
            backup.m_counts.remove(textOf(table));
    }
    backup.m_companyName = settingsCompanyName(tables->find("settings"));
    if (const std::optional<tk::JsonNode> moment = root.find("exportedAt"); moment && moment->isText())
        backup.m_exportedAt = textOf(moment->textValue());
    // Moved last, once nothing more is read from the document parsed out of these bytes.
    backup.m_text = std::move(bytes);
    return backup;
}

std::optional<QDateTime> BooksBackup::exportedAt() const
{
    if (!m_exportedAt)
        return std::nullopt;
    // The text is parsed on each call. A moment ending in Z is converted: 10:00Z becomes 12:00 on
    // a machine two hours ahead of UTC.
    const QDateTime moment = QDateTime::fromString(*m_exportedAt, Qt::ISODateWithMs);
    if (!moment.isValid())
        return std::nullopt;
    return moment.toLocalTime();
}

} // namespace oz::accounting
