/*
 * Checks how the text typed into the sign-in form is cleaned up and which message, if any, stops
 * it from being sent. The form values go through fromForm first and the result goes to the
 * validation, so the rules see the cleaned email and name. Three groups cover this: the clean-up,
 * the email pattern by itself, and the order and choice of messages.
 */
#include "notifiers/login_credentials.h"

#include <gtest/gtest.h>

namespace oz {
namespace {

TEST(LoginCredentials, EmailIsTrimmedAndLowerCasedPasswordUntouched)
{
    // The spaces inside the password's quotes must survive, since they can be part of the
    // password. The name loses its outer spaces but keeps its capital, unlike the email.
    EXPECT_EQ(LoginCredentials::fromForm(QStringLiteral(" User@Example.COM "), QStringLiteral("  s3cret "),
                                         QStringLiteral("  Alice  ")),
              (LoginCredentials{QStringLiteral("user@example.com"), QStringLiteral("  s3cret "), QStringLiteral("Alice")}));
}

struct EmailCase {
    const char *name;
    const char *email;
    bool valid;
};

// Makes failure messages name the row; the default would print the struct's raw bytes.
void PrintTo(const EmailCase &row, std::ostream *out)
{
    *out << row.name;
}

class EmailPattern : public testing::TestWithParam<EmailCase> {};

TEST_P(EmailPattern, AcceptsOrRefuses)
{
    EXPECT_EQ(isValidEmail(QString::fromLatin1(GetParam().email)), GetParam().valid);
}

// Neighbouring rows mark the edges of the pattern. A last label of one letter is refused and one
// of two letters is accepted, and longer ones such as "studio" pass too. Before the @, dots,
// hyphens and underscores are allowed, but a plus sign is not.
INSTANTIATE_TEST_SUITE_P(
    LoginCredentials, EmailPattern,
    testing::Values(EmailCase{"plain", "user@example.com", true}, EmailCase{"dotted_local", "first.last@example.com", true},
                    EmailCase{"hyphenated_domain_label", "ops@print-shop.co", true},
                    EmailCase{"hyphen_and_underscore_local", "a-b_c@example.org", true},
                    EmailCase{"subdomains", "x@mail.eu.example.net", true},
                    EmailCase{"two_letter_tld", "x@example.sa", true},
                    EmailCase{"five_letter_tld", "x@studio.works", true},
                    EmailCase{"studio_tld", "ana@brand.studio", true}, EmailCase{"agency_tld", "ops@north.agency", true},
                    EmailCase{"one_letter_tld", "x@example.c", false}, EmailCase{"no_at", "user.example.com", false},
                    EmailCase{"no_domain_dot", "user@localhost", false}, EmailCase{"empty", "", false},
                    EmailCase{"space_inside", "us er@example.com", false},
                    EmailCase{"plus_in_local", "user+tag@example.com", false},
                    EmailCase{"two_ats", "a@b@example.com", false}),
    [](const auto &info) { return std::string(info.param.name); });

// One attempt to send the form. An empty error means that the input passes; otherwise the exact
// text is compared.
struct ValidationCase {
    const char *name;
    bool registering;
    const char *email;
    const char *password;
    const char *confirmation;
    const char *displayName;
    std::optional<QString> error;
};

void PrintTo(const ValidationCase &row, std::ostream *out)
{
    *out << row.name;
}

class LoginValidation : public testing::TestWithParam<ValidationCase> {};

TEST_P(LoginValidation, StopsWithTheRightToast)
{
    const ValidationCase &row = GetParam();
    const auto credentials = LoginCredentials::fromForm(QString::fromLatin1(row.email), QString::fromLatin1(row.password),
                                                        QString::fromLatin1(row.displayName));
    EXPECT_EQ(loginValidationError(row.registering, credentials, QString::fromLatin1(row.confirmation)), row.error);
}

const QString kNameError = QStringLiteral("Please enter a display name of at least 4 characters");
const QString kPasswordError = QStringLiteral("Passwords do not match");
const QString kEmailError = QStringLiteral("Enter a valid email address and password");

// Signing in looks at the email and password alone, so a short name and a different confirmation
// do no harm there. When registering, the passwords come before the email: "bad" with two empty
// passwords reports the passwords. That row also shows that an empty password is refused even
// though it equals its confirmation.
INSTANTIATE_TEST_SUITE_P(
    LoginCredentials, LoginValidation,
    testing::Values(
        ValidationCase{"sign_in_ok", false, " User@Example.COM ", "pw", "", "", std::nullopt},
        ValidationCase{"sign_in_bad_email", false, "user@example", "pw", "", "", kEmailError},
        ValidationCase{"sign_in_empty_password", false, "user@example.com", "", "", "", kEmailError},
        ValidationCase{"sign_in_ignores_name_and_confirmation", false, "user@example.com", "pw", "other", "ab",
                       std::nullopt},
        ValidationCase{"register_three_letter_name", true, "user@example.com", "pw", "pw", "Ann", kNameError},
        ValidationCase{"register_name_counted_after_trim", true, "user@example.com", "pw", "pw", "  Ann  ", kNameError},
        ValidationCase{"register_five_letter_name_between_spaces", true, "user@example.com", "pw", "pw", "  Alice ",
                       std::nullopt},
        ValidationCase{"register_empty_password_reports_mismatch", true, "bad", "", "", "Alice", kPasswordError},
        ValidationCase{"register_mismatch", true, "user@example.com", "pw", "pw2", "Alice", kPasswordError},
        ValidationCase{"register_bad_email_after_good_passwords", true, "user@", "pw", "pw", "Alice", kEmailError}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace oz
