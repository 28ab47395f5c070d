/*
 * Lays out the logo preview beside its texts and buttons, and shows the state it is given. The
 * constructor builds the widgets once and leaves both buttons without an action; render() attaches
 * the stored callbacks, so neither button works before the first call. The row keeps no copy of
 * the state, so the caller passes all of it each time.
 */
#include "screens/settings/logo_row.h"

#include "core/theme/theme_tokens.h"
#include "screens/settings/settings_button.h"
#include "screens/settings/settings_labels.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace oz::settings {

LogoRow::LogoRow(LogoPreview::FollowLogo follow, std::function<void()> pick, std::function<void()> remove, bool compact, ScreenTheme theme,
                 QWidget *parent)
    : QWidget(parent)
    , m_pick(std::move(pick))
    , m_onRemove(std::move(remove))
    , m_preview(new LogoPreview(std::move(follow), theme))
    , m_buttons(new QWidget)
    , m_upload(new Button(QStringLiteral("uploadLogoButton"), QStringLiteral("Upload logo"), AppIcon::Upload, {}, ButtonStyle::outline, theme))
    , m_remove(new Button(QStringLiteral("removeLogoButton"), QStringLiteral("Remove"), std::nullopt, {}, ButtonStyle::ghostDanger, theme))
{
    setObjectName(QStringLiteral("logoRow"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(compact ? space::k12 : space::k16);
    row->addWidget(m_preview, 0, Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(space::k4);
    texts->addWidget(leftLabel(QStringLiteral("logoTitle"), QStringLiteral("Company logo"), AppFonts::ui(13, 600), theme, colours::kInk));
    texts->addWidget(leftParagraph(QStringLiteral("logoNote"), QStringLiteral("Shown in the document header. PNG, JPG, GIF or WebP, up to 3 MB."),
                                   type::caption(), theme, colours::kInkMuted));
    // The buttons sit in a widget of their own, so one call hides them both for people who are not
    // administrators.
    auto *buttons = new QHBoxLayout(m_buttons);
    buttons->setContentsMargins(0, space::k4, 0, 0);
    buttons->setSpacing(space::k8);
    buttons->addWidget(m_upload);
    buttons->addWidget(m_remove);
    buttons->addStretch(1);
    texts->addWidget(m_buttons);
    texts->addStretch(1);
    row->addLayout(texts, 1);
}

void LogoRow::render(const LogoRowState &state)
{
    const bool busy = state.uploading || state.removing;
    const bool hasLogo = state.address.has_value();
    m_preview->display(busy, state.address);
    m_buttons->setVisible(state.isAdmin);
    // Uploading takes precedence over the other labels. During a removal the text stays "Replace"
    // as long as an address is given.
    m_upload->setLabel(state.uploading ? QStringLiteral("Uploading…") : hasLogo ? QStringLiteral("Replace") : QStringLiteral("Upload logo"));
    // The callbacks stay in the members and are copied to the buttons, so they can be put back
    // after a busy spell.
    m_upload->setAction(busy ? std::function<void()>() : m_pick);
    m_remove->setVisible(hasLogo);
    m_remove->setAction(busy ? std::function<void()>() : m_onRemove);
}

} // namespace oz::settings
