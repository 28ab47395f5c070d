#include "components/screen_placeholder.h"

#include "components/logo.h"
#include "components/plain_label.h"
#include "components/role_button.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace oz {

ScreenPlaceholder::ScreenPlaceholder(QString title, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_title(std::move(title))
    , m_theme(std::move(theme))
{
    setObjectName(QStringLiteral("screenPlaceholder"));
    auto *column = new QVBoxLayout(this);
    column->setSpacing(0);
    column->addStretch();
    column->addWidget(new Logo(40), 0, Qt::AlignHCenter);
    column->addSpacing(20);
    column->addWidget(plainLabel(QStringLiteral("title"), m_title, type::title(), m_theme, colours::kInk));
    column->addSpacing(8);
    column->addWidget(plainLabel(QStringLiteral("note"), kNote, type::body(), m_theme, colours::kInkMuted));
    column->addStretch();
}

void ScreenPlaceholder::offerSignOut(std::function<void()> signOut)
{
    auto *button = new RoleButton(QStringLiteral("signOutButton"), QStringLiteral("Sign Out"), ButtonRole::outlined, m_theme);
    connect(button, &QAbstractButton::clicked, this, [signOut = std::move(signOut)] { signOut(); });
    auto *column = static_cast<QVBoxLayout *>(layout());
    // Below the note, above the closing stretch.
    column->insertSpacing(column->count() - 1, space::k24);
    column->insertWidget(column->count() - 1, button, 0, Qt::AlignHCenter);
}

void ScreenPlaceholder::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), m_theme(colours::kPage));
}

} // namespace oz
