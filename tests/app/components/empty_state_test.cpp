/*
 * Builds empty-state widgets and checks where their colours come from and how they lay out. The
 * first test passes a theme and an accent through testStyle(), whose entries are plain functions,
 * and compares the results with the pixel painted at the tile's corner and the colour written into
 * the labels' style sheets. The second asks dashEmptyState() for notes, measures the tile's place
 * at several heights, then checks the height a long message needs. Both reach the tile through
 * tileOf(), which finds it by ruling out labels.
 */
#include "components/empty_state.h"

#include "components/dashboard/dash_empty_state.h"
#include "components/dashboard/dash_icons.h"
#include "core/theme/css_colour.h"

#include <QImage>
#include <QLabel>

#include <gtest/gtest.h>

namespace oz::test {
namespace {

// The three values differ, so a check can tell the tile's token, the ink's token and the toned
// colour apart.
constexpr QRgb kTileToken = 0xFF334155;
constexpr QRgb kInkToken = 0xFF0F172A;
constexpr QRgb kToned = 0xFFE2E8F0;

// A look whose colours say where they came from: the accent when given, else its tokens
// through the theme.
QColor testTile(const EmptyStateStyle::State &state)
{
    // value_or() evaluates its argument first, so the theme is called even when an accent is there
    // to win.
    return state.accent.value_or(state.theme(kTileToken));
}

QColor testNoFrame(const EmptyStateStyle::State &)
{
    // A default QColor is invalid, so the style names no frame colour at all.
    return {};
}

QColor testInk(const EmptyStateStyle::State &state)
{
    return state.theme(kInkToken);
}

QFont testFont()
{
    return QFont();
}

const EmptyStateStyle &testStyle()
{
    // Built once and shared by reference, so it outlives the widgets made from it. The zero radius
    // keeps the tile's corner square, which leaves pixel (2, 2) inside the fill for tileCorner().
    static const EmptyStateStyle style{
        .margins = QMargins(),
        .tileSide = 40,
        .tileRadius = 0,
        .iconSide = 8,
        .titleGap = 10,
        .messageGap = 4,
        .messageWidth = 300,
        .tileFill = &testTile,
        .tileFrame = &testNoFrame,
        .iconInk = &testInk,
        .titleFont = &testFont,
        .titleInk = &testInk,
        .messageFont = &testFont,
        .messageInk = &testInk,
    };
    return style;
}

// A theme that tones every token to one colour, as no real look does, so that a colour read
// through it cannot be mistaken for the token itself.
ScreenTheme oneColourTheme()
{
    return {.isDark = [] { return true; }, .tone = [](const QColor &) { return QColor::fromRgba(kToned); }};
}

QWidget *tileOf(const EmptyState &empty)
{
    // Looks through all descendants and takes the first that is not a label. Another plain widget
    // ahead of the tile would be returned in its place.
    for (QWidget *child : empty.findChildren<QWidget *>())
        if (!qobject_cast<QLabel *>(child))
            return child;
    return nullptr;
}

// The colour at the tile's corner, inside its fill and away from its icon.
QColor tileCorner(EmptyState &empty)
{
    QWidget *tile = tileOf(empty);
    // grab() paints the tile even though the first test does not show the widget. Without a tile
    // the result is an invalid colour, which fails the comparison instead of crashing.
    return tile ? QColor(tile->grab().toImage().pixel(2, 2)) : QColor();
}

TEST(EmptyState, TheStyleReadsItsColoursThroughTheThemeAndAccentItIsGiven)
{
    const KitIcon icon = LineDrawing{dashIcons::kInbox};
    struct Case {
        const char *what;
        EmptyStateStyle::State state;
        QColor tile;
        QColor ink;
    };
    const Case cases[] = {
        {"no theme: the tokens as they stand", {}, QColor::fromRgba(kTileToken), QColor::fromRgba(kInkToken)},
        {"a theme: the tokens through its tone", {.theme = oneColourTheme()}, QColor::fromRgba(kToned), QColor::fromRgba(kToned)},
        {"an accent: the tile in it, the ink still toned", {.theme = oneColourTheme(), .accent = QColor(Qt::red)}, QColor(Qt::red),
         QColor::fromRgba(kToned)},
    };
    for (const Case &c : cases) {
        EmptyState empty(icon, QStringLiteral("Queue is clear"), QStringLiteral("Nothing waits"), testStyle(), c.state);
        // No layout or window sizes this widget, so it gets its preferred size by hand before the
        // tile is grabbed.
        empty.resize(empty.sizeHint());
        EXPECT_EQ(tileCorner(empty), c.tile) << c.what;
        for (const char *name : {"emptyTitle", "emptyMessage"}) {
            const auto *label = empty.findChild<QLabel *>(QLatin1String(name));
            ASSERT_TRUE(label) << name;
            EXPECT_TRUE(label->styleSheet().contains(cssColour(c.ink))) << c.what << ", " << name << ": " << label->styleSheet().toStdString();
        }
        EXPECT_EQ(empty.title(), "Queue is clear");
        EXPECT_EQ(empty.message(), "Nothing waits");
    }
}

TEST(EmptyState, ADashboardNoteStandsInTheMiddleOfItsBlockAndShowsALongMessageWhole)
{
    EmptyState *note = dashEmptyState(QStringLiteral("Queue is clear"), QStringLiteral("Nothing waits"), dashIcons::kInbox);
    // The note is made without a parent, so the test owns it and deletes it at the end.
    std::unique_ptr<EmptyState> owner(note);
    EXPECT_EQ(note->minimumSizeHint().height(), 130) << "the tile, the title and two lines of message, with a little room";
    for (const int height : {130, 260, 400}) {
        note->resize(300, height);
        note->show();
        QWidget *tile = tileOf(*note);
        ASSERT_TRUE(tile);
        // At heights 130, 260 and 400 the tile, which heads the block, is expected at 5, 70 and
        // 140.
        EXPECT_NEAR(tile->y(), (height - 120) / 2.0, 0.5) << "in " << height << " points the block of 120 stands in the middle";
        EXPECT_NEAR(tile->geometry().center().x(), 150, 1) << "and across";
    }

    EmptyState *wordy = dashEmptyState(QStringLiteral("Nothing here"),
                                       QStringLiteral("Work that is assigned to you, handed back for a revision or waiting for "
                                                      "your approval shows up here as soon as it arrives"),
                                       dashIcons::kInbox);
    std::unique_ptr<EmptyState> wordyOwner(wordy);
    ASSERT_TRUE(wordy->hasHeightForWidth());
    EXPECT_GT(wordy->heightForWidth(200), 130) << "a message of more than two lines makes the note taller instead of being cut";
}

} // namespace
} // namespace oz::test
