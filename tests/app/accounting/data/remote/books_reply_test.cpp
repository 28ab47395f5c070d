// A books reply read as the server means it, from bodies of every shape: the regression inputs of
// the books reply fuzz target are rows of this table.
#include "accounting/src/data/remote/books_reply.h"

#include "accounting/src/data/remote/accounting_exception.h"
#include "accounting/src/data/row_decoding.h"
#include "accounting/src/data/schema/journal_line.h"
#include "core/wire/decode_error.h"

#include <gtest/gtest.h>

namespace oz::accounting {
namespace {

struct ReplyCase {
    const char *name;
    QByteArray body;
    const char *outcome; // the result as JSON text, or the failure's message
    ChangeSet touched;
};

// How reading `body` ends: the result written out, or the AccountingException's message.
QString outcomeOf(const QByteArray &body, ChangeSet &touched)
{
    try {
        const BooksReply reply = BooksReply::read(200, body, false);
        touched = reply.touched;
        return QString::fromStdString(reply.result.toJson().dump());
    } catch (const AccountingException &error) {
        return error.message();
    }
}

class BooksReplyBodies : public testing::TestWithParam<ReplyCase> {};

TEST_P(BooksReplyBodies, ReadAsResultOrFailWithTheUsersSentence)
{
    ChangeSet touched;
    EXPECT_EQ(outcomeOf(GetParam().body, touched), QString::fromLatin1(GetParam().outcome));
    EXPECT_EQ(touched, GetParam().touched);
}

const char *const kFailed = "The server couldn't complete this (error 200).";

INSTANTIATE_TEST_SUITE_P(
    Table, BooksReplyBodies,
    testing::Values(
        ReplyCase{"plain_result", R"({"result":{"id":"d1"},"touched":["contacts"]})", R"({"id":"d1"})", {"contacts"}},
        ReplyCase{"no_result", R"({})", "null", {}},
        ReplyCase{"touched_not_a_list", R"({"result":1,"touched":"contacts"})", "1", {}},
        ReplyCase{"touched_with_a_number", R"({"result":1,"touched":["contacts",3,null]})", "1", {"contacts"}},
        ReplyCase{"touched_an_object", R"({"result":1,"touched":{"contacts":true}})", "1", {}},
        ReplyCase{"list_body", R"([1,2])", kFailed, {}},
        ReplyCase{"text_body", "Bad gateway", kFailed, {}},
        ReplyCase{"fuzz_empty_body", "", kFailed, {}},
        ReplyCase{"fuzz_number_out_of_range", R"({"result":1e400})", kFailed, {}},
        ReplyCase{"fuzz_nested_past_the_limit", "{\"result\":" + QByteArray(100000, '[') + QByteArray(100000, ']') + "}", kFailed, {}},
        ReplyCase{"fuzz_invalid_utf8", "{\"result\":\"\xff\"}", kFailed, {}},
        ReplyCase{"fuzz_server_message_of_a_number", R"([{"message":5}])", kFailed, {}}),
    [](const auto &info) { return std::string(info.param.name); });

// Only the server's own refusal leaves the books as they were; the rest may have been carried out.
TEST(BooksReplyFailures, SayWhetherTheBooksMayHaveChanged)
{
    const struct {
        const char *name;
        int status;
        QByteArray body;
        AccountingOutcome books;
    } cases[] = {
        {"refused_with_a_message", 403, R"({"message":"Only owners can erase the books."})", AccountingOutcome::unchanged},
        {"refused_without_a_message", 403, "", AccountingOutcome::unchanged},
        {"server_error_with_its_sentence", 500, R"({"message":"Erase failed."})", AccountingOutcome::unchanged},
        {"bare_server_error", 500, "Internal Server Error", AccountingOutcome::unknown},
        {"bare_server_error_of_json", 500, "{}", AccountingOutcome::unknown},
        {"bad_gateway", 502, "<html>Bad Gateway</html>", AccountingOutcome::unknown},
        {"bad_gateway_with_a_message", 502, R"({"message":"upstream failed"})", AccountingOutcome::unknown},
        {"gateway_timeout", 504, "", AccountingOutcome::unknown},
        {"accepted_but_unreadable", 200, "[]", AccountingOutcome::unknown},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        try {
            (void)BooksReply::read(row.status, row.body, false);
            ADD_FAILURE() << "read as a success";
        } catch (const AccountingException &error) {
            EXPECT_EQ(error.outcome(), row.books);
        }
    }
}

// The rows of a result of the wrong shape fail with DecodeError.
TEST(BooksReplyRows, RowsOfTheWrongShapeFailAsADecodeError)
{
    const struct {
        const char *name;
        QByteArray result;
    } cases[] = {
        {"row_of_a_list", R"([[1]])"},
        {"result_of_text", R"("rows")"},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        const BooksReply reply = BooksReply::read(200, "{\"result\":" + row.result + "}", false);
        EXPECT_THROW((void)rowsOf<JournalLine>(reply.result), DecodeError);
    }
}

} // namespace
} // namespace oz::accounting
