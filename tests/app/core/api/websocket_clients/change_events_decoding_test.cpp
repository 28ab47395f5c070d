/*
 * Checks how JSON payloads turn into company, member and message change events, with no socket
 * involved. Three builders give a payload that decodes as it stands, and tests pass overrides that
 * go through with() to replace or drop top-level keys, so a case shows just its difference from a
 * good payload. The first three tests compare decoded values. The table at the end pairs broken
 * payloads with a decoder and expects DecodeError from every pair.
 */
#include "core/api/websocket_clients/company_change_event.h"
#include "core/api/websocket_clients/member_change_event.h"
#include "core/api/websocket_clients/message_change_event.h"

#include "core/wire/decode_error.h"

#include "tests/app/core/api/websocket_clients/acme_company_json.h"
#include <gtest/gtest.h>

#include <functional>

namespace oz {
namespace {

const tk::Json kMember = tk::Json::parse(R"({"id":"m1","name":"Ada Park","createdAt":"2024-01-02T03:04:05Z"})");
const tk::Json kMessage = tk::Json::parse(R"({"id":11,"message":"Proof ready","date":"2024-01-02T03:04:05Z","user":{"id":"u1"},"taskId":3})");
// Marks a key to be erased by with(). Null cannot be the mark, because a null value is a payload
// of its own here: AbsentRecordsAreNone sends a null company as well as a missing member.
const tk::Json kRemove = tk::Json(tk::Json::value_t::discarded);

// Takes base by value, so the caller's JSON stays as it was. Overrides reach the top level only:
// an object given for "company" replaces the whole record and is not merged into it. With
// {"messageId": kRemove} the message payload loses that key and keeps the rest.
tk::Json with(tk::Json base, const tk::Json &overrides)
{
    for (const auto &[key, value] : overrides.items()) {
        if (value.is_discarded())
            base.erase(key);
        else
            base[key] = value;
    }
    return base;
}

tk::Json companyChange(const tk::Json &overrides = tk::Json::object())
{
    return with({{"type", "activated"}, {"companyId", "c1"}, {"company", test::kAcmeCompanyJson}, {"changes", nullptr},
                 {"changedBy", "u1"}, {"timestamp", "2024-01-02T03:04:05Z"}}, overrides);
}
tk::Json memberChange(const tk::Json &overrides = tk::Json::object())
{
    // Here changedBy is null and the timestamp carries a fraction and an offset, while the message
    // payload has no changes key and a timestamp with a space and no seconds. DecodeEveryField
    // needs all of these forms to decode.
    return with({{"type", "role_changed"}, {"memberId", "m1"}, {"member", kMember}, {"changes", {{"role", "admin"}}},
                 {"changedBy", nullptr}, {"timestamp", "2024-01-02T03:04:05.5+02:00"}}, overrides);
}
tk::Json messageChange(const tk::Json &overrides = tk::Json::object())
{
    return with({{"type", "deleted"}, {"messageId", 11}, {"message", kMessage}, {"changedBy", "u9"},
                 {"timestamp", "2024-01-02 03:04"}}, overrides);
}

TEST(RealtimeChangeEvents, DecodeEveryField)
{
    const CompanyChangeEvent company = CompanyChangeEvent::fromJson(companyChange());
    EXPECT_EQ(company.type, CompanyChangeType::activated);
    EXPECT_EQ(company.companyId, "c1");
    ASSERT_TRUE(company.company);
    EXPECT_EQ(company.company->name, "Acme Signs");

    const MemberChangeEvent member = MemberChangeEvent::fromJson(memberChange());
    EXPECT_EQ(member.type, MemberChangeType::roleChanged);
    EXPECT_EQ(member.memberId, "m1");
    ASSERT_TRUE(member.member);
    EXPECT_EQ(member.member->name, "Ada Park");

    const MessageChangeEvent message = MessageChangeEvent::fromJson(messageChange());
    EXPECT_EQ(message.type, MessageChangeType::deleted);
    EXPECT_EQ(message.messageId, 11);
    EXPECT_EQ(message.changedBy, "u9");
    ASSERT_TRUE(message.message);
    EXPECT_EQ(message.message->message, "Proof ready");
}

TEST(RealtimeChangeEvents, WireNamesMatchExactlyAndUnknownIsUpdated)
{
    // Names must match letter for letter: "status_changed" is known, but "statusChanged" and
    // "ACTIVATED" fall back to updated instead of failing. An unknown name is not the same as no
    // name: the reject table shows that a message payload without a type throws.
    const std::vector<std::pair<const char *, CompanyChangeType>> companies{
        {"status_changed", CompanyChangeType::statusChanged}, {"deactivated", CompanyChangeType::deactivated},
        {"statusChanged", CompanyChangeType::updated},        {"ACTIVATED", CompanyChangeType::updated}};
    for (const auto &[wire, expected] : companies) {
        SCOPED_TRACE(wire);
        EXPECT_EQ(CompanyChangeEvent::fromJson(companyChange({{"type", wire}})).type, expected);
    }
    const std::vector<std::pair<const char *, MemberChangeType>> members{
        {"invited", MemberChangeType::invited}, {"removed", MemberChangeType::removed},
        {"role_changed", MemberChangeType::roleChanged}, {"promoted", MemberChangeType::updated}};
    for (const auto &[wire, expected] : members) {
        SCOPED_TRACE(wire);
        EXPECT_EQ(MemberChangeEvent::fromJson(memberChange({{"type", wire}})).type, expected);
    }
    EXPECT_EQ(MessageChangeEvent::fromJson(messageChange({{"type", "edited"}})).type, MessageChangeType::updated);
    // The text form uses the enumerator's name and not the wire name, so "role_changed" comes in
    // and "MemberChangeType.roleChanged" goes out.
    EXPECT_EQ(textForm(MemberChangeType::roleChanged), "MemberChangeType.roleChanged");
    EXPECT_EQ(textForm(CompanyChangeType::deactivated), "CompanyChangeType.deactivated");
}

TEST(RealtimeChangeEvents, AbsentRecordsAreNone)
{
    EXPECT_FALSE(CompanyChangeEvent::fromJson(companyChange({{"company", nullptr}})).company);
    EXPECT_FALSE(MemberChangeEvent::fromJson(memberChange({{"member", kRemove}})).member);
    const MessageChangeEvent message = MessageChangeEvent::fromJson(messageChange({{"message", kRemove}, {"changedBy", kRemove}}));
    EXPECT_FALSE(message.message);
    EXPECT_FALSE(message.changedBy);
}

struct RejectCase {
    const char *name;
    // A function, so the JSON is built when the case runs and not while the table is registered
    // during static initialisation.
    std::function<tk::Json()> payload;
    std::function<void(const tk::Json &)> decode;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of the
// bytes of the struct.
void PrintTo(const RejectCase &row, std::ostream *out)
{
    *out << row.name;
}

class RealtimeChangeEventRejects : public testing::TestWithParam<RejectCase> {};

TEST_P(RealtimeChangeEventRejects, FailsToDecode)
{
    EXPECT_THROW(GetParam().decode(GetParam().payload()), DecodeError);
}

const auto decodeCompany = [](const tk::Json &json) { (void)CompanyChangeEvent::fromJson(json); };
const auto decodeMember = [](const tk::Json &json) { (void)MemberChangeEvent::fromJson(json); };
const auto decodeMessage = [](const tk::Json &json) { (void)MessageChangeEvent::fromJson(json); };

// Names must be unique and hold only letters, digits and underscores, since the last argument
// makes them part of the test name. The record_fails rows send a nested record that is present but
// incomplete, such as a company with just an id: that fails the whole event, where a null or
// missing record is accepted.
INSTANTIATE_TEST_SUITE_P(
    RealtimeChangeEvents, RealtimeChangeEventRejects,
    testing::Values(
        RejectCase{"company_without_id", [] { return companyChange({{"companyId", kRemove}}); }, decodeCompany},
        RejectCase{"company_id_number", [] { return companyChange({{"companyId", 5}}); }, decodeCompany},
        RejectCase{"company_without_timestamp", [] { return companyChange({{"timestamp", kRemove}}); }, decodeCompany},
        RejectCase{"company_changed_by_number", [] { return companyChange({{"changedBy", 1}}); }, decodeCompany},
        RejectCase{"company_changes_text", [] { return companyChange({{"changes", "x"}}); }, decodeCompany},
        RejectCase{"company_record_fails", [] { return companyChange({{"company", {{"id", "c1"}}}}); }, decodeCompany},
        RejectCase{"member_without_id", [] { return memberChange({{"memberId", kRemove}}); }, decodeMember},
        RejectCase{"member_without_timestamp", [] { return memberChange({{"timestamp", kRemove}}); }, decodeMember},
        RejectCase{"member_bad_timestamp", [] { return memberChange({{"timestamp", "soon"}}); }, decodeMember},
        RejectCase{"member_changed_by_list", [] { return memberChange({{"changedBy", tk::Json::array()}}); }, decodeMember},
        RejectCase{"member_record_fails", [] { return memberChange({{"member", {{"name", "x"}}}}); }, decodeMember},
        RejectCase{"message_id_text", [] { return messageChange({{"messageId", "11"}}); }, decodeMessage},
        RejectCase{"message_id_real", [] { return messageChange({{"messageId", 11.5}}); }, decodeMessage},
        RejectCase{"message_without_id", [] { return messageChange({{"messageId", kRemove}}); }, decodeMessage},
        RejectCase{"message_without_timestamp", [] { return messageChange({{"timestamp", kRemove}}); }, decodeMessage},
        RejectCase{"message_changes_list", [] { return messageChange({{"changes", tk::Json::array()}}); }, decodeMessage},
        RejectCase{"message_changed_by_number", [] { return messageChange({{"changedBy", 3}}); }, decodeMessage},
        RejectCase{"message_without_type", [] { return messageChange({{"type", kRemove}}); }, decodeMessage}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace oz
