#include "screens/login_screen.h"

#include "screens/login/login_form_card.h"
#include "screens/login_background/login_background.h"
#include "screens/login_background/login_background_scene.h"

#include <QPainter>
#include <QVBoxLayout>

namespace oz {

LoginScreen::LoginScreen(ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_theme(std::move(theme))
    , m_background(new LoginBackground(m_theme, {}, this))
    , m_box(new QWidget(this))
    , m_form(new LoginFormCard(m_theme))
{
    setObjectName(QStringLiteral("loginScreen"));
    auto *centre = new QVBoxLayout(m_box);
    centre->setContentsMargins(0, 0, 0, 0);
    centre->addWidget(m_form, 0, Qt::AlignCenter);
}

QRect LoginScreen::formBox() const
{
    const bool wide = width() > LoginBackgroundScene::kNarrowMaxWidth;
    return {0, 0, wide ? width() / 2 : width(), height()};
}

void LoginScreen::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), m_theme.pick(0xFFF7F9FB, 0xFF0B1120));
}

void LoginScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_background->setGeometry(rect());
    m_box->setGeometry(formBox());
}

} // namespace oz
