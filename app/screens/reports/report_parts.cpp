/*
 * Builds the small widgets of the reports from plain labels, counts and colours. Each function
 * returns a new widget without a parent, which the caller has to place in a layout or otherwise
 * own. The widgets are snapshots: counts are turned into text and bar lengths during the call, so
 * new figures need a new widget. The legend measures each count against the sum of the entries,
 * the bars against the largest one.
 */
#include "screens/reports/report_parts.h"

#include "components/plain_label.h"
#include "components/surface_card.h"
#include "components/tinted_tile.h"
#include "components/keep_toned.h"
#include "core/theme/app_fonts.h"
#include "core/theme/css_colour.h"
#include "core/theme/theme_tokens.h"
#include "screens/reports/meter_bar.h"
#include "screens/reports/report_figures.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <numeric>

namespace oz {

QWidget *reportSectionTitle(const QString &text, const ScreenTheme &theme)
{
    return plainLineLabel(QStringLiteral("sectionTitle"), text, AppFonts::ui(16, 700), theme, colours::kInk);
}

// Hands back two things: the panel, and through `column` the layout to fill. `column` is written
// without a check, so it must not be null. The panel owns the layout.
SurfaceCard *reportPanel(const QString &objectName, const ScreenTheme &theme, QVBoxLayout **column)
{
    auto *panel = new SurfaceCard(radius::k16, theme);
    panel->setObjectName(objectName);
    *column = new QVBoxLayout(panel);
    (*column)->setContentsMargins(space::k16, space::k16, space::k16, space::k16);
    (*column)->setSpacing(space::k12);
    return panel;
}

// Shares are cut, not rounded, so they need not add up to 100: counts of 1 and 2 show 33% and 66%.
QWidget *reportLegend(const std::vector<ReportCount> &entries, const ScreenTheme &theme)
{
    // The qint64 seed sets the type of the running sum; a plain 0 would make std::accumulate add
    // up in int.
    const qint64 total = std::accumulate(entries.begin(), entries.end(), qint64(0),
                                         [](qint64 sum, const ReportCount &entry) { return sum + entry.count; });
    auto *legend = new QWidget;
    legend->setObjectName(QStringLiteral("statusLegend"));
    auto *rows = new QVBoxLayout(legend);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(space::k8);
    for (const ReportCount &entry : entries) {
        auto *row = new QWidget;
        row->setObjectName(QStringLiteral("legendRow"));
        auto *line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(space::k10);
        auto *swatch = new TintedTile({.fill = entry.colour, .radius = 3}, theme);
        swatch->setFixedSize(12, 12);
        line->addWidget(swatch);
        line->addWidget(plainLineLabel(QStringLiteral("legendLabel"), entry.label, type::body(), theme, colours::kInkSoft), 1);
        line->addWidget(plainLineLabel(QStringLiteral("legendCount"), QString::number(entry.count), type::heading(), theme, colours::kInk));
        QLabel *share = plainLineLabel(QStringLiteral("legendShare"), shareText(entry.count, total), type::label(), theme, colours::kInkMuted);
        // Each row has its own layout, so a common minimum width and right alignment are what line
        // the shares and the counts up from row to row.
        share->setMinimumWidth(40);
        share->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        line->addWidget(share);
        rows->addWidget(row);
    }
    return legend;
}

// The longest bar is always full when there is anything to show: counts of 2, 5 and 4 fill 0.4,
// 1.0 and 0.8 of the width. An empty list gives a widget without blocks.
QWidget *reportCountBars(const std::vector<ReportCount> &entries, const ScreenTheme &theme)
{
    // Has to be known before the first bar is built, hence a pass of its own.
    qint64 largest = 0;
    for (const ReportCount &entry : entries)
        largest = std::max(largest, entry.count);
    auto *bars = new QWidget;
    bars->setObjectName(QStringLiteral("countBars"));
    auto *column = new QVBoxLayout(bars);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(space::k12);
    for (const ReportCount &entry : entries) {
        auto *block = new QVBoxLayout;
        block->setSpacing(space::k6);
        auto *line = new QHBoxLayout;
        line->addWidget(plainLineLabel(QStringLiteral("barLabel"), entry.label, type::body(), theme, colours::kInkSoft), 1);
        line->addWidget(plainLineLabel(QStringLiteral("barCount"), QString::number(entry.count), type::heading(), theme, colours::kInk));
        block->addLayout(line);
        // The check avoids dividing by zero when every count is 0, and the casts avoid integer
        // division, which would turn 2 / 5 into 0.
        block->addWidget(new MeterBar(largest == 0 ? 0.0 : double(entry.count) / double(largest), entry.colour, 8, theme));
        column->addLayout(block);
    }
    return bars;
}

QWidget *reportBadge(const QString &objectName, const QString &text, QColor tint, QRgb ink, const ScreenTheme &theme)
{
    auto *badge = new QLabel(text);
    badge->setObjectName(objectName);
    // By default a QLabel guesses the format, and text that looks like markup would be rendered as
    // rich text.
    badge->setTextFormat(Qt::PlainText);
    badge->setAlignment(Qt::AlignCenter);
    badge->setFont(type::badge());
    // Everything is captured by value, the theme included, so the function does not depend on the
    // caller's arguments if it runs again after this call has returned.
    keepStyleSheet(badge, [tint, ink, theme] {
        return QStringLiteral("QLabel { background: %1; color: %2; border-radius: 6px; padding: 3px 8px; }")
            .arg(cssColour(theme.tone(tint)), cssColour(theme(ink)));
    });
    return badge;
}

// The vertical margins are part of the note, so a card needs no padding of its own around it. The
// icon keeps its size in the middle while the texts take the full width.
QWidget *reportEmptyNote(const QString &objectName, const char *icon, const QString &title, const QString &text, const ScreenTheme &theme)
{
    auto *note = new QWidget;
    note->setObjectName(objectName);
    auto *column = new QVBoxLayout(note);
    column->setContentsMargins(0, space::k20, 0, space::k20);
    column->setSpacing(space::k8);
    auto *mark = new TintedTile({.fill = colours::kSurfaceMuted, .radius = -1, .icon = icon, .iconColour = colours::kInkFaint, .iconSide = 28},
                                theme);
    mark->setFixedSize(56, 56);
    column->addWidget(mark, 0, Qt::AlignHCenter);
    column->addWidget(plainLabel(QStringLiteral("emptyTitle"), title, type::heading(), theme, colours::kInk));
    QLabel *line = plainLabel(QStringLiteral("emptyText"), text, type::caption(), theme, colours::kInkMuted);
    // Lets a long explanation run over several lines in a narrow card instead of widening it.
    line->setWordWrap(true);
    column->addWidget(line);
    return note;
}

} // namespace oz
