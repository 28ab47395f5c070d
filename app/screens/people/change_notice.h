#pragma once
// The toast a people directory raises for a pushed change of one of its records, whoever made
// it, unless the user turned that directory's alert topic off. It follows the toast on show
// rather than replacing it: the echo of the user's own change comes a moment after their own
// confirmation.
#include "components/toast/app_toast.h"
#include "providers/settings_device_provider.h"

#include <toolkit/state/ref.h>

namespace oz::people {

struct ChangeNotice {
    const char *text;
    ToastTone tone;
    ToastIcon icon;
};

void raiseChangeNotice(const tk::Ref &ref, NotificationTopic topic, const ChangeNotice &notice);

} // namespace oz::people
