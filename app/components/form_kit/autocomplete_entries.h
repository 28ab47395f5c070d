#pragma once
// What an autocomplete input offers for the text typed so far: the options whose text holds the
// trimmed query (any case), in their order, and one entry that creates the query when it is
// not empty and no option equals it (any case). An empty query offers every option.
#include <QString>
#include <QStringList>

#include <vector>

namespace oz {

struct AutocompleteEntry {
    int option = -1;      // index into the options; -1 for the create entry
    QString createQuery;  // the query the create entry carries

    [[nodiscard]] bool creates() const { return option < 0; }
    friend bool operator==(const AutocompleteEntry &, const AutocompleteEntry &) = default;
};

[[nodiscard]] std::vector<AutocompleteEntry> offeredEntries(const QStringList &options, const QString &text);

} // namespace oz
