#pragma once
// How a people directory follows the record it has open: selecting a record sets the shared
// selection and subscribes to the record's room; closing it unsubscribes and clears the
// selection. The channel refuses a room while it is not connected, and the selection stands
// all the same: a refused call is dropped without a word.
#include <QString>

#include <exception>
#include <functional>
#include <optional>

namespace oz::people {

template<typename Record>
struct FollowedSelection {
    std::function<void(std::optional<Record>)> select;
    std::function<void(const QString &id)> subscribe; // may throw
    std::function<void(const QString &id)> unsubscribe; // may throw

    void open(const Record &record) const
    {
        select(record);
        quietly(subscribe, record.id);
    }
    void close(const QString &id) const
    {
        quietly(unsubscribe, id);
        select(std::nullopt);
    }
    // A tap on a wide window: the open record again closes it; another one is opened, and the
    // one open before stays subscribed.
    void toggle(const Record &tapped, const std::optional<Record> &selected) const
    {
        if (selected && selected->id == tapped.id) {
            select(std::nullopt);
            quietly(unsubscribe, tapped.id);
            return;
        }
        open(tapped);
    }

private:
    static void quietly(const std::function<void(const QString &)> &call, const QString &id)
    {
        try {
            call(id);
        } catch (const std::exception &) {
        }
    }
};

} // namespace oz::people
