#include "core/wire/repeated_texts.h"

#include "core/api/reply_decoding.h"
#include "core/wire/decode_error.h"
#include "core/wire/json_reader.h"

#include <gtest/gtest.h>

namespace oz {
namespace {

// Each read from a node built in code, whose own document is gone when the read returns: the
// table must not keep views of it.
QString readProjectId(const char *id)
{
    return JsonReader(tk::Json{{"project", id}}, "Row").required<RepeatedText>("project");
}

// One text made once and shared, not two alike: the same characters. (Texts of one reply share
// blocks, so sharing a block tells nothing.)
bool isOneText(const QString &a, const QString &b)
{
    return a.constData() == b.constData();
}

TEST(RepeatedTexts, ShareOneTextPerDistinctValueWhileOpen)
{
    const RepeatedTexts texts;
    const QString first = readProjectId("project-1");
    const QString again = readProjectId("project-1");
    const QString other = readProjectId("project-2");
    EXPECT_EQ(first, "project-1");
    EXPECT_TRUE(isOneText(again, first));
    EXPECT_EQ(other, "project-2");
    EXPECT_FALSE(isOneText(other, first));
}

TEST(RepeatedTexts, KeepNothingBeyondTheirScope)
{
    QString outerText;
    {
        const RepeatedTexts outer;
        outerText = readProjectId("p");
        {
            const RepeatedTexts inner; // hides the outer table
            EXPECT_FALSE(isOneText(readProjectId("p"), outerText));
        }
        EXPECT_TRUE(isOneText(readProjectId("p"), outerText));
    }
    EXPECT_FALSE(isOneText(readProjectId("p"), outerText));
    const RepeatedTexts nextReply;
    EXPECT_FALSE(isOneText(readProjectId("p"), outerText));
}

// Texts that differ in one byte anywhere, or only in length, are told apart, and each is shared
// with itself only, through the table's growth.
TEST(RepeatedTexts, TellApartTextsThatDifferInOneByteOrInLength)
{
    const RepeatedTexts texts;
    std::vector<std::string> values;
    for (std::size_t length = 0; length <= 20; ++length) {
        values.push_back(std::string(length, 'a'));
        for (std::size_t at = 0; at < length; ++at) {
            std::string changed(length, 'a');
            changed[at] = 'b';
            values.push_back(changed);
        }
    }
    for (int id = 0; id < 300; ++id)
        values.push_back("project-" + std::to_string(id));
    std::vector<QString> first;
    for (const std::string &value : values)
        first.push_back(readProjectId(value.c_str()));
    for (std::size_t index = 0; index < values.size(); ++index) {
        SCOPED_TRACE(values[index]);
        const QString again = readProjectId(values[index].c_str());
        EXPECT_EQ(again, QString::fromStdString(values[index]));
        EXPECT_TRUE(isOneText(again, first[index]) || values[index].empty());
    }
}

TEST(RepeatedTexts, ReadAndRefuseAsPlainTexts)
{
    const RepeatedTexts texts;
    const JsonReader r(tk::Json{{"size", "120×80 cm"}, {"count", 3}, {"none", nullptr}}, "Spec");
    EXPECT_EQ(r.required<RepeatedText>("size"), r.required<QString>("size"));
    EXPECT_EQ(r.optional<RepeatedText>("none"), std::nullopt);
    EXPECT_EQ(r.defaulted<RepeatedText>("missing", "x"), "x");
    for (const char *key : {"count", "none", "missing"}) {
        SCOPED_TRACE(key);
        std::string plainError;
        try {
            (void)r.required<QString>(key);
        } catch (const DecodeError &error) {
            plainError = error.what();
        }
        try {
            (void)r.required<RepeatedText>(key);
            ADD_FAILURE() << "decoded";
        } catch (const DecodeError &error) {
            EXPECT_EQ(error.what(), plainError);
        }
    }
}

TEST(RepeatedTexts, AreSharedAcrossTheRecordsOfOneReplyBody)
{
    const QByteArray body = R"([{"id": "m1"}, {"id": "m1"}, {"id": "m2"}])";
    const auto decode = [](const tk::JsonNode &root) {
        std::vector<QString> ids;
        for (const tk::JsonNode entry : root)
            ids.push_back(JsonReader::idOf<RepeatedText>(entry));
        return ids;
    };
    const std::vector<QString> ids = decodeBody(body, "Members", decode);
    ASSERT_EQ(ids, (std::vector<QString>{"m1", "m1", "m2"}));
    EXPECT_TRUE(isOneText(ids[1], ids[0]));
    const std::vector<QString> nextReply = decodeBody(body, "Members", decode);
    EXPECT_FALSE(isOneText(nextReply[0], ids[0]));
}

} // namespace
} // namespace oz
