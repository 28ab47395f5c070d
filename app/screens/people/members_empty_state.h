#pragma once
// What the members directory shows when no member is visible, centred. Filtered (members exist
// but none match): a filter-off icon, "No matching members", "Try a different search or role"
// and "Clear filters". Otherwise: a people icon, "No members yet", "Invite your team to start
// collaborating" and "Invite member".
#include "components/screen_theme.h"

#include <QWidget>

#include <functional>

namespace oz::people {

class MembersEmptyState final : public QWidget
{
    Q_OBJECT
public:
    MembersEmptyState(bool filtered, std::function<void()> clearFilters, std::function<void()> invite,
                      ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    [[nodiscard]] bool filtered() const { return m_filtered; }

private:
    bool m_filtered;
};

} // namespace oz::people
