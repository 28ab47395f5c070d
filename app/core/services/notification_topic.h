#pragma once
// A kind of realtime change notice that the user can switch off, with its settings label.
#include <QString>

#include <array>

namespace oz {

enum class NotificationTopic { taskUpdates, clientUpdates, teamUpdates, pricingAdded, pricingUpdated };

inline constexpr std::array kNotificationTopics{NotificationTopic::taskUpdates, NotificationTopic::clientUpdates,
                                                NotificationTopic::teamUpdates, NotificationTopic::pricingAdded,
                                                NotificationTopic::pricingUpdated};

// "taskUpdates"
[[nodiscard]] QString name(NotificationTopic topic);
// "NotificationTopic.taskUpdates"
[[nodiscard]] QString toString(NotificationTopic topic);
// "Task updates"
[[nodiscard]] QString label(NotificationTopic topic);

} // namespace oz
