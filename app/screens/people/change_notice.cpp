/*
 * Reads the preference for the topic at each call and shows the toast only when that topic is
 * enabled then.
 */
#include "screens/people/change_notice.h"

namespace oz::people {

void raiseChangeNotice(const tk::Ref &ref, NotificationTopic topic, const ChangeNotice &notice)
{
    if (!ref.read(notificationPrefsProvider)->isEnabled(topic))
        return;
    AppToast::show(QString::fromUtf8(notice.text), notice.tone, {.duration = std::nullopt, .icon = notice.icon, .subtitle = {}, .afterShown = true});
}

} // namespace oz::people
