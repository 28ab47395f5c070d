/*
 * Covers the two kinds of print spec, drafts made locally under a temporary id and saved ones with
 * a server id, and how copying, adopting an id and writing treat each kind. The rest checks sizes,
 * which are read in two ways: the spec's own accessors accept only the "×" sign, while
 * SizeNormalization also understands other separators and spellings. The size table runs as a
 * parameterized test, one case per row.
 */
#include "core/models/print_spec.h"

#include "core/wire/decode_error.h"
#include "extensions/print_specs.h"
#include "json_edit.h"

#include <gtest/gtest.h>

namespace oz {
namespace {

tk::Json savedSpec()
{
    return tk::Json::parse(R"({"id": 42, "ref": "A", "size": "120×80 cm", "quantity": 3, "attachmentId": 9, "taskId": 7})");
}

TEST(PrintSpec, DecodesStrictly)
{
    // Ids must be JSON integers, so even 42.0 is refused. A null ref is allowed but a null task id
    // is not, because a record from the server belongs to a task.
    test::expectDecoding(savedSpec(), &PrintSpec::fromJson, {
        {"base", {}, true},
        {"id_missing", {{"id", test::kRemove}}, false},
        {"id_real", {{"id", 42.0}}, false},
        {"task_id_null", {{"taskId", nullptr}}, false},
        {"ref_null", {{"ref", nullptr}}, true},
        {"ref_number", {{"ref", 1}}, false},
        {"quantity_text", {{"quantity", "3"}}, false},
        {"attachment_text", {{"attachmentId", "9"}}, false},
    });
}

TEST(PrintSpec, LocalSpecTravelsWithItsTemporaryId)
{
    const PrintSpec spec = PrintSpec::create(1, QString("A"), QString("0×0 cm"));
    // Temporary ids lie between -1999999 and 0, so they cannot be mistaken for a positive id such
    // as 42. The draft sends its own under "id" in toJson and under "tempLocalId" in the creation
    // body.
    EXPECT_GE(spec.id(), -1'999'999);
    EXPECT_LE(spec.id(), 0);
    EXPECT_FALSE(spec.serverId().isAssigned());
    const tk::Json json = spec.toJson();
    EXPECT_EQ(test::keysOf(json), (std::vector<std::string>{"ref", "size", "quantity", "id", "attachmentId", "taskId"}));
    EXPECT_EQ(json["id"], spec.id());
    EXPECT_TRUE(json["taskId"].is_null());
    EXPECT_EQ(spec.toCreateJson()["tempLocalId"], spec.id());
}

TEST(PrintSpec, CopyKeepsTheIdentityOfItsKind)
{
    const PrintSpec local = PrintSpec::create(1, QString("A"), std::nullopt, 5, 7);
    const PrintSpec localCopy = local.copyWith({.ref = QString("B")});
    EXPECT_EQ(localCopy.id(), local.id());
    EXPECT_EQ(localCopy.ref, QString("B"));
    EXPECT_EQ(localCopy.sourceSheetId, 5);
    // The copy of a draft keeps its temporary id and sheet 5 but has no task id, whereas the saved
    // copy below keeps task 7.
    EXPECT_EQ(localCopy.taskId, std::nullopt);

    const PrintSpec saved = PrintSpec::fromJson(savedSpec());
    const PrintSpec savedCopy = saved.copyWith({.quantity = 10});
    EXPECT_EQ(savedCopy.id(), 42);
    EXPECT_EQ(savedCopy.taskId, 7);
    // The wire key attachmentId is what fills sourceSheetId.
    EXPECT_EQ(savedCopy.sourceSheetId, 9);
    EXPECT_EQ(savedCopy.quantity, 10);
    EXPECT_EQ(savedCopy.ref, QString("A"));
}

TEST(PrintSpec, ADraftTakesTheServersIdOnce)
{
    const PrintSpec draft = PrintSpec::create(1, QString("A"), QString("20×0 cm"));
    // withServerId returns a new spec and leaves the draft as it was. Later copies keep 812, and a
    // second id is refused with an exception.
    const PrintSpec adopted = draft.withServerId(812);
    EXPECT_EQ(adopted.id(), 812);
    EXPECT_EQ(adopted.size, draft.size);
    EXPECT_EQ(adopted.copyWith({.quantity = 2}).id(), 812);
    EXPECT_EQ(adopted.toJson()["id"], 812);
    EXPECT_THROW((void)adopted.withServerId(813), AssignOnceError);
}

TEST(PrintSpec, SavedSpecRoundTrips)
{
    const tk::Json written = tk::Json::parse(R"({"ref":"A","size":"120×80 cm","quantity":3,"id":42,"attachmentId":9,"taskId":7})");
    // The input lists its keys in another order, and written follows the order that toJson uses.
    EXPECT_EQ(PrintSpec::fromJson(savedSpec()).toJson(), written);
    EXPECT_EQ(PrintSpec::fromJson(written).toJson(), written);
}

// One size text with the parts the spec reads from it and the text the normalizer makes of it.
// Zero stands for a width or height that was not read.
struct SizeCase {
    const char *name;
    std::optional<QString> size;
    double width;
    double height;
    std::optional<QString> unit;
    std::optional<QString> normalized;
};

class PrintSpecSize : public testing::TestWithParam<SizeCase> {};

TEST_P(PrintSpecSize, ReadsPartsAndNormalizes)
{
    const SizeCase &row = GetParam();
    const PrintSpec spec = PrintSpec::create(1, std::nullopt, row.size);
    // The parts and the normalized text are checked separately because they may disagree: "24*36
    // inches" gives 0, 0 and no unit here, yet normalizes to "24.0 x 36.0 in".
    EXPECT_EQ(spec.width(), row.width);
    EXPECT_EQ(spec.height(), row.height);
    EXPECT_EQ(spec.unit(), row.unit);
    EXPECT_EQ(SizeNormalization::normalizeSize(spec), row.normalized);
}

// Numbers gain one decimal place and the unit is lowered, and without a unit the blank after the
// height stays. Text with no dimensions is only trimmed and lowered. The lambda turns each row
// name into a test name, so names must be unique and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    PrintSpec, PrintSpecSize,
    testing::Values(SizeCase{"canonical", QString("120×80 cm"), 120, 80, QString("cm"), QString("120.0 x 80.0 cm")},
                    SizeCase{"no_unit", QString("120×80"), 120, 0, std::nullopt, QString("120.0 x 80.0 ")},
                    // Blanks around the sign are trimmed away rather than read as the unit.
                    SizeCase{"blanks_around_sign", QString("120 × 80 cm"), 120, 80, QString("cm"),
                             QString("120.0 x 80.0 cm")},
                    SizeCase{"decimals", QString("80.5×60 mm"), 80.5, 60, QString("mm"), QString("80.5 x 60.0 mm")},
                    SizeCase{"word", QString("big"), 0, 0, std::nullopt, QString("big")},
                    SizeCase{"capital_x_and_unit", QString("120 X 80 CM"), 0, 0, std::nullopt,
                             QString("120.0 x 80.0 cm")},
                    SizeCase{"star_and_inches", QString("24*36 inches"), 0, 0, std::nullopt, QString("24.0 x 36.0 in")},
                    SizeCase{"plain_x", QString("100x50"), 0, 0, std::nullopt, QString("100.0 x 50.0 ")},
                    SizeCase{"text_only", QString(" A4 Poster "), 0, 0, std::nullopt, QString("a4 poster")},
                    SizeCase{"none", std::nullopt, 0, 0, std::nullopt, std::nullopt}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace oz
