/*
 * Checks the ways to decode a JSON list of records: that entries keep their order, that one bad
 * entry refuses the whole list, and which error text results. The first suite runs decodeListOf on
 * plain ids and compares results or messages. The second runs decodeListOf and two forms of
 * JsonReader::list on a record that counts its moves and living objects, to show that records are
 * built in place and that none outlive a failure.
 */
#include "core/wire/decode_list_of.h"
#include "core/wire/inline_list.h"

#include <toolkit/json/json_document.h>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace oz {
namespace {

// Names its record "Item", which is why errors from inside an entry start with that word and not
// with the name of the list.
int idOf(const tk::JsonNode &entry)
{
    return JsonReader(entry, "Item").required<int>("id");
}

struct ListCase {
    const char *name;
    const char *json;
    const char *field; // nullptr: the reply is the list
    // When this is set the list must be accepted and error is not looked at; when empty, error
    // must be given.
    std::optional<std::vector<int>> ids;
    const char *error; // the whole DecodeError text when the list is refused
};

class DecodeListOf : public testing::TestWithParam<ListCase> {};

TEST_P(DecodeListOf, DecodesEveryEntryOrFailsWithItsText)
{
    const ListCase &row = GetParam();
    const auto document = tk::JsonDocument::parse(row.json);
    const auto decode = [&] {
        // The document's root is the list itself in both calls. The field is not looked up in it
        // and only names the payload in the message; without one the message says "body".
        return row.field ? decodeListOf(document->root(), "Envelope", row.field, &idOf) : decodeListOf(document->root(), "Items", &idOf);
    };
    if (row.ids) {
        EXPECT_EQ(decode(), *row.ids);
        // Accepted rows stop here, as their error is null and has no text to compare.
        return;
    }
    try {
        (void)decode();
        ADD_FAILURE() << "the list was accepted";
    } catch (const DecodeError &error) {
        EXPECT_STREQ(error.what(), row.error);
    }
}

INSTANTIATE_TEST_SUITE_P(ListOf, DecodeListOf, testing::Values(
    ListCase{"entries_in_order", R"([{"id":3},{"id":1}])", nullptr, std::vector<int>{3, 1}, nullptr},
    ListCase{"empty", "[]", nullptr, std::vector<int>{}, nullptr},
    ListCase{"object_for_the_reply", R"({"id":3})", nullptr, std::nullopt, R"(Items: key "body" is not a list)"},
    ListCase{"null_for_the_payload", "null", "data", std::nullopt, R"(Envelope: key "data" is not a list)"},
    // The entry's own text, without the list's path: what a screen shows for the reply.
    ListCase{"entry_of_the_wrong_kind", R"([{"id":3},{"id":"4"}])", nullptr, std::nullopt,
             R"(Item: key "id" must be an integer, got a text)"},
    ListCase{"entry_no_object", R"([{"id":3},[]])", "data", std::nullopt, "Item: must be an object, got a list"}),
    [](const auto &info) { return std::string(info.param.name); });

// A record that counts the copies of itself that are alive and the moves that made one.
struct MoveCountedRecord {
    static inline int alive = 0;
    static inline int moves = 0;

    int id;

    explicit MoveCountedRecord(int value) : id(value) { ++alive; }
    // The source of a move is still destroyed later and lowers the count then, so the new object
    // has to raise it.
    MoveCountedRecord(MoveCountedRecord &&other) noexcept : id(other.id)
    {
        ++alive;
        ++moves;
    }
    // With copying deleted, a list that tried to copy its records would not compile; moves do
    // compile and have to be counted.
    MoveCountedRecord(const MoveCountedRecord &) = delete;
    MoveCountedRecord &operator=(const MoveCountedRecord &) = delete;
    MoveCountedRecord &operator=(MoveCountedRecord &&) = delete;
    ~MoveCountedRecord() { --alive; }

    // Returns an unnamed temporary, which C++17 builds directly in its destination, so this step
    // adds no move.
    static MoveCountedRecord fromJson(const tk::JsonNode &json) { return MoveCountedRecord(idOf(json)); }
};

// The readers of a list of records; each gives the ids it read.
struct RecordListReader {
    const char *name;
    std::function<std::vector<int>(const tk::JsonNode &)> read;
};

// A template because the readers return different list types. Records are visited by reference, as
// they cannot be copied.
template<class List>
std::vector<int> idsOf(const List &records)
{
    std::vector<int> ids;
    for (const MoveCountedRecord &record : records)
        ids.push_back(record.id);
    return ids;
}

// Each is handed {"items": [...]}.
const RecordListReader kRecordListReaders[] = {
    {"decodeListOf",
     [](const tk::JsonNode &envelope) {
         // decodeListOf wants the list's own node, so it is fetched from the envelope first; the
         // other two readers find the key themselves.
         const tk::JsonNode items = JsonReader(envelope, "Envelope").required<tk::JsonNode>("items");
         return idsOf(decodeListOf(items, "Envelope", "items", &MoveCountedRecord::fromJson));
     }},
    {"reader_list",
     [](const tk::JsonNode &envelope) {
         return idsOf(JsonReader(envelope, "Envelope").list("items", &MoveCountedRecord::fromJson));
     }},
    {"reader_inline_list",
     [](const tk::JsonNode &envelope) {
         // Room for two inside and three records to read, so this reader also covers a list that
         // outgrows its inner slots.
         return idsOf(JsonReader(envelope, "Envelope").list<InlineList<MoveCountedRecord, 2>>("items", &MoveCountedRecord::fromJson));
     }},
};

class RecordListReaders : public testing::TestWithParam<RecordListReader> {};

TEST_P(RecordListReaders, BuildEachRecordInItsSlot)
{
    const auto document = tk::JsonDocument::parse(R"({"items":[{"id":3},{"id":1},{"id":2}]})");
    // The counter is shared by all tests in the process, so it starts afresh here.
    MoveCountedRecord::moves = 0;
    EXPECT_EQ(GetParam().read(document->root()), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(MoveCountedRecord::moves, 0);
    // The list was a temporary inside read and only the ids came out, so no record may be left.
    EXPECT_EQ(MoveCountedRecord::alive, 0);
}

TEST_P(RecordListReaders, RefuseAListWithABadRecordAndKeepNoneOfIt)
{
    // The third id is a text, so the failure comes after two records have been built, and both
    // must be destroyed while the exception passes.
    const auto document = tk::JsonDocument::parse(R"({"items":[{"id":3},{"id":1},{"id":"2"}]})");
    EXPECT_THROW((void)GetParam().read(document->root()), DecodeError);
    EXPECT_EQ(MoveCountedRecord::alive, 0);
}

INSTANTIATE_TEST_SUITE_P(Lists, RecordListReaders, testing::ValuesIn(kRecordListReaders),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace oz
