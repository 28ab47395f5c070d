/*
 * Lays out the greeting bar once and then changes it through two calls. The greeting word and the
 * date are read in the constructor and stay as they are; render() adds the user's name and looks
 * after the chip, and setCompact() hides or shows the date and its dot.
 */
#include "screens/viewer/member_top_bar.h"

#include "components/greeting_text.h"
#include "components/keep_toned.h"
#include "components/plain_label.h"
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
    // The C locale gives English month names whatever the system's language, and a single d writes
    // the day without a leading zero, as in "3 Feb 2026".
    return QLocale::c().toString(date, QStringLiteral("d MMM yyyy"));
}

MemberTopBar::MemberTopBar(UserMenuChip::SignOut signOut, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_signOut(std::move(signOut))
    , m_theme(std::move(theme))
    , m_greetingWord(greetingWord(tk::Clock::current().now().time()))
    , m_greeting(plainLabel(QStringLiteral("memberGreeting"), m_greetingWord, type::heading(), m_theme, colours::kInk))
{
    setObjectName(QStringLiteral("memberTopBar"));
    setFixedHeight(kHeight);
    const QDateTime now = tk::Clock::current().now();
    m_dot = new QWidget;
    m_dot->setObjectName(QStringLiteral("memberDateDot"));
    m_dot->setFixedSize(4, 4);
    keepStyleSheet(m_dot, [this] { return QStringLiteral("background:%1;border-radius:2px;").arg(m_theme(colours::kBorderStrong).name()); });
    m_date = plainLabel(QStringLiteral("memberDate"), memberDateText(now.date()), AppFonts::ui(12.5, 500), m_theme, colours::kInkMuted);
    using namespace tk::layout;
    Row{m_greeting, Space{10}, m_dot, Space{10}, m_date, stretch}.attachTo(this);
    // The bottom margin of 1 keeps the contents off the line that paintEvent() draws there.
    layout()->setContentsMargins(24, 0, 20, 1);
}

void MemberTopBar::render(const std::optional<User> &user)
{
    m_greeting->setText(user ? m_greetingWord + QStringLiteral(", ") + user->nameShort() : m_greetingWord);
    // The chip needs a user to be made, so it waits for the first one; m_signOut is kept for that
    // moment. Added after the stretch, it sits at the right edge. Later users are set on the same
    // chip, and without a user it is hidden, not deleted.
    if (user && !m_chip) {
        m_chip = new UserMenuChip(*user, m_signOut, m_theme);
        static_cast<QBoxLayout *>(layout())->addWidget(m_chip);
    } else if (user) {
        m_chip->setUser(*user);
    }
    if (m_chip)
        m_chip->setVisible(user.has_value());
}

void MemberTopBar::setCompact(bool compact)
{
    m_dot->setVisible(!compact);
    m_date->setVisible(!compact);
}

void MemberTopBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_theme(colours::kSurface));
    // The divider is the bar's last row of points, y = 51 at the fixed height of 52, painted over
    // the ground.
    painter.fillRect(QRect(0, height() - 1, width(), 1), m_theme(colours::kBorder));
}

} // namespace oz
