/*
 * Stores the new load state before emitting changed(), so listeners read the current value.
 */
#include "screens/settings/org_load_status.h"

namespace oz::settings {

void OrgLoadStatus::set(OrgLoad value)
{
    if (value == m_value)
        return;
    m_value = std::move(value);
    emit changed();
}

} // namespace oz::settings
