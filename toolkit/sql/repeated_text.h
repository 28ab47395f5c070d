#pragma once
// The last text read from one column of a result, handed out again (shared, not built) while
// the following rows hold the same bytes: for columns such as an owner's id, which repeat row
// after row. A row with other bytes costs one comparison and a copy of them.
#include "toolkit/sql/cursor.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace tk::sql {

class RepeatedText
{
public:
    // The same rules as Cursor::get and getOptional.
    [[nodiscard]] QString get(const Cursor &cursor, int index);
    [[nodiscard]] std::optional<QString> getOptional(const Cursor &cursor, int index);

private:
    QByteArray m_utf8;
    QString m_text;
    bool m_held = false;
};

} // namespace tk::sql
