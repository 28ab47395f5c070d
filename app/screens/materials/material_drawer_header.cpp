/*
 * Lays out the drawer's top bar in a single row and paints its ground and lower edge itself. Both
 * leaving buttons are built and wired to the same callback up front, and which one is visible is
 * settled anew at every show event, since a widget may be placed in its drawer after construction.
 * Later changes of text go through the two labels, so the row and its buttons stay as they are.
 */
#include "screens/materials/material_drawer_header.h"

#include "components/elided_label.h"
#include "components/keep_toned.h"
#include "components/plain_label.h"
#include "components/role_button.h"
#include "components/tinted_tile.h"
#include "core/theme/theme_tokens.h"
#include "screens/materials/mobile_drawer_scope.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace oz {
namespace {

ElidedLabel *line(const QString &name, const QString &text, const QFont &font, const ScreenTheme &theme, QRgb ink)
{
    auto *label = new ElidedLabel(text);
    label->setObjectName(name);
    label->setFont(font);
    // The callback holds its own copies of theme and ink, because the caller's references may be
    // gone when it runs again.
    keepToned(label, [label, theme, ink] { label->setStyleSheet(plainTextStyle(theme(ink))); });
    return label;
}

RoleButton *iconButton(const QString &name, KitIcon icon, const QString &tooltip, const ScreenTheme &theme)
{
    auto *button = new RoleButton(name, QString(), ButtonRole::ghost, theme);
    button->setButtonSize(ButtonSize::small);
    button->setKitIcon(icon);
    button->setToolTip(tooltip);
    button->setFixedSize(30, 30);
    return button;
}

} // namespace

// The parameter is moved into m_theme first, and the buttons and labels then read m_theme. The
// member must therefore stay declared before them.
MaterialDrawerHeader::MaterialDrawerHeader(Params params, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_theme(std::move(theme))
    , m_back(iconButton(QStringLiteral("drawerBack"), AppIcon::ArrowBack, QStringLiteral("Back"), m_theme))
    , m_close(iconButton(QStringLiteral("drawerClose"), FormIcon::Close, QStringLiteral("Close"), m_theme))
    , m_title(line(QStringLiteral("drawerTitle"), params.title, AppFonts::ui(14, 700), m_theme, colours::kInk))
    , m_subtitle(line(QStringLiteral("drawerSubtitle"), params.subtitle, type::caption(), m_theme, colours::kInkMuted))
{
    setObjectName(QStringLiteral("drawerHeader"));
    setFixedHeight(kHeight);
    for (RoleButton *button : {m_back, m_close})
        connect(button, &QAbstractButton::clicked, this, [onClose = params.onClose] {
            if (onClose)
                onClose();
        });
    auto *tile = new TintedTile({.fill = colours::kSurfaceMuted, .radius = radius::k8, .icon = params.icon, .iconColour = colours::kInkMuted, .iconSide = 16},
                                m_theme);
    tile->setFixedSize(30, 30);
    auto *titles = new QVBoxLayout;
    titles->setSpacing(0);
    titles->addStretch(1);
    titles->addWidget(m_title);
    titles->addWidget(m_subtitle);
    titles->addStretch(1);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(space::k16, 0, space::k12, 0);
    row->setSpacing(space::k10);
    row->addWidget(m_back);
    row->addWidget(tile);
    row->addLayout(titles, 1);
    for (QWidget *action : params.actions)
        row->addWidget(action);
    row->addWidget(m_close);
    // Both buttons sit in the row; Back stays hidden until showEvent has found out where the bar
    // lies.
    m_back->hide();
}

void MaterialDrawerHeader::setTitles(const QString &title, const QString &subtitle)
{
    m_title->setText(title);
    m_subtitle->setText(subtitle);
}

void MaterialDrawerHeader::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Exactly one of the two buttons is left visible, so the bar offers a single way out in either
    // place.
    const bool phone = isInMobileDrawer(this);
    m_back->setVisible(phone);
    m_close->setVisible(!phone);
}

void MaterialDrawerHeader::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_theme(colours::kSurface));
    // The edge takes the last pixel row: at a height of 56 that is y = 55.
    painter.fillRect(QRect(0, height() - 1, width(), 1), m_theme(colours::kBorder));
}

} // namespace oz
