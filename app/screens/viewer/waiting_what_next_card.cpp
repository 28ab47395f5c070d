/*
 * Builds a card that tells a waiting user what comes next: a heading with an info tile, a divider,
 * and one row for each entry of a fixed table. The constructor makes the heading, then walks the
 * table and has the row builder turn each entry into a widget. It is all laid out once, with no
 * state kept and nothing reacting to input later, so a change of wording is a change of the table
 * alone.
 */
#include "screens/viewer/waiting_what_next_card.h"

#include "components/plain_label.h"
#include "core/theme/theme_tokens.h"
#include "screens/viewer/waiting_badge.h"
#include "screens/viewer/waiting_card.h"
#include "screens/viewer/waiting_icons.h"

#include <toolkit/layout/layout.h>

#include <QLabel>
#include <QVBoxLayout>

namespace oz {
namespace {

struct NextItemContent {
    const char *icon;
    const char *title;
    const char *text;
};

// Rows appear in this order, and the constructor loops up to std::size, so an entry added here
// shows without any other change. nextItem reads the strings as UTF-8.
constexpr NextItemContent kNextItems[] = {
    {waitingIcons::kBell, "You'll be notified",
     "As soon as an admin assigns your role, you'll be able to access your full workspace automatically."},
    {waitingIcons::kLockOpen, "No action required",
     "You don't need to do anything. Just check back here or tap Refresh to see if your role has been set."},
    {waitingIcons::kSupportAgent, "Questions?", "Contact your organisation admin directly if you believe there's been a delay."},
};

// One row: the icon in a small grey tile beside the title over the text.
QWidget *nextItem(const NextItemContent &content, const ScreenTheme &theme)
{
    auto *row = new QWidget;
    row->setObjectName(QStringLiteral("waitingNextItem"));
    auto *tile = new WaitingBadge(QStringLiteral("waitingNextItemIcon"),
                                  {.shape = WaitingBadge::Shape::tile, .side = 32, .fill = colours::kSurfaceMuted,
                                   .ink = colours::kInkMuted, .letterSize = 16},
                                  theme);
    tile->setDrawing(content.icon);
    QLabel *title = plainLabel(QStringLiteral("waitingNextItemTitle"), QString::fromUtf8(content.title), AppFonts::ui(12.5, 700),
                               theme, colours::kInk);
    title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Starts empty: the words go in through setSpacedText below, together with their 1.5 spacing.
    QLabel *text = plainParagraph(QStringLiteral("waitingNextItemText"), QString(), AppFonts::ui(12, 400), theme, colours::kInkMuted);
    setSpacedText(text, QString::fromUtf8(content.text), 1.5);
    using namespace tk::layout;
    // The stretch under the tile keeps it at the top of the row when the text wraps onto several
    // lines. Spacing is 0 so that the Space items alone decide the gaps.
    Row{noMargin, Spacing{0}, Column{noMargin, tile, stretch}, Space{space::k12},
        Column{noMargin, Spacing{0}, title, Space{space::k2}, text}}
        .attachTo(row);
    return row;
}

} // namespace

WaitingWhatNextCard::WaitingWhatNextCard(ScreenTheme theme, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("whatNextCard"));
    auto *info = new WaitingBadge(QStringLiteral("whatNextIcon"),
                                  {.shape = WaitingBadge::Shape::tile, .side = 30, .fill = colours::kPrimaryTint,
                                   .ink = colours::kPrimary, .letterSize = 17},
                                  theme);
    info->setDrawing(waitingIcons::kInfo);
    QLabel *heading = plainLabel(QStringLiteral("whatNextHeading"), QStringLiteral("What happens next?"), AppFonts::ui(14, 700), theme,
                                 colours::kInk);
    auto *card = new WaitingCard(QStringLiteral("whatNextGround"), WaitingCard::Ground::card, theme);
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(card->marginsFor());
    column->setSpacing(0);
    using namespace tk::layout;
    column->addLayout(Row{noMargin, Spacing{0}, info, Space{space::k10}, heading, stretch}.build());
    column->addSpacing(space::k14);
    column->addWidget(waitingDivider(theme));
    column->addSpacing(space::k14);
    for (std::size_t i = 0; i < std::size(kNextItems); ++i) {
        // Gaps go between rows only: three entries get two gaps, and the first row keeps just the
        // space already added under the divider.
        if (i > 0)
            column->addSpacing(space::k12);
        column->addWidget(nextItem(kNextItems[i], theme));
    }
    Column{noMargin, card}.attachTo(this);
}

} // namespace oz
