#pragma once
// An in-memory preference store answering the "ozmira/preferences" channel for as long as it
// lives, with the channel's methods get, set, remove, getAll and clear. Tests read and seed
// its values directly.
#include <toolkit/channels/json.h>

#include <QStringList>

#include <map>
#include <string>

namespace oz::test {

class MemoryPreferences final
{
public:
    MemoryPreferences();
    ~MemoryPreferences();
    MemoryPreferences(const MemoryPreferences &) = delete;
    MemoryPreferences &operator=(const MemoryPreferences &) = delete;

    std::map<std::string, tk::Json> values;
    // Every call in order, as "method key" ("set ozmira.theme_mode").
    QStringList calls;
};

} // namespace oz::test
