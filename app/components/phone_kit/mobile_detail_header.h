#pragma once
// The head of a phone detail page, the same in both looks: a centred column of the leading view
// (as a rule a large avatar), the title in ink, the badges in a centred row that wraps, and the
// subtitle in slate. Badges and subtitle are left out when there are none.
#include "components/screen_theme.h"

#include <QWidget>

#include <optional>
#include <vector>

namespace oz {

class MobileDetailHeader final : public QWidget
{
    Q_OBJECT
public:
    MobileDetailHeader(QWidget *leading, const QString &title, std::vector<QWidget *> badges, const std::optional<QString> &subtitle,
                       ScreenTheme theme, QWidget *parent = nullptr);

    // The row of badges, nullptr when there are none.
    [[nodiscard]] QWidget *badgeRow() const { return m_badges; }
    [[nodiscard]] QWidget *subtitle() const { return m_subtitle; }

private:
    ScreenTheme m_theme;
    QWidget *m_badges = nullptr;
    QWidget *m_subtitle = nullptr;
};

} // namespace oz
