#pragma once
// The waiting page's organization card: the organization's letter in a grey tile, its name
// and, with a signed-in user, the user's e-mail under it, and the green "Member" pill.
#include "components/screen_theme.h"
#include "core/models/user.h"

#include <QWidget>

#include <optional>

class QLabel;

namespace oz {

class ElidedLabel;
class WaitingBadge;

class WaitingOrgCard final : public QWidget
{
    Q_OBJECT
public:
    explicit WaitingOrgCard(ScreenTheme theme, QWidget *parent = nullptr);

    void render(const QString &organizationName, const std::optional<User> &user);

private:
    WaitingBadge *m_tile;
    ElidedLabel *m_name;
    ElidedLabel *m_email;
};

} // namespace oz
