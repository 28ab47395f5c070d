#pragma once
// The environment file ".env" of the application's assets: KEY=VALUE lines, read once at
// start. Blank lines and lines starting with "#" are skipped; blanks around keys and values and
// one pair of matching quotes around a value are dropped.
#include <QHash>
#include <QString>

#include <optional>

namespace oz {

class DotEnv final
{
public:
    // Reads the file at `path` into the process's environment values. Throws
    // std::runtime_error when the file is missing, unreadable or empty.
    static void load(const QString &path);

    [[nodiscard]] static std::optional<QString> value(const QString &key);

    [[nodiscard]] static QHash<QString, QString> parse(const QString &text);

private:
    static QHash<QString, QString> &values();
};

} // namespace oz
