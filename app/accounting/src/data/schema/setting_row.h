#pragma once
// One book setting as a name and a text value. No row operations: nothing in the client
// builds, reads, compares or prints one; the upload sends the pairs as they are stored.
// Settings describes the table of the books file.
#include "accounting/src/data/schema/books_table.h"

#include <QString>

namespace oz::accounting {

struct SettingRow {
    QString key;
    QString value;
};

class Settings final : public BooksTable<Settings>
{
public:
    static constexpr auto kDescription = describeTable<SettingRow>(
        "settings", "SettingRow",
        column("key", &SettingRow::key, primaryKey),
        column("value", &SettingRow::value));
};

} // namespace oz::accounting
