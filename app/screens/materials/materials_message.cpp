#include "screens/materials/materials_message.h"

#include "components/plain_label.h"
#include "components/tinted_tile.h"
#include "core/theme/theme_tokens.h"

#include <QLabel>
#include <QVBoxLayout>

namespace oz {

MaterialsMessage::MaterialsMessage(const QString &objectName, const Look &look, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_button(new RoleButton(QStringLiteral("messageButton"), look.buttonLabel, look.buttonRole, theme))
{
    setObjectName(objectName);
    auto *tile = new TintedTile({.fill = colours::kSurfaceMuted, .radius = radius::k14, .icon = look.icon, .iconColour = colours::kInkMuted, .iconSide = 26},
                                theme);
    tile->setFixedSize(56, 56);
    QLabel *title = plainLabel(QStringLiteral("title"), look.title, AppFonts::ui(16, 700), theme, colours::kInk);
    QLabel *text = plainLabel(QStringLiteral("text"), look.text, type::bodySmall(), theme, colours::kInkMuted);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_button->setButtonSize(ButtonSize::small);
    if (look.buttonIcon)
        m_button->setKitIcon(look.buttonIcon);
    connect(m_button, &QAbstractButton::clicked, this, [onButton = look.onButton] {
        if (onButton)
            onButton();
    });
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(space::k24, space::k24, space::k24, space::k24);
    column->setSpacing(space::k8);
    column->addStretch(1);
    column->addWidget(tile, 0, Qt::AlignHCenter);
    column->addSpacing(space::k4);
    column->addWidget(title, 0, Qt::AlignHCenter);
    column->addWidget(text); // the full width, so that a long line wraps centred
    column->addSpacing(space::k8);
    column->addWidget(m_button, 0, Qt::AlignHCenter);
    column->addStretch(1);
}

} // namespace oz
