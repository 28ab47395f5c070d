/*
 * Pins how strictly JsonReader reads a record and the exact wording of its errors. Each row of the
 * main table parses a small JSON text, wraps it in a reader named "Thing" and runs one lambda,
 * which must either pass or throw a DecodeError with the given text. The tests after it cover what
 * the table cannot show: a record that is no object, the separate parts of an error from a nested
 * list, and an object with many keys.
 */
#include "core/wire/json_reader.h"

#include <toolkit/json/json_document.h>

#include <gtest/gtest.h>

#include <functional>

namespace oz {
namespace {

enum class Shade { light, darkGrey };

} // namespace

// A specialization has to stand in a namespace that encloses the template, so the unnamed
// namespace is closed before it and opened again after it.
template<>
struct EnumNames<Shade> {
    // Appears in the message for an unknown name: has no Shade named "Light".
    static constexpr std::string_view kType = "Shade";
    // The names follow the order of the enumerators, so "darkGrey" at index 1 reads as
    // Shade::darkGrey. A new enumerator needs its name at the same place and a larger array size.
    static constexpr std::array<std::string_view, 2> kNames{"light", "darkGrey"};
};

namespace {

struct ReadCase {
    const char *name;
    const char *json;
    // Rows that must pass put their own expectations on the value in here; rows that must fail
    // only make the call and drop the result.
    std::function<void(const JsonReader &)> read;
    const char *error; // the whole DecodeError text, or nullptr when the read must pass
};

class JsonReaderStrictness : public testing::TestWithParam<ReadCase> {};

TEST_P(JsonReaderStrictness, AcceptsOrNamesRecordAndKey)
{
    const ReadCase &row = GetParam();
    const tk::Json json = tk::Json::parse(row.json);
    if (!row.error) {
        // The reader is built inside the checked expression, so an exception from its constructor
        // counts as well.
        EXPECT_NO_THROW(row.read(JsonReader(json, "Thing")));
        return;
    }
    try {
        row.read(JsonReader(json, "Thing"));
        // Records a failure without throwing, so the handler below does not mistake it for the
        // expected error. An exception of another type is not caught here and fails the test
        // through the framework.
        ADD_FAILURE() << "no DecodeError";
    } catch (const DecodeError &error) {
        EXPECT_STREQ(error.what(), row.error);
    }
}

void expectInt(const JsonReader &r, int expected) { EXPECT_EQ(r.required<int>("n"), expected); }

// Kinds are not converted, with one exception: a double also takes an integer, while an int
// refuses 3.0 even though it is whole. 4294967296 is 2 to the power 32, too large for int but fine
// for qint64. Errors carry the path to the record: a key in a nested object gives "Thing.project",
// and the second entry of a list gives "Thing.tasks[1]". Optional and defaulted reads forgive a
// missing or null key, not a value of the wrong kind.
INSTANTIATE_TEST_SUITE_P(
    JsonReader, JsonReaderStrictness,
    testing::Values(
        ReadCase{"integer", R"({"n": 3})", [](const JsonReader &r) { expectInt(r, 3); }, nullptr},
        ReadCase{"integer_refuses_real", R"({"n": 3.0})", [](const JsonReader &r) { (void)r.required<int>("n"); },
                 "Thing: key \"n\" must be an integer, got a real"},
        ReadCase{"integer_refuses_text", R"({"n": "3"})", [](const JsonReader &r) { (void)r.required<int>("n"); },
                 "Thing: key \"n\" must be an integer, got a text"},
        ReadCase{"integer_out_of_range", R"({"n": 4294967296})",
                 [](const JsonReader &r) { (void)r.required<int>("n"); }, "Thing: key \"n\" is out of the integer range"},
        ReadCase{"wide_integer", R"({"n": 4294967296})",
                 [](const JsonReader &r) { EXPECT_EQ(r.required<qint64>("n"), 4294967296LL); }, nullptr},
        ReadCase{"number_takes_integer", R"({"n": 3})",
                 [](const JsonReader &r) { EXPECT_EQ(r.required<double>("n"), 3.0); }, nullptr},
        ReadCase{"number_takes_real", R"({"n": 2.5})",
                 [](const JsonReader &r) { EXPECT_EQ(r.required<double>("n"), 2.5); }, nullptr},
        ReadCase{"number_refuses_text", R"({"n": "2.5"})", [](const JsonReader &r) { (void)r.required<double>("n"); },
                 "Thing: key \"n\" must be a number, got a text"},
        ReadCase{"required_missing", R"({})", [](const JsonReader &r) { (void)r.required<QString>("name"); },
                 "Thing: key \"name\" is missing"},
        ReadCase{"required_null", R"({"name": null})", [](const JsonReader &r) { (void)r.required<QString>("name"); },
                 "Thing: key \"name\" must not be null"},
        ReadCase{"text_refuses_number", R"({"name": 7})", [](const JsonReader &r) { (void)r.required<QString>("name"); },
                 "Thing: key \"name\" must be a text, got an integer"},
        ReadCase{"boolean_refuses_integer", R"({"on": 1})", [](const JsonReader &r) { (void)r.required<bool>("on"); },
                 "Thing: key \"on\" must be a boolean, got an integer"},
        ReadCase{"optional_missing_and_null", R"({"b": null})",
                 [](const JsonReader &r) {
                     // The key "a" is absent and "b" is null; both must read as no value.
                     EXPECT_EQ(r.optional<QString>("a"), std::nullopt);
                     EXPECT_EQ(r.optional<QString>("b"), std::nullopt);
                 },
                 nullptr},
        ReadCase{"optional_still_checks_kind", R"({"a": false})",
                 [](const JsonReader &r) { (void)r.optional<QString>("a"); },
                 "Thing: key \"a\" must be a text, got a boolean"},
        ReadCase{"defaulted_falls_back_on_missing_and_null", R"({"b": null, "c": 4})",
                 [](const JsonReader &r) {
                     // "a" is missing and "b" is null, so both give the fallback 1, while "c" is
                     // present and its 4 wins over the fallback.
                     EXPECT_EQ(r.defaulted<int>("a", 1), 1);
                     EXPECT_EQ(r.defaulted<int>("b", 1), 1);
                     EXPECT_EQ(r.defaulted<int>("c", 1), 4);
                 },
                 nullptr},
        ReadCase{"defaulted_still_checks_kind", R"({"a": "x"})",
                 [](const JsonReader &r) { (void)r.defaulted<int>("a", 1); },
                 "Thing: key \"a\" must be an integer, got a text"},
        ReadCase{"check_refuses_bad_date", R"({"at": "yesterday"})",
                 [](const JsonReader &r) { r.check<DateTime>("at"); },
                 "Thing: key \"at\" is not a date-time: \"yesterday\""},
        ReadCase{"enum_by_exact_name", R"({"s": "darkGrey"})",
                 [](const JsonReader &r) { EXPECT_EQ(r.required<Shade>("s"), Shade::darkGrey); }, nullptr},
        ReadCase{"enum_is_case_sensitive", R"({"s": "Light"})", [](const JsonReader &r) { (void)r.required<Shade>("s"); },
                 "Thing: key \"s\" has no Shade named \"Light\""},
        ReadCase{"nested_object_path", R"({"project": {"id": 5}})",
                 [](const JsonReader &r) { (void)r.object("project").required<QString>("id"); },
                 "Thing.project: key \"id\" must be a text, got an integer"},
        ReadCase{"nested_object_missing", R"({})", [](const JsonReader &r) { (void)r.object("project"); },
                 "Thing: key \"project\" is missing"},
        ReadCase{"nested_object_wrong_kind", R"({"project": []})", [](const JsonReader &r) { (void)r.object("project"); },
                 "Thing: key \"project\" must be an object, got a list"},
        ReadCase{"optional_object_null", R"({"project": null})",
                 [](const JsonReader &r) { EXPECT_FALSE(r.optionalObject("project")); }, nullptr},
        ReadCase{"ids_of_entries", R"({"tasks": [{"id": 1}, {"id": 2, "x": 0}]})",
                 [](const JsonReader &r) { EXPECT_EQ(r.ids<int>("tasks"), (std::vector<int>{1, 2})); }, nullptr},
        ReadCase{"list_entry_error_names_position", R"({"tasks": [{"id": 1}, {"id": "2"}]})",
                 [](const JsonReader &r) { (void)r.ids<int>("tasks"); },
                 "Thing.tasks[1]: entry: key \"id\" must be an integer, got a text"},
        ReadCase{"list_entry_not_object", R"({"tasks": ["a"]})", [](const JsonReader &r) { (void)r.ids<int>("tasks"); },
                 "Thing.tasks[0]: entry: must be an object, got a text"},
        ReadCase{"required_list_null", R"({"tasks": null})", [](const JsonReader &r) { (void)r.ids<int>("tasks"); },
                 "Thing: key \"tasks\" must be a list, got null"},
        ReadCase{"optional_list_null_is_empty", R"({"tasks": null})",
                 [](const JsonReader &r) { EXPECT_TRUE(r.optionalIds<int>("tasks").empty()); }, nullptr},
        ReadCase{"optional_list_wrong_kind", R"({"tasks": {}})",
                 [](const JsonReader &r) { (void)r.optionalIds<int>("tasks"); },
                 "Thing: key \"tasks\" must be a list, got an object"},
        ReadCase{"values_check_each_entry", R"({"tags": ["a", 1]})",
                 [](const JsonReader &r) { (void)r.values<QString>("tags"); },
                 "Thing: key \"tags[1]\" must be a text, got an integer"},
        ReadCase{"unknown_keys_ignored", R"({"n": 1, "extra": {"deep": [1, 2]}})",
                 [](const JsonReader &r) { expectInt(r, 1); }, nullptr}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(JsonReader, RefusesARecordThatIsNotAnObject)
{
    const tk::Json list = tk::Json::array();
    // The constructor itself refuses an empty array, before any key is asked for.
    EXPECT_THROW(JsonReader(list, "Thing"), DecodeError);
}

TEST(JsonReader, NestedRecordErrorsKeepTheirOwnKey)
{
    const tk::Json json = tk::Json::parse(R"({"items": [{"id": 1}, {}]})");
    // Opens its own reader under the name "Item", as a record's own decoder does, so the error
    // starts out knowing nothing of the list around it.
    const auto decode = [](const tk::Json &entry) { return JsonReader(entry, "Item").required<int>("id"); };
    try {
        (void)JsonReader(json, "Order").list("items", decode);
        ADD_FAILURE() << "no DecodeError";
    } catch (const DecodeError &error) {
        // The list puts its path and the entry's position before the record's own name: the second
        // entry, index 1, of "items" in "Order" gives "Order.items[1]: Item". Key and problem stay
        // as the inner reader set them, so a caller can still tell them apart.
        EXPECT_EQ(error.record(), "Order.items[1]: Item");
        EXPECT_EQ(error.key(), "id");
        EXPECT_EQ(error.problem(), "is missing");
    }
}

TEST(JsonReader, ALargeRecordReadsAsASmallOne)
{
    // Past a few members keys are looked up through an index: the same values, repeated keys
    // and errors as a walk over the object.
    const auto document = tk::JsonDocument::parse(
        R"({"a":1,"b":2,"c":3,"d":4,"e":5,"f":6,"g":7,"h":8,"n":"x","a":9,"o":null,"p":{"q":true}})");
    const JsonReader r(document->root(), "Thing");
    EXPECT_EQ(r.required<int>("b"), 2);
    // The key "a" stands in the text twice, first with 1 and then with 9; the later one wins.
    EXPECT_EQ(r.required<int>("a"), 9);
    // A null found in a large object still counts as no value.
    EXPECT_EQ(r.optional<int>("o"), std::nullopt);
    // Asking for an absent key answers false and does not throw.
    EXPECT_FALSE(r.has("missing"));
    EXPECT_TRUE(r.object("p").required<bool>("q"));
    try {
        (void)r.required<int>("n");
        ADD_FAILURE() << "no DecodeError";
    } catch (const DecodeError &error) {
        // The wording matches what the table above expects from a small record with a text under
        // "n".
        EXPECT_STREQ(error.what(), "Thing: key \"n\" must be an integer, got a text");
    }
}

} // namespace
} // namespace oz
