/*
 * Centres an icon tile, a title, a wrapped text and one button, for a place that has a message to
 * show instead of content. The boxed look is smaller and paints its own bordered ground; the other
 * paints nothing, so what lies behind shows through.
 */
#include "screens/materials/materials_message.h"

#include "components/plain_label.h"
#include "components/tinted_tile.h"
#include "core/theme/theme_tokens.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace oz {

MaterialsMessage::MaterialsMessage(const QString &objectName, const Look &look, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_theme(theme)
    , m_boxed(look.boxed)
    , m_button(new RoleButton(QStringLiteral("messageButton"), look.buttonLabel, look.buttonRole, theme))
{
    setObjectName(objectName);
    auto *tile = new TintedTile({.fill = colours::kSurfaceMuted, .radius = radius::k14, .icon = look.icon, .iconColour = colours::kInkMuted, .iconSide = 26},
                                theme);
    tile->setFixedSize(m_boxed ? 44 : 56, m_boxed ? 44 : 56);
    QLabel *title = plainLabel(QStringLiteral("title"), look.title, AppFonts::ui(m_boxed ? 14 : 16, 700), theme, colours::kInk);
    QLabel *text = plainLabel(QStringLiteral("text"), look.text, type::bodySmall(), theme, colours::kInkMuted);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_button->setButtonSize(ButtonSize::small);
    if (look.buttonIcon)
        m_button->setKitIcon(look.buttonIcon);
    // The action is copied into the lambda, since look is the caller's and may be gone by the time
    // of a click.
    connect(m_button, &QAbstractButton::clicked, this, [onButton = look.onButton] {
        if (onButton)
            onButton();
    });
    auto *column = new QVBoxLayout(this);
    const int margin = m_boxed ? space::k20 : space::k24;
    column->setContentsMargins(margin, margin, margin, margin);
    column->setSpacing(space::k8);
    // This stretch and the one at the end share the spare height, which keeps the column in the
    // middle.
    column->addStretch(1);
    column->addWidget(tile, 0, Qt::AlignHCenter);
    column->addSpacing(space::k4);
    column->addWidget(title, 0, Qt::AlignHCenter);
    column->addWidget(text); // the full width, so that a long line wraps centred
    column->addSpacing(space::k8);
    column->addWidget(m_button, 0, Qt::AlignHCenter);
    column->addStretch(1);
}

void MaterialsMessage::paintEvent(QPaintEvent *)
{
    if (!m_boxed)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(m_theme(colours::kBorder), 1));
    painter.setBrush(m_theme(colours::kPage));
    // The 1-wide pen is centred on its path, so half is taken off each side: at a width of 100 the
    // path runs from 0.5 to 99.5 and the line stays whole inside.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius::k12, radius::k12);
}

} // namespace oz
