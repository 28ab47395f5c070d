/*
 * Gives each topic its identifier and settings label from one switch. NotificationPrefs::key()
 * builds the stored key from name(), so renaming an identifier loses the switch saved under the
 * old one, while a label can change freely.
 */
#include "core/services/notification_topic.h"

namespace oz {

namespace {

struct TopicText {
    const char *name;
    const char *label;
};

TopicText textOf(NotificationTopic topic)
{
    switch (topic) {
    case NotificationTopic::taskUpdates:
        return {"taskUpdates", "Task updates"};
    case NotificationTopic::clientUpdates:
        return {"clientUpdates", "Client updates"};
    case NotificationTopic::teamUpdates:
        return {"teamUpdates", "Team updates"};
    case NotificationTopic::pricingAdded:
        return {"pricingAdded", "New pricing list added"};
    case NotificationTopic::pricingUpdated:
        return {"pricingUpdated", "Pricing list updated or removed"};
    }
    // Reached only by a value outside the enumeration, which gets empty texts.
    return {"", ""};
}

} // namespace

QString name(NotificationTopic topic)
{
    return QString::fromLatin1(textOf(topic).name);
}

QString toString(NotificationTopic topic)
{
    return QStringLiteral("NotificationTopic.") + name(topic);
}

QString label(NotificationTopic topic)
{
    return QString::fromLatin1(textOf(topic).label);
}

} // namespace oz
