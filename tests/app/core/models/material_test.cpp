/*
 * Pins how materials, stock transactions and material logs are read from JSON, what they compute
 * and what they write back. Each group starts from a valid base record, and its rows change a key
 * or two through edited, so a failure points at that change. The three records differ in
 * strictness: a material takes its stock only as decimal text, a transaction takes text or number,
 * and a log takes a whole number. Creating a material also depends on the process-wide
 * CurrentUser, which the test sets and clears itself.
 */
#include "core/models/material_model.h"

#include "core/models/current_user.h"
#include "core/models/material_log.h"
#include "core/models/stock_transaction.h"
#include "core/wire/decode_error.h"
#include "core/wire/json_reader.h"
#include "extensions/stock_transaction_list_ext.h"
#include "json_edit.h"

#include <gtest/gtest.h>

#include <functional>

namespace oz {
namespace {

using test::edited;
using test::kRemove;

// The stock levels are text and the name has mixed capitals because the decoding and naming checks
// below depend on both. Every call parses a fresh record, so edits in one test cannot reach
// another.
tk::Json baseMaterial()
{
    return tk::Json::parse(R"({"id": "m1", "name": "VINYL Roll", "description": null, "measureType": "running_meter",
        "currentStock": "12.5", "minStockLevel": "5", "organizationId": "o1", "createdById": "u1",
        "createdAt": "2024-01-01T00:00:00.000Z", "updatedAt": "2024-01-02T00:00:00.000Z", "barcode": "MAT-1"})");
}

TEST(MaterialModel, DecodesStockAsDecimalText)
{
    // Stock and minimum must be text that reads as a decimal: the number 12.5 fails just as "lots"
    // does. A missing name still decodes, and the next test shows that it is then stored as the
    // text "null".
    test::expectDecoding(baseMaterial(), &MaterialModel::fromJson, {
        {"base", {}, true},
        {"stock_number", {{"currentStock", 12.5}}, false},
        {"stock_not_decimal", {{"currentStock", "lots"}}, false},
        {"minimum_number", {{"minStockLevel", 5}}, false},
        {"barcode_missing", {{"barcode", kRemove}}, false},
        {"measure_type_number", {{"measureType", 1}}, false},
        {"name_missing", {{"name", kRemove}}, true},
    });
}

TEST(MaterialModel, MeasureTypeNameAndUnits)
{
    struct Row {
        const char *measureType;
        const char *stock;
        MeasureType expected;
        const char *unit;
        const char *unitShort;
    };
    // The measure type is matched without regard to capitals, and an unknown one such as "pallets"
    // falls back to item_quantity. The long unit of a running meter follows the stock, with 1.0
    // giving "meter" and 2.5 giving "meters", while the short unit stays "m". Liters have empty
    // unit texts.
    for (const Row &row : {Row{"SQUARE_Meter", "2", MeasureType::square_meter, "sqm", "sqm"},
                           Row{"pallets", "1", MeasureType::item_quantity, "unit", "u"},
                           Row{"running_meter", "1.0", MeasureType::running_meter, "meter", "m"},
                           Row{"running_meter", "2.5", MeasureType::running_meter, "meters", "m"},
                           Row{"liters", "3", MeasureType::liters, "", ""},
                           Row{"kilograms", "3", MeasureType::kilograms, "KG", "kgs"}}) {
        SCOPED_TRACE(std::string(row.measureType) + " " + row.stock);
        const MaterialModel material =
            MaterialModel::fromJson(edited(baseMaterial(), {{"measureType", row.measureType}, {"currentStock", row.stock}}));
        EXPECT_EQ(material.measureType, row.expected);
        EXPECT_EQ(material.unit(), row.unit);
        EXPECT_EQ(material.unitShort(), row.unitShort);
    }
    const MaterialModel material = MaterialModel::fromJson(baseMaterial());
    // Decoding lowers the whole name, and name() raises only the first letter again: "VINYL Roll"
    // is stored as "vinyl roll" and shown as "Vinyl roll".
    EXPECT_EQ(material.storedName(), "vinyl roll");
    EXPECT_EQ(material.name(), "Vinyl roll");
    EXPECT_EQ(MaterialModel::fromJson(edited(baseMaterial(), {{"name", kRemove}})).storedName(), "null");
}

TEST(MaterialModel, StockLevels)
{
    struct Row {
        const char *stock;
        const char *minimum;
        bool low;
        bool critical;
    };
    // Low means strictly below the minimum, so 5 against 5 is not low but 4.9 is. Critical starts
    // at zero stock, and a negative stock counts as both, even with a minimum of 0.
    for (const Row &row : {Row{"5", "5", false, false}, Row{"4.9", "5", true, false}, Row{"0", "5", true, true},
                           Row{"-2", "0", true, true}}) {
        SCOPED_TRACE(std::string(row.stock) + "/" + row.minimum);
        const MaterialModel material =
            MaterialModel::fromJson(edited(baseMaterial(), {{"currentStock", row.stock}, {"minStockLevel", row.minimum}}));
        EXPECT_EQ(material.isLowStock(), row.low);
        EXPECT_EQ(material.isCriticalStock(), row.critical);
    }
}

TEST(MaterialModel, WritesAndCreates)
{
    const MaterialModel material = MaterialModel::fromJson(baseMaterial());
    const tk::Json json = material.toJson();
    // The comparison covers key order as well as presence. The barcode is left out and the stock
    // is written as a number, so this output is not a record that fromJson accepts.
    EXPECT_EQ(test::keysOf(json), (std::vector<std::string>{"id", "name", "description", "measureType", "currentStock",
                                                            "minStockLevel", "organizationId", "createdById", "createdAt",
                                                            "updatedAt"}));
    EXPECT_EQ(json["name"], "vinyl roll");
    EXPECT_EQ(json["currentStock"], 12.5);

    // Start without a user, whatever an earlier test left behind, since create takes the
    // organization from this shared state and throws when there is none.
    CurrentUser::clear();
    EXPECT_THROW((void)MaterialModel::create("Ink", std::nullopt, MeasureType::liters), AssignOnceError);
    CurrentUser::set(User(std::nullopt, "a@b.test", "Ann", "admin", QString("u1")));
    EXPECT_THROW((void)MaterialModel::create("Ink", std::nullopt, MeasureType::liters), AssignOnceError)
        << "a user without an organization cannot create materials";
    CurrentUser::set(User(std::nullopt, "a@b.test", "Ann", "admin", QString("u1"), QString("o1")));
    const MaterialModel created = MaterialModel::create("INK", QString("Cyan"), MeasureType::liters, 2.5);
    // create lowers the name, as decoding does. The creation body carries neither an id nor the
    // organization, although the object itself holds "o1".
    EXPECT_EQ(created.toCreateJson().dump(),
              R"({"name":"ink","description":"Cyan","measureType":"liters","initialStock":0,"minStockLevel":2.5})");
    EXPECT_EQ(created.organizationId, "o1");
    // Clear the shared user so that later tests in the same process do not inherit it.
    CurrentUser::clear();

    // Unlike create and fromJson, copyWith keeps the given name's capitals. Fields that are not
    // named in the braces keep the values of the source.
    const MaterialModel copy =
        material.copyWith({.measureType = MeasureType::kilograms, .name = "Mixed Case", .minStockLevel = 1});
    EXPECT_EQ(copy.storedName(), "Mixed Case");
    EXPECT_EQ(copy.description, material.description);
    EXPECT_EQ(copy.barcode, material.barcode);
    EXPECT_EQ(copy.currentStock, 12.5);
}

tk::Json baseTransaction()
{
    return tk::Json::parse(R"({"id": "s1", "materialId": "m1", "type": "stock_in", "quantity": "10.5",
        "balanceAfter": 20, "barcode": "B1", "createdById": "u1", "createdAt": "2024-01-01T00:00:00.000Z",
        "taskId": null, "committed": true, "consumed": "2.5"})");
}

TEST(StockTransaction, ReadsQuantitiesThroughTheirText)
{
    struct Row {
        const char *name;
        std::vector<test::JsonEdit> edits;
        double quantity;
        std::optional<double> consumed;
    };
    // An unreadable or missing quantity becomes 0, whereas an unreadable consumed becomes no value
    // at all. remaining() treats that as nothing consumed: the base gives 10.5 - 2.5 = 8, and a
    // missing quantity gives 0 - 2.5 = -2.5.
    const std::vector<Row> rows{
        {"text", {}, 10.5, 2.5},
        {"number", {{"quantity", 10.5}}, 10.5, 2.5},
        {"not_a_number", {{"quantity", "many"}}, 0, 2.5},
        {"missing", {{"quantity", kRemove}}, 0, 2.5},
        {"consumed_null", {{"consumed", nullptr}}, 10.5, std::nullopt},
        {"consumed_not_a_number", {{"consumed", "x"}}, 10.5, std::nullopt},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const StockTransaction transaction = StockTransaction::fromJson(edited(baseTransaction(), row.edits));
        EXPECT_EQ(transaction.quantity, row.quantity);
        EXPECT_EQ(transaction.consumed, row.consumed);
        EXPECT_EQ(transaction.remaining(), row.quantity - row.consumed.value_or(0));
    }
    EXPECT_THROW((void)StockTransaction::fromJson(edited(baseTransaction(), {{"committed", kRemove}})), DecodeError);
}

TEST(StockTransaction, AnUnknownTypeFailsWithItsOwnTextAloneEvenInAList)
{
    // "stockIn" is the enum value's own name, while the wire form is "stock_in", so decoding must
    // refuse it.
    const tk::Json unknown = edited(baseTransaction(), {{"type", "stockIn"}});
    const tk::Json reply = {{"transactions", tk::Json::array({baseTransaction(), unknown})}};
    // The same bad record is decoded directly and through a list reader. Both must give the
    // identical message and key, so the reader may not add its "Reply" context to the text.
    const std::vector<std::function<void()>> decodes{
        [&] { (void)StockTransaction::fromJson(unknown); },
        [&] { (void)JsonReader(reply, "Reply").list("transactions", &StockTransaction::fromJson); },
    };
    for (const auto &decode : decodes) {
        try {
            decode();
            // Reached only when decode returned without throwing. The catch alone would let that
            // case pass unnoticed.
            ADD_FAILURE() << "the value name is not the wire name";
        } catch (const DecodeError &error) {
            EXPECT_STREQ(error.what(), "Unknown transaction type: stockIn");
            EXPECT_EQ(error.key(), "type");
        }
    }
}

TEST(StockTransaction, WritesWireTypeNamesAndTotals)
{
    const StockTransaction in = StockTransaction::fromJson(baseTransaction());
    const StockTransaction out = StockTransaction::fromJson(edited(baseTransaction(), {{"id", "s2"}, {"type", "stock_out"},
                                                                                        {"quantity", "-4"}}));
    const tk::Json json = out.toJson();
    EXPECT_EQ(test::keysOf(json), (std::vector<std::string>{"id", "materialId", "type", "quantity", "balanceAfter", "barcode",
                                                            "notes", "projectId", "createdById", "createdAt", "taskId"}));
    EXPECT_EQ(json["type"], "stock_out");
    // The total is 10.5 + (-4) = 6.5, and an empty list totals 0.
    EXPECT_EQ(StockTransactionListExtension::totalQuantity({in, out}), 6.5);
    EXPECT_EQ(StockTransactionListExtension::totalQuantity({}), 0.0);
}

tk::Json baseMaterialLog()
{
    return tk::Json::parse(R"({"id": 3, "description": "Vinyl", "quantity": 2, "width": 1, "height": 0.5,
        "loggedBy": {"id": "u1"}, "task": {"id": "7"}, "dateCreated": "2024-01-01T00:00:00.000Z", "type": "removed"})");
}

TEST(MaterialLog, DecodesAndRoundTrips)
{
    struct Row {
        const char *name;
        std::vector<test::JsonEdit> edits;
        std::optional<MaterialLogType> type; // none: must fail
    };
    // Any unknown text in type, including "REMOVED" in capitals, falls back to added, but the key
    // itself must exist. The task may be null, yet a task that is present needs a text id, and a
    // quantity of 2.0 is refused because it is not an integer.
    const std::vector<Row> rows{
        {"base", {}, MaterialLogType::removed},
        {"capitals_fall_back", {{"type", "REMOVED"}}, MaterialLogType::added},
        {"unknown_falls_back", {{"type", "moved"}}, MaterialLogType::added},
        {"task_null", {{"task", nullptr}}, MaterialLogType::removed},
        {"task_numeric_id", {{"task", {{"id", 7}}}}, std::nullopt},
        {"logged_by_text", {{"loggedBy", "u1"}}, std::nullopt},
        {"logged_by_missing", {{"loggedBy", kRemove}}, std::nullopt},
        {"quantity_real", {{"quantity", 2.0}}, std::nullopt},
        {"type_missing", {{"type", kRemove}}, std::nullopt},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const tk::Json json = edited(baseMaterialLog(), row.edits);
        if (!row.type) {
            EXPECT_THROW((void)MaterialLog::fromJson(json), DecodeError);
            // Rows without an expected type end here, since reading *row.type below needs a value.
            continue;
        }
        EXPECT_EQ(MaterialLog::fromJson(json).type, *row.type);
    }
    const MaterialLog log = MaterialLog::fromJson(baseMaterialLog());
    EXPECT_EQ(MaterialLog::fromJson(log.toJson()), log);
    // A null task is written back as an object with a null id, not as a plain null.
    EXPECT_EQ(MaterialLog::fromJson(edited(baseMaterialLog(), {{"task", nullptr}})).toJson()["task"].dump(), R"({"id":null})");
}

} // namespace
} // namespace oz
