/*
 * Builds the kit's grouped lists, info rows, detail header and segmented control from fixed sample
 * data and reads back their colours, values and side effects. gallerySections and galleryInfo feed
 * both the tests of single views and the gallery page drawn for snapshots, so adding or reordering
 * a sample row also moves the row positions and counts the tests assert. The clipboard, the
 * haptics record and the toast manager are shared by the whole process, so the tests reset them
 * just before the action they measure.
 */
#include "components/haptics.h"
#include "components/phone_kit/mobile_detail_header.h"
#include "components/phone_kit/mobile_info_row_view.h"
#include "components/phone_kit/mobile_info_section.h"
#include "components/phone_kit/mobile_list_row.h"
#include "components/phone_kit/mobile_list_sections.h"
#include "components/phone_kit/mobile_segmented.h"
#include "components/phone_kit/mobile_tab_page.h"
#include "components/phone_kit/mobile_tokens.h"
#include "components/plain_label.h"
#include "components/toast/toast_manager.h"
#include "core/theme/app_fonts.h"
#include "tests/app/components/phone_kit/phone_looks.h"
#include "tests/app/screens/testing/screen_flow_fixture.h"
#include "tests/support/snapshot.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace oz::test {
namespace {

// The pointer is captured by value, so the counter has to outlive every row built from the result.
// With null, as in the gallery, a tap does nothing. The tests read the rows by position: 0 and 1
// are ordinary, 2 is the destructive one.
std::vector<MobileListSection> gallerySections(int *taps = nullptr)
{
    const auto tap = [taps] {
        if (taps)
            ++*taps;
    };
    // The destructive item carries a green tint, which lets a test tell that red overrides the
    // item's own colour rather than filling in for a missing one.
    return {{QStringLiteral("Operations"),
             {{.icon = AppIcon::Printer, .tint = QColor(0xFF2563EB), .label = QStringLiteral("Printers"), .onTap = tap},
              {.icon = AppIcon::Inventory, .tint = QColor(0xFFF59E0B), .label = QStringLiteral("Materials"), .onTap = tap}}},
            {std::nullopt,
             {{.icon = AppIcon::SignOut, .tint = QColor(0xFF10B981), .label = QStringLiteral("Sign Out"), .onTap = tap,
               .destructive = true, .chevron = false}}}};
}

// Each row is a different case for copying: a copyable value, a copyable row with no value, and a
// value without the copyable flag. The copy test indexes them in this order.
MobileInfoSection galleryInfo()
{
    return {QStringLiteral("Contact"),
            QStringLiteral("Tap a value to copy it."),
            {{.icon = AppIcon::Envelope, .label = QStringLiteral("Email"), .value = QStringLiteral("ada@print.example"), .copyable = true},
             {.icon = AppIcon::Phone, .label = QStringLiteral("Phone"), .copyable = true},
             {.icon = AppIcon::Calendar, .iconColor = QColor(0xFF8B5CF6), .label = QStringLiteral("Joined"),
              .value = QStringLiteral("12 Mar 2024")}}};
}

// Every view of the kit on one tab page, as the pictures show them.
QWidget *gallery()
{
    // The column is installed on the body, so the views added to it become the body's children.
    // The body itself has no parent until it is handed to the tab page at the end.
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 24);
    column->setSpacing(16);
    auto *avatar = new QLabel(QStringLiteral("AL"));
    avatar->setFixedSize(64, 64);
    avatar->setAlignment(Qt::AlignCenter);
    // The radius is half the fixed side of 64, which rounds the square into a circle; change both
    // together.
    avatar->setStyleSheet(QStringLiteral("background:#DBEAFE;color:#2563EB;border-radius:32px;font-weight:700;"));
    QLabel *badge = plainLabel(QStringLiteral("roleBadge"), QStringLiteral("Admin"), AppFonts::ui(13, 600), ScreenTheme::current(),
                               MobileTokens::accent);
    column->addWidget(new MobileDetailHeader(avatar, QStringLiteral("Ada Lovelace"), {badge},
                                             QStringLiteral("Print studio lead since 2024, looks after the large-format printers."),
                                             ScreenTheme::current()));
    // The first argument is a key, not a position. Key 1 belongs to Board, so the second segment
    // is drawn as selected.
    auto *segmented = new MobileSegmented<int>(1, {{0, QStringLiteral("List")}, {1, QStringLiteral("Board")}}, [](const int &) {});
    column->addWidget(segmented, 0, Qt::AlignHCenter);
    column->addWidget(mobileInfoSection(galleryInfo(), ScreenTheme::current()));
    column->addWidget(mobileListSections(gallerySections(), ScreenTheme::current()));
    return new MobileTabPage(QStringLiteral("Kit"), {}, body);
}

TEST(MobileListSectionTest, ADestructiveItemIsRedWhateverItsColour)
{
    // A failed ASSERT returns from this lambda only, not from the enclosing test body.
    forEachPhoneLook([](PhoneLook look, const QString &name) {
        int taps = 0;
        std::unique_ptr<QWidget> sections(mobileListSections(gallerySections(&taps), ScreenTheme::current()));
        const QList<MobileListRow *> rows = sections->findChildren<MobileListRow *>();
        ASSERT_EQ(rows.size(), 3);
        const QColor red = ScreenTheme::current()(MobileTokens::red);
        EXPECT_EQ(rows[2]->iconColour(), red);
        EXPECT_EQ(rows[2]->titleColour(), red);
        // The expected icon colour is the tint after the theme's tone(), not the raw tint, so the
        // check follows the theme in use.
        EXPECT_EQ(rows[0]->iconColour(), ScreenTheme::current().tone(QColor(0xFF2563EB)));
        EXPECT_EQ(rows[0]->titleColour(), ScreenTheme::current()(MobileTokens::ink));
        EXPECT_EQ(rows[0]->showsChevron(), look == PhoneLook::apple) << "chevrons are the Apple look's";
        EXPECT_FALSE(rows[2]->showsChevron());
        // Both ordinary rows share one counter, so exactly 1 shows that a single click ran a
        // single callback.
        rows[1]->click();
        EXPECT_EQ(taps, 1);

        std::unique_ptr<QWidget> page(gallery());
        page->resize(390, 844);
        page->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
        EXPECT_FALSE(snapshot(page.get(), QStringLiteral("phone_kit/gallery_") + name).isEmpty());
    });
}

class MobileInfoRowTest : public testing::Test
{
protected:
    MobileInfoRowTest()
    {
        fixture.window.resize(390, 844);
        // showRows needs a current page to parent its section to, so a route is pushed before any
        // test body runs.
        fixture.navigator->pushNamed(QStringLiteral("/login"));
    }

    // The section's rows, shown in the fixture's window so that toasts have somewhere to go.
    QList<MobileInfoRowView *> showRows()
    {
        // Adopted by the current page, the section is deleted along with it. setParent() hides a
        // widget, hence the show() that follows. The rows are searched in the new section and not
        // in the page, so sections added by earlier calls cannot add to the count.
        QWidget *section = mobileInfoSection(galleryInfo(), ScreenTheme::current());
        section->setParent(fixture.navigator->currentPage());
        section->show();
        return section->findChildren<MobileInfoRowView *>();
    }

    ScreenFlowFixture fixture;
};

TEST_F(MobileInfoRowTest, ACopyableValueGoesToTheClipboardWithAClickAndAToast)
{
    forEachPhoneLook(
        [this](PhoneLook, const QString &) {
            const QList<MobileInfoRowView *> rows = showRows();
            ASSERT_EQ(rows.size(), 3);
            // A known marker text, so that the later comparison can only succeed if the click
            // itself wrote the clipboard.
            QGuiApplication::clipboard()->setText(QStringLiteral("before"));
            Haptics::clearRecord();
            ToastManager::instance().dismiss();

            MobileInfoRowView *email = rows[0];
            EXPECT_TRUE(email->copies());
            email->click();
            EXPECT_EQ(QGuiApplication::clipboard()->text(), "ada@print.example");
            EXPECT_EQ(Haptics::recorded(), std::vector<HapticKind>{HapticKind::selectionClick});
            ASSERT_TRUE(ToastManager::instance().current());
            EXPECT_EQ(ToastManager::instance().current()->message, "Copied");
            EXPECT_EQ(ToastManager::instance().current()->subtitle, "ada@print.example");
            // The toast has to go before the next two rows are clicked, because their checks
            // expect no current toast at all.
            ToastManager::instance().dismiss();

            MobileInfoRowView *phone = rows[1];
            EXPECT_EQ(phone->shownValue(), "Not provided");
            EXPECT_EQ(phone->valueColour(), ScreenTheme::current()(MobileTokens::missing));
            EXPECT_FALSE(phone->copies()) << "no value, no copy icon";
            // The first row left its address on the clipboard, so the marker is put back before
            // checking that this click writes nothing.
            QGuiApplication::clipboard()->setText(QStringLiteral("before"));
            Haptics::clearRecord();
            phone->click();
            EXPECT_EQ(QGuiApplication::clipboard()->text(), "before") << "a row without a value copies nothing";
            EXPECT_TRUE(Haptics::recorded().empty());
            EXPECT_FALSE(ToastManager::instance().current());

            EXPECT_FALSE(rows[2]->copies()) << "a value that is not copyable";
            rows[2]->click();
            EXPECT_FALSE(ToastManager::instance().current());
        },
        false);
}

// Missing parts are null, not empty widgets. The second header passes both parts, which shows that
// the accessors do not simply return null in every case.
TEST(MobileDetailHeaderTest, WithoutBadgesOrSubtitleOnlyTheLeadingViewAndTitleShow)
{
    MobileDetailHeader bare(new QLabel(QStringLiteral("AL")), QStringLiteral("Ada"), {}, std::nullopt, ScreenTheme());
    EXPECT_EQ(bare.badgeRow(), nullptr);
    EXPECT_EQ(bare.subtitle(), nullptr);
    MobileDetailHeader full(new QLabel(QStringLiteral("AL")), QStringLiteral("Ada"), {new QLabel(QStringLiteral("Admin"))},
                            QStringLiteral("Lead"), ScreenTheme());
    EXPECT_NE(full.badgeRow(), nullptr);
    EXPECT_NE(full.subtitle(), nullptr);
}

// A pick as seen from inside the callback. The number of haptics is stored at that moment because
// a count read after the click could not tell which of the two came first.
struct Picked {
    int value;
    std::size_t hapticsBefore;
};

TEST(MobileSegmentedTest, TheAppleLookClicksBeforeReportingAndTheMaterialLookNever)
{
    forEachPhoneLook(
        [](PhoneLook look, const QString &) {
            std::vector<Picked> picked;
            MobileSegmented<int> control(7, {{1, QStringLiteral("List")}, {2, QStringLiteral("Board")}}, [&picked](const int &value) {
                picked.push_back({value, Haptics::recorded().size()});
            });
            // The control is never shown, so it is given a size by hand before segmentRect()
            // supplies the point to click.
            control.resize(200, SegmentedControl::kHeight);
            Haptics::clearRecord();
            EXPECT_EQ(control.selected(), std::nullopt) << "a value that is none of the keys selects nothing";
            // segmentRect() and selected() count positions from 0, while the callback and
            // setValue() use keys. Position 1 holds key 2, so this click reports 2, and
            // setValue(1) further down selects position 0.
            QTest::mouseClick(&control, Qt::LeftButton, {}, control.segmentRect(1).center());
            ASSERT_EQ(picked.size(), 1u);
            EXPECT_EQ(picked[0].value, 2) << "the picked segment's value";
            if (look == PhoneLook::apple) {
                EXPECT_EQ(picked[0].hapticsBefore, 1u) << "the click comes before the report";
            } else {
                EXPECT_EQ(picked[0].hapticsBefore, 0u);
                EXPECT_TRUE(Haptics::recorded().empty());
            }
            EXPECT_EQ(control.selected(), std::nullopt) << "it shows its value until the owner sets another";
            control.setValue(2);
            EXPECT_EQ(control.selected(), std::optional<int>(1));
            control.setValue(1);
            EXPECT_EQ(control.selected(), std::optional<int>(0));
        },
        false);
}

} // namespace
} // namespace oz::test
