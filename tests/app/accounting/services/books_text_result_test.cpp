/*
 * Crosses two tables over five services: each operation first gets a JSON text, which must come
 * back as the bare string, and then a number, a null and an object, which must be refused in one
 * shared wording. A service that decoded its answer in its own way would fail here under its own
 * trace.
 */
#include "accounting/src/services/books.h"

#include "tests/app/accounting/services/books_rpc_fixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace oz::accounting {
namespace {

using test::BooksRpcFixture;

class BooksTextResultTest : public BooksRpcFixture
{
};

// Saves, copies and lookups that answer with a text read it alike, and fail alike on any
// other kind of answer, naming the operation.
TEST_F(BooksTextResultTest, EveryTextAnswerIsReadAndRefusedTheSameWay)
{
    const struct {
        const char *operation;
        // Takes the Books as a parameter, so the lambdas capture nothing and one table can hold
        // calls to unrelated services that share a return type.
        std::function<QCoro::Task<QString>(Books &)> call;
    } operations[] = {
        {"quotes.duplicate", [](Books &books) { return books.quotes().duplicate(QStringLiteral("q1")); }},
        {"documents.duplicate", [](Books &books) { return books.documents().duplicate(QStringLiteral("d1")); }},
        {"saleProducts.nextCode", [](Books &books) { return books.saleProducts().nextCode(); }},
        {"budgets.create", [](Books &books) { return books.budgets().create(QStringLiteral("Plan"), 2026); }},
        {"settings.accountIdFor", [](Books &books) { return books.settings().accountIdFor(SystemAccountRole::arControl); }},
    };
    const struct {
        const char *name;
        const char *result;
        const char *failure; // after the operation's name
    } answers[] = {
        {"a_number", "42", "must answer with a text, got an integer"},
        {"null", "null", "must answer with a text, got null"},
        {"an_object", R"({"id":"x1"})", "must answer with a text, got an object"},
    };
    for (const auto &operation : operations) {
        SCOPED_TRACE(operation.operation);
        answer(operation.operation, R"("x1")");
        EXPECT_EQ(waitFor(operation.call(books)), "x1");
        for (const auto &row : answers) {
            SCOPED_TRACE(row.name);
            answer(operation.operation, row.result);
            // The whole message is compared, for example "DecodeError: quotes.duplicate: must
            // answer with a text, got null", so changing the wording in the decoder breaks every
            // row.
            EXPECT_EQ(failureOf(operation.call(books)), std::string("DecodeError: ") + operation.operation + ": " + row.failure);
        }
    }
}

} // namespace
} // namespace oz::accounting
