/*
 * Checks the person avatar and its hover card at two depths. The rules for initials, colour, role
 * label and card position are called as plain functions. The avatar itself is then driven in a
 * shown window by hand-made enter and leave events, while a fake clock decides when its timers run
 * out. The widget tests keep one order: place the avatar, send the event, pass the time, then look
 * the card up again, since it may have closed meanwhile.
 */
#include "accounting/src/ui/kit/ac_person_avatar.h"
#include "accounting/src/ui/kit/ac_person_card.h"
#include "accounting/src/ui/kit/ac_person_card_hover.h"
#include "accounting/src/ui/kit/ac_person_rules.h"
#include "tests/app/accounting/ui/shown_person_card.h"
#include "tests/support/wait_for.h"

#include <toolkit/async/fake_clock.h>
#include <toolkit/navigation/navigator.h>

#include <QHBoxLayout>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace oz::accounting {
namespace {

using Members = QHash<QString, Member>;

Member member(const QString &name, const QString &role, std::optional<QString> color = std::nullopt)
{
    return {.id = "m-" + name, .name = name, .role = role, .email = name.toLower().remove(' ') + "@acme.test", .color = std::move(color)};
}

using test::shownCard;

TEST(AcPersonRules, InitialsComeFromTheFirstAndLastWordsAsWholeLetters)
{
    // Runs of spaces and tabs count as one gap, middle words are skipped, and a name with no words
    // gives "?" instead of an empty string.
    const std::vector<std::pair<QString, QString>> cases{
        {"  ada   lovelace ", "AL"}, {"ada", "A"}, {"grace brewster hopper", "GH"}, {"", "?"}, {" \t ", "?"},
        {QString::fromUtf8("😀 Zed"), QString::fromUtf8("😀Z")}, {QString::fromUtf8("élodie durand"), QString::fromUtf8("ÉD")},
    };
    for (const auto &[name, initials] : cases)
        EXPECT_EQ(personInitials(name), initials) << name.toStdString();
}

TEST(AcPersonRules, AStoredSixDigitColourWinsElseTheNamePicksOneOfEight)
{
    const QColor nameColour = personColor("AB", std::nullopt);
    EXPECT_EQ(nameColour.rgba(), 0xFFC2410Cu); // 65 + 66 = 131, remainder 3
    // The leading # is optional, but exactly six hex digits must follow. "0x63eb" is six
    // characters long, so a length check alone would let it through, and C-style base 16 parsing
    // accepts the 0x prefix; the x has to be refused as a digit.
    const std::vector<std::pair<QString, QRgb>> cases{
        {"#2563eb", 0xFF2563EB}, {"2563eb", 0xFF2563EB}, {"#2563e", 0xFFC2410C}, {"#2563ebb", 0xFFC2410C},
        {"#zz63eb", 0xFFC2410C}, {"0x63eb", 0xFFC2410C},
    };
    for (const auto &[stored, expected] : cases)
        EXPECT_EQ(personColor("AB", member("AB", "admin", stored)).rgba(), expected) << stored.toStdString();
}

TEST(AcPersonRules, RolesAreShownWithOneCapital)
{
    // The first letter goes up and all others go down. A hyphen starts no new word, so
    // "production-HEAD" becomes "Production-head".
    const std::vector<std::pair<QString, QString>> cases{
        {"ADMIN", "Admin"}, {"aDmIn", "Admin"}, {"manager", "Manager"}, {"Viewer", "Viewer"}, {"", ""}, {"production-HEAD", "Production-head"},
    };
    for (const auto &[role, label] : cases)
        EXPECT_EQ(personRoleLabel(role), label) << role.toStdString();
}

TEST(AcPersonRules, ACardOpensRightWithRoomAndLeftNearTheRightEdge)
{
    const QSize card(260, 66);
    // With 1280 - 100 = 1180 of room the card opens to the right: x is 100 - 8 = 92 and y is 50 +
    // 24 + 6 = 80.
    EXPECT_EQ(acPersonCardOrigin(QRect(100, 50, 24, 24), 1280, card), QPoint(92, 80));
    // 320 of room is not more than 320: to the left, its right edge 8 past the avatar's.
    EXPECT_EQ(acPersonCardOrigin(QRect(960, 50, 24, 24), 1280, card), QPoint(960 + 24 + 8 - 260, 80));
}

TEST(AcPersonRules, AnEmojiNameDrawsWholeGlyphs)
{
    // Half a surrogate pair draws as the replacement glyph; the whole pair draws the emoji.
    const QString initials = personInitials(QString::fromUtf8("😀 Zed"));
    // QString counts UTF-16 units: the emoji takes two and the Z one.
    EXPECT_EQ(initials.size(), 3);
    EXPECT_TRUE(initials.at(0).isHighSurrogate());
    EXPECT_TRUE(initials.at(1).isLowSurrogate());
}

// Avatars on an active window, pointer moves driven by hand, timers on a fake clock.
class AcPersonAvatarTest : public testing::Test
{
protected:
    AcPersonAvatarTest()
    {
        navigator.resize(1280, 720);
        navigator.push(page, QStringLiteral("page"));
        auto *column = new QVBoxLayout(page);
        column->setContentsMargins(0, 40, 0, 0);
        row = new QHBoxLayout;
        row->setContentsMargins(100, 0, 0, 0);
        column->addLayout(row);
        column->addStretch();
        navigator.show();
        navigator.activateWindow();
        // EXPECT and not ASSERT, because a fatal assertion returns from its function and cannot be
        // used in a constructor.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&navigator));
    }
    // Members are destroyed after this body, so pending work still finds the window and the clock
    // alive.
    ~AcPersonAvatarTest() override { oz::test::runUntilIdle(); }

    // The stretch behind the avatar keeps it at the row's left margin, and running until idle
    // settles the layout before a test reads positions.
    AcPersonAvatar *place(const QString &name)
    {
        auto *avatar = new AcPersonAvatar(name);
        row->addWidget(avatar);
        row->addStretch();
        oz::test::runUntilIdle();
        return avatar;
    }

    static void enter(QWidget *widget)
    {
        QEnterEvent event(QPointF(4, 4), widget->mapTo(widget->window(), QPointF(4, 4)), widget->mapToGlobal(QPointF(4, 4)));
        QCoreApplication::sendEvent(widget, &event);
    }
    static void leave(QWidget *widget)
    {
        QEvent event(QEvent::Leave);
        QCoreApplication::sendEvent(widget, &event);
    }
    // Draining the loop after the clock has moved lets the effects of the elapsed time finish
    // before the next check.
    void pass(std::chrono::milliseconds time)
    {
        clock.advance(time);
        oz::test::runUntilIdle();
    }

    // Declared before the navigator, so it is built earlier and destroyed later than the widgets
    // that run on it.
    tk::FakeClock clock{QDateTime(QDate(2025, 6, 18), QTime(9, 0))};
    tk::NavigatorKey key;
    tk::Navigator navigator{key, [](const QString &, const std::any &) -> QWidget * { return nullptr; }};
    QWidget *page = new QWidget;
    QHBoxLayout *row = nullptr;
};

TEST_F(AcPersonAvatarTest, AQuickPassOpensNoCardAndAPauseOfAQuarterSecondDoes)
{
    AcPersonAvatar *avatar = place("  Ada Lovelace ");
    EXPECT_EQ(avatar->name(), "Ada Lovelace");
    EXPECT_EQ(avatar->accessibleName(), "Ada Lovelace");
    enter(avatar);
    pass(std::chrono::milliseconds(200));
    leave(avatar);
    // 200 + 300 ms is well past the 250 ms delay, so a card would show here if leaving had not
    // cancelled the opening.
    pass(std::chrono::milliseconds(300));
    EXPECT_FALSE(shownCard(navigator));

    enter(avatar);
    pass(std::chrono::milliseconds(249));
    EXPECT_FALSE(shownCard(navigator));
    pass(std::chrono::milliseconds(1));
    ASSERT_TRUE(shownCard(navigator));
    EXPECT_EQ(shownCard(navigator)->detailText(), "Loading…");
    // cardRect() is in the card widget's own coordinates and need not start at its corner, so its
    // corner is mapped into the window before comparing.
    const QRect frame(shownCard(navigator)->mapTo(&navigator, shownCard(navigator)->cardRect().topLeft()), shownCard(navigator)->cardRect().size());
    const QPoint corner = avatar->mapTo(&navigator, QPoint(0, avatar->height()));
    EXPECT_EQ(frame.topLeft(), corner + QPoint(-8, 6));

    // Onto the card within 120 ms: it stays; off it, it closes 120 ms later.
    leave(avatar);
    pass(std::chrono::milliseconds(100));
    enter(shownCard(navigator));
    pass(std::chrono::milliseconds(200));
    ASSERT_TRUE(shownCard(navigator));
    leave(shownCard(navigator));
    pass(std::chrono::milliseconds(119));
    EXPECT_TRUE(shownCard(navigator));
    pass(std::chrono::milliseconds(1));
    EXPECT_FALSE(shownCard(navigator));
}

TEST_F(AcPersonAvatarTest, TheOpenCardChangesInPlaceAsTheMembersLoad)
{
    AcPersonAvatar *ada = place("Ada Lovelace");
    enter(ada);
    pass(AcPersonCardHover::kOpenDelay);
    ASSERT_TRUE(shownCard(navigator));
    // The pointer is kept to prove that later member updates reach this same card and do not open
    // a new one.
    AcPersonCard *card = shownCard(navigator);
    // A failed load reads the same as one still running.
    ada->setMembers(tk::AsyncValue<Members>::error(std::make_exception_ptr(std::runtime_error("offline"))));
    EXPECT_EQ(card->detailText(), "Loading…");
    ada->setMembers(tk::AsyncValue<Members>::data({{"Ada Lovelace", member("Ada Lovelace", "ADMIN", "#2563eb")}}));
    EXPECT_EQ(shownCard(navigator), card);
    EXPECT_EQ(card->detailText(), "adalovelace@acme.test");
    EXPECT_EQ(card->roleText(), "Admin");
    // The list has loaded but has no entry under Ada's name, which is what tells a departed member
    // from a pending load; the role shown before must go too.
    ada->setMembers(tk::AsyncValue<Members>::data({{"Grace Hopper", member("Grace Hopper", "viewer")}}));
    EXPECT_EQ(card->detailText(), "No longer in this organization");
    EXPECT_EQ(card->roleText(), "");
}

TEST_F(AcPersonAvatarTest, NearTheRightEdgeTheCardOpensToTheLeftAndABlankNameNeverOpensOne)
{
    // The avatar starts at x = 980, leaving 300 of room, under the 320 the card needs to open to
    // the right.
    row->setContentsMargins(1280 - 300, 0, 0, 0);
    AcPersonAvatar *avatar = place("Zed");
    enter(avatar);
    pass(AcPersonCardHover::kOpenDelay);
    ASSERT_TRUE(shownCard(navigator));
    const QRect frame(shownCard(navigator)->mapTo(&navigator, shownCard(navigator)->cardRect().topLeft()), shownCard(navigator)->cardRect().size());
    // QRect::right() is left + width - 1, hence the added 1.
    EXPECT_EQ(frame.right() + 1, avatar->mapTo(&navigator, QPoint(avatar->width(), 0)).x() + 8);

    // Hiding the page closes the card at once, with no time passed on the clock.
    page->hide();
    EXPECT_FALSE(shownCard(navigator));
    page->show();

    AcPersonAvatar *blank = place("   ");
    EXPECT_EQ(blank->name(), "");
    enter(blank);
    pass(std::chrono::seconds(1));
    EXPECT_FALSE(shownCard(navigator));
}

} // namespace
} // namespace oz::accounting
