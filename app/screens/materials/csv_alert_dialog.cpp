/*
 * Fills a CsvDialogCard with a centred badge, a title, a wrapped message and one button, with
 * wording and colours taken from the caller's Look. The button emits done(), so a card shown
 * through CsvDialogCard::open() answers true for it and false when it is dismissed with Escape.
 */
#include "screens/materials/csv_alert_dialog.h"

#include "components/plain_label.h"
#include "components/role_button.h"
#include "components/tinted_tile.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"

#include <QLabel>
#include <QVBoxLayout>

namespace oz {

// The theme is moved into the base class first, so everything built here must use m_theme and not
// the emptied parameter.
CsvAlertDialog::CsvAlertDialog(Look look, ScreenTheme theme, QWidget *parent)
    : CsvDialogCard(QStringLiteral("csvAlertDialog"), kWidth, std::move(theme), parent)
    , m_button(new RoleButton(QStringLiteral("alertButton"), look.buttonLabel, ButtonRole::primary, m_theme))
{
    m_button->setButtonSize(ButtonSize::medium);
    m_button->setFullWidth(true);
    connect(m_button, &QAbstractButton::clicked, this, [this] { emit done(); });

    auto *badge = new TintedTile({.fill = look.tint, .radius = -1, .icon = look.icon, .iconColour = look.accent, .iconSide = 28}, m_theme);
    badge->setFixedSize(56, 56);
    QLabel *title = plainLabel(QStringLiteral("title"), look.title, AppFonts::ui(16, 700), m_theme, colours::kInk);
    QLabel *message = plainLabel(QStringLiteral("message"), look.message, type::bodySmall(), m_theme, colours::kInkMuted);
    // The message can be of any length; wrapping makes it grow downwards inside the fixed maximum
    // width.
    message->setWordWrap(true);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(space::k24, space::k24, space::k24, space::k20);
    column->setSpacing(space::k8);
    column->addWidget(badge, 0, Qt::AlignHCenter);
    column->addSpacing(space::k8);
    column->addWidget(title);
    column->addWidget(message);
    column->addSpacing(space::k16);
    column->addWidget(m_button);
}

} // namespace oz
