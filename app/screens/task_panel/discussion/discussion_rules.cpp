/*
 * Turns messages and points in time into labels and yes-or-no answers. Nothing is kept between
 * calls, so the current time, the signed-in user and both message lists come from the caller.
 * Grouping depends on the newest-first order, while arrivals are matched by id in any order.
 */
#include "screens/task_panel/discussion/discussion_rules.h"

#include <algorithm>

namespace oz {

QString discussionAge(const DateTime &time, const DateTime &now)
{
    // Whole units, cut towards zero; a time ahead of now counts as now.
    const qint64 elapsed = (now - time).count();
    // The difference counts microseconds. 90 minutes is 5'400'000'000, which gives 90 here, fails
    // the test for under 60 and ends as "1h ago".
    const qint64 minutes = elapsed / 60'000'000;
    if (minutes < 1)
        return QStringLiteral("just now");
    if (minutes < 60)
        return QString::number(minutes) + QStringLiteral("m ago");
    const qint64 hours = elapsed / 3'600'000'000;
    if (hours < 24)
        return QString::number(hours) + QStringLiteral("h ago");
    return QString::number(elapsed / 86'400'000'000) + QStringLiteral("d ago");
}

QString messageClock(const DateTime &time)
{
    const DateTime::Fields fields = time.fields();
    return QStringLiteral("%1:%2").arg(fields.hour, 2, 10, QLatin1Char('0')).arg(fields.minute, 2, 10, QLatin1Char('0'));
}

QString messageAuthorLabel(const Message &message, const std::optional<QString> &signedInUserId)
{
    return signedInUserId && message.userId == *signedInUserId ? QStringLiteral("You") : message.userName;
}

bool isSameAuthorAsPrevious(const std::vector<Message> &newestFirst, std::size_t index)
{
    // The bounds test comes first, so the last row never reads past the end.
    return index + 1 < newestFirst.size() && newestFirst[index].userName == newestFirst[index + 1].userName;
}

bool hasNewerThan(const DiscussionBounds &bounds, int messageId)
{
    // An unset bound answers false, so an unknown end never promises more messages.
    return bounds.lastMessageId && *bounds.lastMessageId > messageId;
}

bool hasOlderThan(const DiscussionBounds &bounds, int messageId)
{
    return bounds.firstMessageId && *bounds.firstMessageId < messageId;
}

std::set<int> arrivedMessages(const std::vector<Message> &previous, const std::vector<Message> &next)
{
    if (next.size() <= previous.size())
        return {};
    std::set<int> held;
    for (const Message &message : previous)
        held.insert(message.id);
    std::set<int> arrived;
    for (const Message &message : next)
        if (!held.contains(message.id))
            arrived.insert(message.id);
    return arrived;
}

} // namespace oz
