// The profile section against a loopback server: its checks, what a save sends and what it
// changes, a refusal, and the save bar as the typed values come and go.
#include "screens/settings/profile_section.h"
#include "screens/settings/section_shell.h"
#include "screens/settings/settings_button.h"
#include "screens/settings/settings_field.h"
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/app/screens/settings/settings_section_fixture.h"
#include "tests/support/wait_for.h"

#include <QLineEdit>

#include <tuple>

namespace oz::test {
namespace {

using settings::ProfileSection;

// Drives a ProfileSection the way a user would: a test opens one from the user held in
// CurrentUser, retypes its two line edits, then calls save() or validate(). A reply has to be
// scripted with server().route before save() runs. The outcome arrives later through the fixture's
// oks and errors lists, so a test waits on those before it reads the fields, CurrentUser or the
// preferences. ProfileSnapshots takes the same section through both looks and both layouts.
class ProfileSectionTest : public SettingsSectionTest
{
protected:
    ProfileSection *open(bool compact = false)
    {
        // Dereferences CurrentUser::value(), so a user has to be signed in before this runs.
        return show(new ProfileSection(*CurrentUser::value(), actions(), compact, ScreenTheme::current()));
    }

    static QLineEdit *name(ProfileSection *section) { return section->nameField()->lineEdit(); }
    static QLineEdit *phone(ProfileSection *section) { return section->phoneField()->lineEdit(); }
};

TEST_F(ProfileSectionTest, StartsFromTheStoredUserWithoutASaveBar)
{
    ProfileSection *section = open();
    EXPECT_EQ(name(section)->text(), "Ann Smith");
    // The user holds the phone as a number, so the field starts with bare digits and no
    // separators.
    EXPECT_EQ(phone(section)->text(), "4401234567");
    EXPECT_FALSE(section->shell()->saveBarShown());
}

TEST_F(ProfileSectionTest, ABlankNameAndABadPhoneShowBothErrorsAndTypingClearsBoth)
{
    ProfileSection *section = open();
    // Three spaces trim to nothing, so the name counts as missing although the field is not empty.
    retype(name(section), QStringLiteral("   "));
    retype(phone(section), QStringLiteral("123"));
    section->save();
    EXPECT_EQ(section->nameField()->error(), "Name is required");
    EXPECT_EQ(section->phoneField()->error(), "Digits only, 4–15 long");
    // The round trip gives a request wrongly sent by save() the time to arrive. Without it the
    // empty list below could just mean that nothing had got there yet.
    ASSERT_TRUE(fixture.transport.roundTrip());
    EXPECT_TRUE(requestsTo(QStringLiteral("/users/me")).isEmpty());
    EXPECT_TRUE(section->shell()->saveBarShown()) << "the bar stays with the invalid values";

    // One key in the phone field has to clear the error under the name as well, not just its own.
    QTest::keyClicks(phone(section), QStringLiteral("4"));
    EXPECT_EQ(section->nameField()->error(), std::nullopt);
    EXPECT_EQ(section->phoneField()->error(), std::nullopt);
}

TEST_F(ProfileSectionTest, PhoneLengthsAtTheEdges)
{
    // The length is counted in digits and separators are skipped: "+1 (212) 555-0100" has 11
    // digits and passes, "123" is one short of 4, and sixteen digits are one over 15. An empty
    // phone passes because the phone is optional.
    const struct {
        const char *name;
        QString phone;
        bool valid;
    } cases[] = {{"three", "123", false}, {"sixteen", "1234567890123456", false}, {"empty", "", true}, {"separated", "+1 (212) 555-0100", true}};
    ProfileSection *section = open();
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        retype(phone(section), row.phone);
        // One section serves all rows, so a valid row also has to remove the error left by the row
        // before it: "empty" follows "sixteen".
        EXPECT_EQ(section->validate(), row.valid);
        EXPECT_EQ(section->phoneField()->error().has_value(), !row.valid);
    }
}

TEST_F(ProfileSectionTest, SavingSendsTheTrimmedNameAndThePhoneAsTyped)
{
    // The reply carries the phone as a plain number, unlike the typed text, so the checks below
    // can tell the server's value from the typed one. It names no organization.
    server().route("PUT", QStringLiteral("/users/me"),
                   ScriptedReply::json(200, R"({"user":{"id":"u1","name":"Ann Lee","phone":12125550100}})"));
    ProfileSection *section = open();
    retype(name(section), QStringLiteral("  Ann Lee "));
    // The leading space is missing from the expected body, while the plus sign, brackets and dash
    // stay in it: the ends are trimmed and the inside is sent untouched.
    retype(phone(section), QStringLiteral(" +1 (212) 555-0100"));
    ASSERT_TRUE(section->shell()->saveBarShown());
    section->save();
    ASSERT_TRUE(oz::test::waitUntil([&] { return oks.contains(QStringLiteral("Profile saved")); }, 5000));

    const QList<RecordedRequest> sent = requestsTo(QStringLiteral("/users/me"));
    // A fatal check, because sent[0] below would be out of range on an empty list.
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].method, "PUT");
    // Both sides are parsed first, so the spacing of the body does not matter.
    EXPECT_EQ(tk::Json::parse(sent[0].body.toStdString()), tk::Json::parse(R"({"name":"Ann Lee","phone":"+1 (212) 555-0100"})"));
    ASSERT_TRUE(CurrentUser::value());
    EXPECT_EQ(CurrentUser::value()->name, "Ann Lee");
    // This number is above 4294967295, so it would not survive being held in 32 bits.
    EXPECT_EQ(CurrentUser::value()->phone, 12125550100);
    EXPECT_EQ(CurrentUser::value()->id(), "u1");
    // The reply said nothing about the organization, so the saved user has to keep the one it had.
    EXPECT_EQ(CurrentUser::value()->organizationId(), "org1");
    EXPECT_EQ(fixture.transport.host.preferences().value("displayName", std::string()), "Ann Lee");
    EXPECT_EQ(name(section)->text(), "Ann Lee");
    // The field moves from the typed form to the stored digits. With the fields equal to the
    // stored user again, the save bar goes.
    EXPECT_EQ(phone(section)->text(), "12125550100");
    EXPECT_FALSE(section->shell()->saveBarShown());
    EXPECT_FALSE(section->saving());
    // Counts successful saves only: the refusal test expects 0 here.
    EXPECT_EQ(afterSaves, 1);
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(ProfileSectionTest, AReplyWithoutAPhoneLeavesTheUserWithoutOne)
{
    // The stored user starts with a phone, so the null has to remove it. Treating null as "not
    // mentioned" would leave the old number in place.
    server().route("PUT", QStringLiteral("/users/me"), ScriptedReply::json(200, R"({"user":{"name":"Ann Smith","phone":null}})"));
    ProfileSection *section = open();
    retype(phone(section), QString());
    section->save();
    ASSERT_TRUE(oz::test::waitUntil([&] { return oks.size() == 1; }, 5000));
    EXPECT_EQ(CurrentUser::value()->phone, std::nullopt);
    // A missing phone shows as an empty field, not as a zero.
    EXPECT_EQ(phone(section)->text(), QString());
    EXPECT_FALSE(section->shell()->saveBarShown());
}

TEST_F(ProfileSectionTest, ARefusalKeepsTheTypedValuesAndTheBar)
{
    server().route("PUT", QStringLiteral("/users/me"), ScriptedReply::json(409, R"({"message":"That phone belongs to another user"})"));
    ProfileSection *section = open();
    retype(name(section), QStringLiteral("Ann Lee"));
    section->save();
    ASSERT_TRUE(oz::test::waitUntil([&] { return !errors.isEmpty(); }, 5000));
    // Compares the whole list: the refusal is reported once, in the words of the reply's
    // "message".
    EXPECT_EQ(errors, QStringList{"That phone belongs to another user"});
    EXPECT_EQ(name(section)->text(), "Ann Lee");
    EXPECT_TRUE(section->shell()->saveBarShown());
    EXPECT_FALSE(section->saving());
    // The user and the stored display name change only after the server accepts, so a refusal
    // leaves nothing to roll back.
    EXPECT_EQ(CurrentUser::value()->name, "Ann Smith");
    EXPECT_EQ(afterSaves, 0);
    EXPECT_FALSE(fixture.transport.host.preferences().contains("displayName"));
}

TEST_F(ProfileSectionTest, TheStoredNameTypedBackRemovesTheBarAndDiscardRestores)
{
    ProfileSection *section = open();
    retype(name(section), QStringLiteral("Someone"));
    EXPECT_TRUE(section->dirty());
    // The trailing space is trimmed before the comparison, so "Ann Smith " equals the stored "Ann
    // Smith" and the section is clean again.
    retype(name(section), QStringLiteral("Ann Smith "));
    EXPECT_FALSE(section->dirty());
    EXPECT_FALSE(section->shell()->saveBarShown());

    // Both fields are changed, so one press of discard has to bring back both.
    retype(name(section), QStringLiteral("Someone"));
    retype(phone(section), QStringLiteral("999999"));
    ASSERT_TRUE(section->shell()->saveBarShown());
    section->shell()->saveBar()->discardButton()->button()->click();
    EXPECT_EQ(name(section)->text(), "Ann Smith");
    EXPECT_EQ(phone(section)->text(), "4401234567");
    EXPECT_FALSE(section->shell()->saveBarShown());
}

class ProfileSnapshots : public ProfileSectionTest, public testing::WithParamInterface<bool>
{
protected:
    // Set up before the test body runs, so the theme that open() reads is already the one for this
    // parameter: true is dark, false is light.
    PlatformLookScope look{GetParam()};
};

TEST_P(ProfileSnapshots, WithErrorsAndItsSaveBar)
{
    // 1280 is above 700 and gives the desktop form; 390 is below it and gives the compact one.
    for (const auto &[width, height, form] : {std::tuple{1280, 720, "desktop"}, std::tuple{390, 844, "compact"}}) {
        resize(width, height);
        ProfileSection *section = open(width <= 700);
        retype(name(section), QString());
        retype(phone(section), QStringLiteral("12"));
        // An empty name and a two-digit phone fail both checks, so the picture shows both errors
        // and no reply needs scripting.
        section->save();
        auto *holder = section->findChild<QWidget *>(QStringLiteral("saveBarHolder"));
        // The holder grows to its full height over time. A picture taken earlier would catch it at
        // some height in between.
        ASSERT_TRUE(oz::test::waitUntil([&] { return holder->height() == settings::SectionShell::kSaveBarHeight; }, 2000))
            << "the save bar's motion ends";
        EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("settings/profile_errors_%1_%2").arg(form, GetParam() ? "dark" : "light")).isEmpty());
        // Removes this section before the next size builds its own with the other compact value.
        fixture.navigator->pop();
    }
}

// Names the runs by look instead of by index, so one of them ends in
// "WithErrorsAndItsSaveBar/dark".
INSTANTIATE_TEST_SUITE_P(Looks, ProfileSnapshots, testing::Bool(), [](const auto &info) { return info.param ? "dark" : "light"; });

} // namespace
} // namespace oz::test
