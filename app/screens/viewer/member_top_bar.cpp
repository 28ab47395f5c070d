#include "screens/viewer/member_top_bar.h"

#include "components/greeting_text.h"
#include "components/keep_toned.h"
#include "components/plain_label.h"
#include "core/models/current_user.h"
#include "core/theme/theme_tokens.h"

#include <toolkit/async/clock.h>
#include <toolkit/layout/layout.h>

#include <QLabel>
#include <QLocale>
#include <QBoxLayout>
#include <QPainter>

namespace oz {

QString memberDateText(QDate date)
{
    return QLocale::c().toString(date, QStringLiteral("d MMM yyyy"));
}

MemberTopBar::MemberTopBar(UserMenuChip::SignOut signOut, ScreenTheme theme, QWidget *parent)
    : QWidget(parent), m_theme(std::move(theme))
{
    setObjectName(QStringLiteral("memberTopBar"));
    setFixedHeight(kHeight);
    const QDateTime now = tk::Clock::current().now();
    const std::optional<User> &user = CurrentUser::value();
    QString greeting = greetingWord(now.time());
    if (user)
        greeting += QStringLiteral(", ") + user->nameShort();
    auto *dot = new QWidget;
    dot->setObjectName(QStringLiteral("memberDateDot"));
    dot->setFixedSize(4, 4);
    keepStyleSheet(dot, [this] { return QStringLiteral("background:%1;border-radius:2px;").arg(m_theme(colours::kBorderStrong).name()); });
    using namespace tk::layout;
    Row{plainLabel(QStringLiteral("memberGreeting"), greeting, type::heading(), m_theme, colours::kInk), Space{10}, dot, Space{10},
        plainLabel(QStringLiteral("memberDate"), memberDateText(now.date()), AppFonts::ui(12.5, 500), m_theme, colours::kInkMuted),
        stretch}
        .attachTo(this);
    layout()->setContentsMargins(24, 0, 20, 1);
    if (user)
        static_cast<QBoxLayout *>(layout())->addWidget(new UserMenuChip(std::move(signOut), m_theme));
}

void MemberTopBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_theme(colours::kSurface));
    painter.fillRect(QRect(0, height() - 1, width(), 1), m_theme(colours::kBorder));
}

} // namespace oz
