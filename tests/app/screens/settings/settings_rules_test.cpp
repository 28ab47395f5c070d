// The settings page's small rules: initials, capitals, the failure text, the profile's checks
// and the order of the password checks.
#include "screens/settings/password_rules.h"
#include "screens/settings/profile_rules.h"
#include "screens/settings/settings_layout.h"
#include "screens/settings/settings_text.h"

#include <gtest/gtest.h>

namespace oz::settings {
namespace {

// Words are split at any run of blanks or tabs, so "ann \t  lee" still has two words and gives
// "AL". A third word adds nothing, and text without a word gives "?".
TEST(SettingsText, InitialsTakeTheFirstLettersOfTwoWords)
{
    const struct {
        const char *name;
        QString text;
        QString expected;
    } cases[] = {
        {"empty", "", "?"},
        {"blanks", "   \t ", "?"},
        {"one_word_padded", "  ada  ", "A"},
        {"two_words", "ada lovelace", "AL"},
        {"three_words", "Ada King Lovelace", "AK"},
        {"runs_of_spaces", "ann \t  lee", "AL"},
    };
    // EXPECT lets the loop go on after a failing row, and the trace puts the row's name in the
    // failure.
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(initials(row.text), row.expected);
    }
}

TEST(SettingsText, CapUpperCasesOnlyTheFirstCharacter)
{
    EXPECT_EQ(cap(QString()), QString());
    EXPECT_EQ(cap(QStringLiteral("admin")), "Admin");
    // The rest of the text must stay as typed, so lower-casing the tail would fail here.
    EXPECT_EQ(cap(QStringLiteral("pRODUCTION lead")), "PRODUCTION lead");
}

TEST(SettingsText, OnlyTheFirstExceptionPrefixIsRemoved)
{
    EXPECT_EQ(withoutExceptionPrefix(QStringLiteral("Exception: Exception: x")), "Exception: x");
    EXPECT_EQ(withoutExceptionPrefix(QStringLiteral("Wrong password")), "Wrong password");
}

TEST(SettingsLayout, SevenHundredIsCompactAndSevenHundredOneIsNot)
{
    // The limit itself belongs to the compact side.
    EXPECT_TRUE(isCompactWidth(390));
    EXPECT_TRUE(isCompactWidth(700));
    EXPECT_FALSE(isCompactWidth(701));
}

TEST(ProfileRules, PhoneAndNameChecks)
{
    // Only digits are counted, from 4 to 15: "+1 (212) 555-0100" has 11. The last row expects both
    // errors at once, so a failing name must not stop the phone check.
    const struct {
        const char *name;
        QString fullName;
        QString phone;
        ProfileErrors expected;
    } cases[] = {
        {"separators_pass", "Ann", "+1 (212) 555-0100", {}},
        {"dots_pass", "Ann", "020.7946.0018", {}},
        {"empty_phone_passes", "Ann", "", {}},
        {"four_digits_pass", "Ann", "1234", {}},
        {"fifteen_digits_pass", "Ann", "123456789012345", {}},
        {"three_digits", "Ann", "123", {.phone = kPhoneInvalid}},
        {"sixteen_digits", "Ann", "1234567890123456", {.phone = kPhoneInvalid}},
        {"letters", "Ann", "555-CALL", {.phone = kPhoneInvalid}},
        {"blank_name_and_bad_phone", "   ", "12", {.name = kNameRequired, .phone = kPhoneInvalid}},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(validateProfile(row.fullName, row.phone), row.expected);
    }
}

TEST(ProfileRules, DirtyComparesTrimmedValuesWithTheStoredOnes)
{
    EXPECT_FALSE(profileDirty(QStringLiteral("Ann"), 4401234567, QStringLiteral(" Ann "), QStringLiteral("4401234567 ")));
    EXPECT_TRUE(profileDirty(QStringLiteral("Ann"), 4401234567, QStringLiteral("Anna"), QStringLiteral("4401234567")));
    // With no stored phone, any typed digit is a change, while an empty field equals the missing
    // number.
    EXPECT_TRUE(profileDirty(QStringLiteral("Ann"), std::nullopt, QStringLiteral("Ann"), QStringLiteral("1")));
    EXPECT_FALSE(profileDirty(QStringLiteral("Ann"), std::nullopt, QStringLiteral("Ann"), QString()));
}

TEST(PasswordRules, TheFirstFailingRuleIsTheMessage)
{
    // Rows that break several rules fix the order: an empty new password is also too short, yet
    // the answer is about unfilled fields. An empty confirmation counts as a mismatch, not as an
    // unfilled field. Passwords aren't trimmed: " newpass " passes with 9 characters, where the 7
    // left after trimming would be too few.
    const struct {
        const char *name;
        QString current, next, confirmation;
        std::optional<QString> expected;
    } cases[] = {
        {"empty_current", "", "newpass12", "newpass12", "Fill in all fields."},
        {"empty_new", "oldpass12", "", "", "Fill in all fields."},
        {"seven_characters", "oldpass12", "short77", "short77", "New password must be at least 8 characters."},
        {"eight_characters", "oldpass12", "exactly8", "exactly8", std::nullopt},
        {"different_confirmation", "oldpass12", "newpass12", "newpass13", "New passwords don’t match."},
        {"empty_confirmation", "oldpass12", "newpass12", "", "New passwords don’t match."},
        {"same_as_current", "samepass1", "samepass1", "samepass1", "New password must be different from the current one."},
        {"untrimmed", "oldpass12", " newpass ", " newpass ", std::nullopt},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(passwordProblem(row.current, row.next, row.confirmation), row.expected);
    }
}

} // namespace
} // namespace oz::settings
