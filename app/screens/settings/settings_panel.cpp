/*
 * Lays out a dialog card as one column (header, optional body, footer) and paints its rounded
 * surface behind the child widgets. The close action can be reached from the header's button and
 * from Escape, and the button's visibility governs both, so hiding it blocks the keyboard too.
 * Painting finds the footer by its place as the column's last item, so nothing may be added after
 * it.
 */
#include "screens/settings/settings_panel.h"

#include "components/desktop_width_hint.h"
#include "components/role_button.h"
#include "components/tinted_tile.h"
#include "core/theme/theme_tokens.h"
#include "screens/settings/settings_labels.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace oz::settings {
namespace {

constexpr int kPanelTileSide = 36;

} // namespace

Panel::Panel(Params params, ScreenTheme theme, QWidget *parent) : QWidget(parent), m_width(params.width), m_onClose(params.onClose), m_theme(std::move(theme))
{
    setObjectName(QStringLiteral("settingsPanel"));
    setAccessibleName(params.title);
    setMaximumWidth(m_width);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *header = new QHBoxLayout;
    header->setContentsMargins(space::k20, space::k20, space::k16, space::k12);
    header->setSpacing(space::k12);
    // The mask works on the alpha byte: an opaque 0xFF2563EB becomes 0x1A2563EB, about 10 % of the
    // same colour. It expects an opaque accent, since an alpha of 0x80 would come out as 0.
    auto *tile = new TintedTile({.fill = params.accent & 0x1AFFFFFFu, .radius = radius::k10, .icon = params.icon,
                                 .iconColour = params.accent, .iconSide = 20},
                                m_theme);
    tile->setFixedSize(kPanelTileSide, kPanelTileSide);
    header->addWidget(tile, 0, Qt::AlignTop);
    auto *titles = new QVBoxLayout;
    titles->setSpacing(space::k2);
    titles->addWidget(leftParagraph(QStringLiteral("panelTitle"), params.title, AppFonts::ui(16, 700), m_theme, colours::kInk));
    if (!params.subtitle.isEmpty())
        titles->addWidget(leftParagraph(QStringLiteral("panelSubtitle"), params.subtitle, type::bodySmall(), m_theme, colours::kInkMuted));
    header->addLayout(titles, 1);
    if (params.onClose) {
        auto *close = new RoleButton(QStringLiteral("panelClose"), {}, ButtonRole::ghost, m_theme);
        close->setButtonSize(ButtonSize::small);
        close->setKitIcon(FormIcon::Close);
        close->setRound(true);
        close->setAccessibleName(QStringLiteral("Close"));
        close->setToolTip(QStringLiteral("Close"));
        connect(close, &QAbstractButton::clicked, this, [onClose = params.onClose] { onClose(); });
        header->addWidget(close, 0, Qt::AlignTop);
        m_close = close;
    }
    column->addLayout(header);
    if (params.body) {
        auto *body = new QVBoxLayout;
        body->setContentsMargins(space::k20, space::k4, space::k20, space::k16);
        body->addWidget(params.body);
        // The body widget gets the panel as its parent only here, when its layout joins the
        // column; from then on the panel deletes it. The actions follow the same way with the
        // footer.
        column->addLayout(body);
    }
    auto *footer = new QHBoxLayout;
    footer->setContentsMargins(space::k20, space::k12, space::k20, space::k16);
    footer->setSpacing(space::k8);
    footer->addStretch();
    for (QWidget *action : params.actions)
        footer->addWidget(action);
    column->addLayout(footer);
}

// Does nothing on a panel built without a close action, which has no button.
void Panel::setClosable(bool closable)
{
    if (m_close)
        m_close->setVisible(closable);
}

QSize Panel::sizeHint() const
{
    return sizeHintAtWidth(*this, m_width);
}

void Panel::keyPressEvent(QKeyEvent *event)
{
    // A key not used here goes to the base class, which ignores it so that a parent may take it.
    if (event->key() == Qt::Key_Escape && m_onClose && (!m_close || m_close->isVisible())) {
        m_onClose();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Panel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(m_theme(colours::kBorder), 1));
    painter.setBrush(m_theme(colours::kSurface));
    // A one-pixel pen is centred on its path, so the half-pixel inset keeps the stroke on whole
    // pixels: at width 400 the path runs from 0.5 to 399.5.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius::k16, radius::k16);
    // The footer's rule.
    const QLayoutItem *footer = layout()->itemAt(layout()->count() - 1);
    // Starting at 1 and two pixels short, the line leaves the side borders unpainted over.
    painter.fillRect(QRect(1, footer->geometry().top(), width() - 2, 1), m_theme(colours::kBorder));
}

} // namespace oz::settings
