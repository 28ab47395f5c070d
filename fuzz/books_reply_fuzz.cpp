// Any books RPC reply body: it is read as a result and its touched tables, or fails with
// AccountingException; its result decodes as the rows of every books table or fails with
// DecodeError; never another exception, a crash or undefined behaviour.
#include "accounting/src/data/remote/accounting_exception.h"
#include "accounting/src/data/remote/books_reply.h"
#include "accounting/src/data/row_decoding.h"
#include "accounting/src/data/schema/books_tables.h"

#include <cstdint>
#include <tuple>

namespace {

template<class Row, class... Columns>
Row rowTypeOf(const oz::accounting::TableDescription<Row, Columns...> &);

template<class Table>
using RowOf = decltype(rowTypeOf(Table::kDescription));

// The rows the server sends; the tables that only the schema knows have no decoder.
template<class Row>
void decodeRows(const tk::JsonNode &result)
{
    if constexpr (oz::accounting::BooksRowType<Row>) {
        try {
            for (const Row &row : oz::accounting::rowsOf<Row>(result))
                (void)row.toJson();
        } catch (const oz::DecodeError &) {
        }
    }
}

template<class... Tables>
void decodeEveryTable(const tk::JsonNode &result, std::tuple<Tables...> *)
{
    (decodeRows<RowOf<Tables>>(result), ...);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray body(reinterpret_cast<const char *>(data), qsizetype(size));
    for (const bool wholeBody : {false, true}) {
        try {
            const oz::accounting::BooksReply reply = oz::accounting::BooksReply::read(200, body, wholeBody);
            decodeEveryTable(reply.result, static_cast<oz::accounting::BooksTables *>(nullptr));
        } catch (const oz::accounting::AccountingException &) {
        }
    }
    return 0;
}
