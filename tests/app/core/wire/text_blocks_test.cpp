#include "core/wire/text_blocks.h"

#include "core/api/reply_decoding.h"
#include "core/wire/json_reader.h"
#include "core/wire/json_value.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace oz {
namespace {

std::vector<QString> namesOf(const QByteArray &body)
{
    return decodeBody(body, "Tasks", [](const tk::JsonNode &root) {
        std::vector<QString> names;
        for (const tk::JsonNode entry : root)
            names.push_back(JsonReader(entry, "Task").required<QString>("name"));
        return names;
    });
}

QByteArray bodyOfNames(const std::vector<std::string> &names)
{
    tk::Json body = tk::Json::array();
    for (const std::string &name : names)
        body.push_back({{"name", name}});
    return QByteArray::fromStdString(body.dump());
}

TEST(TextBlocks, GiveNothingWhileNoneIsOpen)
{
    EXPECT_EQ(TextBlocks::asciiText("banner"), std::nullopt);
    const QString text = qStringOf("banner");
    EXPECT_EQ(text, "banner");
    const TextBlocks blocks;
    EXPECT_EQ(TextBlocks::asciiText("banner"), "banner");
}

// Texts of every length around the widening's steps of eight and sixteen, over several blocks:
// each reads as it came, ends in its zero, and outlives the decode and its neighbours.
TEST(TextBlocks, KeepEveryTextOfAReplyWholeAfterTheDecode)
{
    std::vector<std::string> names;
    for (int round = 0; round < 40; ++round) {
        for (std::size_t length = 1; length <= 40; ++length)
            names.push_back(std::string(length, char('a' + (round + int(length)) % 26)) + std::to_string(round));
    }
    names.push_back(std::string(5000, 'x')); // longer than a block shares
    std::vector<QString> texts = namesOf(bodyOfNames(names));
    ASSERT_EQ(texts.size(), names.size());
    for (std::size_t index = 0; index < names.size(); ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(texts[index], QString::fromStdString(names[index]));
        EXPECT_EQ(texts[index].utf16()[texts[index].size()], u'\0');
    }
    EXPECT_TRUE(texts[1].isSharedWith(texts[0])) << "neighbours share a block";
    const QString survivor = texts[names.size() / 2];
    texts.clear();
    EXPECT_EQ(survivor, QString::fromStdString(names[names.size() / 2]));
}

// A text that shares its block copies itself before a change; one left alone in its block grows
// into it without touching what was there.
TEST(TextBlocks, ChangeOneTextAndNoOther)
{
    std::vector<QString> texts = namesOf(bodyOfNames({"Shop front", "Window vinyl", "Roll-up"}));
    texts[0].append(QStringLiteral(" banner"));
    texts[1][0] = QLatin1Char('w');
    EXPECT_EQ(texts, (std::vector<QString>{"Shop front banner", "window vinyl", "Roll-up"}));
    QString alone = texts[2];
    texts.clear();
    alone.append(QStringLiteral(" stand, 85 cm wide"));
    alone.prepend(QStringLiteral("A "));
    EXPECT_EQ(alone, "A Roll-up stand, 85 cm wide");
}

// The blocks take ASCII only; other texts, the empty one among them, are made as before.
TEST(TextBlocks, LeaveOtherTextsAsTheyWere)
{
    const std::vector<QString> texts = namesOf(bodyOfNames({"120×80 cm", "", "Café", "plain"}));
    EXPECT_EQ(texts, (std::vector<QString>{QString::fromUtf8("120×80 cm"), "", QString::fromUtf8("Café"), "plain"}));
    EXPECT_FALSE(texts[0].isSharedWith(texts[3]));
}

} // namespace
} // namespace oz
