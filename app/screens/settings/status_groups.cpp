/*
 * Builds the two cards that stand in for an organization's details, each a column of widgets
 * wrapped in a Card. The loading card stacks painted rows that hold no data, and the error card
 * passes its button the caller's retry action. Neither card follows the load itself, so the caller
 * has to swap them as the state changes.
 */
#include "screens/settings/status_groups.h"

#include "components/plain_label.h"
#include "core/theme/theme_tokens.h"
#include "screens/settings/settings_button.h"
#include "screens/settings/settings_card.h"
#include "screens/settings/settings_icons.h"
#include "screens/settings/settings_notes.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

namespace oz::settings {
namespace {

// The bars painted at 16 to 26 and 34 to 44 leave 14 below them; a change here or there shifts
// that balance.
constexpr int kPlaceholderRowHeight = 58;

// Two grey bars: a label and its value on their way.
class PlaceholderRow final : public QWidget
{
public:
    // The last row leaves out its dividing line, which would otherwise double the card's lower
    // edge.
    PlaceholderRow(bool last, ScreenTheme theme) : m_last(last), m_theme(std::move(theme))
    {
        setObjectName(QStringLiteral("placeholderRow"));
        setFixedHeight(kPlaceholderRowHeight);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_theme(colours::kSurfaceMuted));
        painter.drawRoundedRect(QRectF(space::k16, 16, 120, 10), radius::k4, radius::k4);
        // The inset is taken off half the width, so the bar ends at the row's middle: in a row 400
        // wide it stops at 200. The floor of 0 keeps a very narrow row from asking for a negative
        // width.
        painter.drawRoundedRect(QRectF(space::k16, 34, std::max(0, width() / 2 - space::k16), 10), radius::k4, radius::k4);
        if (!m_last)
            painter.fillRect(QRect(space::k16, height() - 1, width() - space::k16, 1), m_theme(colours::kBorder));
    }

private:
    bool m_last;
    ScreenTheme m_theme;
};

} // namespace

QWidget *loadingGroup(const ScreenTheme &theme, int rows)
{
    auto *inner = new QWidget;
    auto *column = new QVBoxLayout(inner);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // With three rows the indexes run from 0 to 2 and only 2 counts as last. A count of 0 gives a
    // card without rows.
    for (int row = 0; row < rows; ++row)
        column->addWidget(new PlaceholderRow(row == rows - 1, theme));
    auto *card = new Card(inner, theme);
    card->setObjectName(QStringLiteral("loadingGroup"));
    return card;
}

QWidget *errorGroup(std::function<void()> retry, const ScreenTheme &theme)
{
    auto *inner = new QWidget;
    auto *column = new QVBoxLayout(inner);
    column->setContentsMargins(space::k24, space::k24, space::k24, space::k24);
    column->setSpacing(space::k12);
    column->addWidget(lineIcon(icons::kError, 28, colours::kDanger, theme), 0, Qt::AlignHCenter);
    column->addWidget(plainLabel(QStringLiteral("errorGroupText"), QStringLiteral("Couldn’t load your organization."), type::body(),
                                 theme, colours::kInkSoft));
    // The callback is moved into the button, so retry is empty after this line and must not be
    // used again.
    column->addWidget(new Button(QStringLiteral("retryButton"), QStringLiteral("Retry"), FormIcon::Refresh, std::move(retry),
                                 ButtonStyle::outline, theme),
                      0, Qt::AlignHCenter);
    auto *card = new Card(inner, theme);
    card->setObjectName(QStringLiteral("errorGroup"));
    return card;
}

} // namespace oz::settings
