/*
 * Parses KEY=VALUE text into a hash and keeps one process-wide copy, which load replaces as a
 * whole and value reads.
 */
#include "core/services/dot_env.h"

#include <QFile>

#include <stdexcept>

namespace oz {
namespace {

QString unquoted(QString value)
{
    // The two quotes must be alike and be separate characters, so a value that is a single quote
    // mark stays as it is.
    const bool quoted = value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'')
        && value.back() == value.front();
    return quoted ? value.mid(1, value.size() - 2) : value;
}

} // namespace

QHash<QString, QString> &DotEnv::values()
{
    static QHash<QString, QString> processValues;
    return processValues;
}

QHash<QString, QString> DotEnv::parse(const QString &text)
{
    QHash<QString, QString> parsed;
    for (const QStringView line : QStringView(text).split(u'\n')) {
        const QStringView trimmed = line.trimmed();
        // The first "=" splits the line, so A=b=c gives "b=c"; a line without one or with nothing
        // before it is skipped.
        const qsizetype equals = trimmed.indexOf(u'=');
        if (trimmed.isEmpty() || trimmed.startsWith(u'#') || equals <= 0)
            continue;
        // The value is trimmed before its quotes go, so blanks inside the quotes survive. A
        // repeated key keeps its last value.
        parsed.insert(trimmed.left(equals).trimmed().toString(), unquoted(trimmed.mid(equals + 1).trimmed().toString()));
    }
    return parsed;
}

void DotEnv::load(const QString &path)
{
    QFile file(path);
    if (!file.exists())
        throw std::runtime_error("The environment file was not found: " + path.toStdString());
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("The environment file could not be read: " + path.toStdString());
    const QString text = QString::fromUtf8(file.readAll());
    if (text.trimmed().isEmpty())
        throw std::runtime_error("The environment file is empty: " + path.toStdString());
    // Assigned only after the checks have passed, so a failed load leaves the earlier values in
    // place.
    values() = parse(text);
}

std::optional<QString> DotEnv::value(const QString &key)
{
    const auto found = values().constFind(key);
    return found == values().cend() ? std::nullopt : std::optional<QString>(*found);
}

} // namespace oz
