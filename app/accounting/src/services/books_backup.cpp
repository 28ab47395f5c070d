#include "accounting/src/services/books_backup.h"

#include "accounting/src/data/remote/accounting_exception.h"

#include <toolkit/json/json_document.h>

#include <QFile>
#include <QUtf8StringView>

#include <string_view>

namespace oz::accounting {
namespace {

const QString kNotABackup = QStringLiteral("This file is not a Ozmira accounting backup.");
const QString kNewerVersion = QStringLiteral("This backup was made by a newer version of Ozmira. Update the app to restore it.");

AccountingException unreadable(const QString &error)
{
    return AccountingException(QStringLiteral("The file couldn't be read: ") + error);
}

tk::Json decoded(const QByteArray &bytes)
{
    if (!QUtf8StringView(bytes).isValidUtf8())
        throw unreadable(QStringLiteral("The file is not UTF-8 text."));
    // Through the reader with a nesting limit: a file nested deeper would overflow the stack of
    // whatever walks the tree later (copying it, writing it out for the restore), and a number
    // out of range is refused as any other text that is not JSON.
    try {
        return tk::JsonDocument::parseToJson(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    } catch (const tk::JsonParseError &) {
        throw AccountingException(kNotABackup);
    }
}

// The backup's "tables"; read() made sure it is an object.
const tk::Json &tablesOf(const tk::Json &json)
{
    static const tk::Json none = tk::Json::object();
    const auto found = json.find("tables");
    return found != json.end() && found->is_object() ? *found : none;
}

} // namespace

BooksBackup::BooksBackup(tk::Json json, bool fromOtherOrganization)
    : m_json(std::move(json)), m_fromOtherOrganization(fromOtherOrganization)
{
}

QByteArray BooksBackup::fileBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw unreadable(file.errorString());
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw unreadable(file.errorString());
    return bytes;
}

BooksBackup BooksBackup::fromBytes(const QByteArray &bytes, const QString &organizationId)
{
    tk::Json json = decoded(bytes);
    if (!json.is_object() || json.value("format", tk::Json()) != kFormat || !json.value("tables", tk::Json()).is_object())
        throw AccountingException(kNotABackup);
    const tk::Json version = json.value("version", tk::Json());
    if (!version.is_number() || version != kVersion)
        throw AccountingException(kNewerVersion);
    const tk::Json id = json.value("organizationId", tk::Json());
    const bool fromOther = !id.is_string() || QString::fromStdString(id.get<std::string>()) != organizationId;
    return BooksBackup(std::move(json), fromOther);
}

qint64 BooksBackup::count(const QString &table) const
{
    const tk::Json &tables = tablesOf(m_json);
    const auto found = tables.find(table.toStdString());
    return found != tables.end() && found->is_array() ? qint64(found->size()) : 0;
}

std::optional<QString> BooksBackup::companyName() const
{
    const tk::Json settings = tablesOf(m_json).value("settings", tk::Json());
    if (!settings.is_array())
        return std::nullopt;
    for (const tk::Json &entry : settings) {
        if (entry.is_object() && entry.value("key", tk::Json()) == "companyName" && entry.value("value", tk::Json()).is_string())
            return QString::fromStdString(entry["value"].get<std::string>());
    }
    return std::nullopt;
}

std::optional<QDateTime> BooksBackup::exportedAt() const
{
    const tk::Json text = m_json.value("exportedAt", tk::Json());
    if (!text.is_string())
        return std::nullopt;
    const QDateTime moment = QDateTime::fromString(QString::fromStdString(text.get<std::string>()), Qt::ISODateWithMs);
    if (!moment.isValid())
        return std::nullopt;
    return moment.toLocalTime();
}

} // namespace oz::accounting
