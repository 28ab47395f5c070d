/*
 * Checks the words a user types before a restore, a clearing of contacts or an erase goes ahead,
 * and the line that names what is affected. How strict the match is differs by action, which the
 * tables below pin row by row.
 */
#include "accounting/src/domain/typed_confirmation.h"

#include "printers.h"

#include <gtest/gtest.h>

namespace oz::accounting {
namespace {

struct TypedCase {
    const char *typed;
    bool confirms;
};

TEST(TypedConfirmation, RestoreTakesAnyCaseAndDeleteOnlyCapitalsBothWithSpacesAround)
{
    // Spaces and tabs around the word are dropped, but a space inside it is not: "RE STORE" fails.
    for (const TypedCase &each : {TypedCase{"RESTORE", true}, TypedCase{" restore\t", true}, TypedCase{"ReStOrE", true},
                                  TypedCase{"RESTORES", false}, TypedCase{"RE STORE", false}, TypedCase{"", false}}) {
        SCOPED_TRACE(each.typed);
        EXPECT_EQ(confirmsRestore(QString::fromUtf8(each.typed)), each.confirms);
    }
    // Here the case counts as well, so "delete" is refused while "  DELETE " passes.
    for (const TypedCase &each : {TypedCase{"DELETE", true}, TypedCase{"  DELETE ", true}, TypedCase{"delete", false},
                                  TypedCase{"Delete", false}, TypedCase{"DELETE.", false}}) {
        SCOPED_TRACE(each.typed);
        EXPECT_EQ(confirmsContactClear(QString::fromUtf8(each.typed)), each.confirms);
    }
}

TEST(TypedConfirmation, AnEraseComparesNamesWithTheirSpacingAndCaseEvenedOut)
{
    // Each run of spaces, tabs and newlines becomes one space, the ends are trimmed and capitals
    // are lowered.
    EXPECT_EQ(normalConfirmation(QStringLiteral("  Acme \t Print\n Works ")), "acme print works");
    struct EraseCase {
        const char *companyName;
        const char *typed;
        bool confirms;
    };
    // Spacing is evened out, not removed, so "acmeprint" does not match. The word ERASE works only
    // for a company without a name, and typing nothing confirms nothing even then.
    for (const EraseCase &each : {EraseCase{"Acme  Print", "acme print", true}, EraseCase{"Acme  Print", " ACME   PRINT ", true},
                                  EraseCase{"Acme  Print", "acmeprint", false}, EraseCase{"Acme  Print", "ERASE", false},
                                  EraseCase{"", " erase ", true}, EraseCase{"", "ErAsE", true}, EraseCase{"", "", false}}) {
        SCOPED_TRACE(std::string(each.companyName) + " / " + each.typed);
        EXPECT_EQ(confirmsErase(QString::fromUtf8(each.typed), QString::fromUtf8(each.companyName)), each.confirms);
    }
    EXPECT_EQ(eraseConfirmationWord(QString()), "ERASE");
    // The prompt shows the name as stored, with both spaces; only the comparison evens them out.
    EXPECT_EQ(eraseConfirmationWord(QStringLiteral("Acme  Print")), "Acme  Print");
}

TEST(TypedConfirmation, TheNamesLineShowsFourAndCountsTheRest)
{
    EXPECT_EQ(namesLine({}), "");
    EXPECT_EQ(namesLine({"A"}), "A");
    EXPECT_EQ(namesLine({"A", "B", "C", "D"}), "A, B, C, D");
    // Up to four names are listed in full. The fifth is not shown but counted, giving "and 1
    // more".
    EXPECT_EQ(namesLine({"A", "B", "C", "D", "E"}), "A, B, C, D and 1 more");
    EXPECT_EQ(namesLine({"A", "B", "C", "D", "E", "F"}), "A, B, C, D and 2 more");
}

} // namespace
} // namespace oz::accounting
