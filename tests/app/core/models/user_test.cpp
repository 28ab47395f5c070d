/*
 * Covers how users and members are decoded and written, their role checks, and the short forms of
 * their names. A user's id, organization and creation date can be assigned once: reading one too
 * early throws, and the writer leaves an unassigned one out. Members are more lenient with missing
 * text but still insist on a creation date. CurrentUser is state shared by the whole process, so
 * the test that sets it also clears it.
 */
#include "core/models/user.h"

#include "core/models/member.h"
#include "core/models/current_user.h"
#include "core/wire/decode_error.h"
#include "json_edit.h"

#include <gtest/gtest.h>

namespace oz {
namespace {

using test::edited;
using test::kRemove;

tk::Json baseUser()
{
    return tk::Json::parse(R"({"id": "u1", "name": "Ann Lee", "role": "Admin", "email": "ann@acme.test",
        "phone": 555, "departmentId": "d1", "createdAt": "2024-03-01T08:00:00.000Z",
        "organization": {"id": "o1"}, "color": 12})");
}

TEST(User, DecodesStrictly)
{
    // The phone must be a number or null, so "0555" is refused. An organization given as bare text
    // is accepted, while an object with a numeric id is not.
    test::expectDecoding(baseUser(), &User::fromJson, {
        {"base", {}, true},
        {"phone_text", {{"phone", "0555"}}, false},
        {"phone_null", {{"phone", nullptr}}, true},
        {"id_number", {{"id", 1}}, false},
        {"organization_id_number", {{"organization", {{"id", 1}}}}, false},
        {"organization_text", {{"organization", "o1"}}, true},
        {"email_missing", {{"email", kRemove}}, false},
        {"created_at_unparsable", {{"createdAt", "yesterday"}}, false},
    });
}

TEST(User, WritesWhatIsAssigned)
{
    struct Row {
        const char *name;
        std::vector<test::JsonEdit> edits;
        std::vector<std::string> keys;
    };
    // A missing id or organization does not fail the decode. Its key is then left out of the
    // output instead of being written as null.
    const std::vector<Row> rows{
        {"complete", {}, {"name", "role", "email", "phone", "department", "id", "organization", "createdAt"}},
        {"no_organization", {{"organization", kRemove}}, {"name", "role", "email", "phone", "department", "id", "createdAt"}},
        {"no_id", {{"id", kRemove}}, {"name", "role", "email", "phone", "department", "createdAt"}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(test::keysOf(User::fromJson(edited(baseUser(), row.edits)).toJson()), row.keys);
    }
    const tk::Json json = User::fromJson(baseUser()).toJson();
    EXPECT_EQ(json["department"].dump(), R"({"id":"d1"})");
    // The department behaves differently: without a value the object is still written, with a null
    // id.
    EXPECT_EQ(User::fromJson(edited(baseUser(), {{"departmentId", nullptr}})).toJson()["department"].dump(), R"({"id":null})");
    EXPECT_EQ(json["organization"].dump(), R"({"id":"o1"})");
    EXPECT_EQ(json["createdAt"], "2024-03-01T08:00:00.000Z");
}

TEST(User, AssignOnceMembers)
{
    const User withoutOrganization = User::fromJson(edited(baseUser(), {{"organization", kRemove}}));
    EXPECT_THROW((void)withoutOrganization.organizationId(), AssignOnceError);

    User registering = User::forRegistration("Ann", "ann@acme.test");
    EXPECT_EQ(registering.role, "member");
    EXPECT_THROW((void)registering.id(), AssignOnceError);
    EXPECT_THROW((void)registering.createdAt(), AssignOnceError);
    // Phone and department are written even though registration never set them, because they are
    // ordinary fields and not assign-once ones.
    EXPECT_EQ(test::keysOf(registering.toJson()), (std::vector<std::string>{"name", "role", "email", "phone", "department"}));
    registering.setId("u9");
    // Assigning null counts as the one assignment: a second call throws, and createdAt is from now
    // on written as null instead of being left out.
    registering.setCreatedAt(std::nullopt);
    EXPECT_THROW(registering.setId("u10"), AssignOnceError);
    EXPECT_THROW(registering.setCreatedAt(std::nullopt), AssignOnceError);
    EXPECT_TRUE(registering.toJson()["createdAt"].is_null());
    EXPECT_FALSE(registering == withoutOrganization);
    // The left side has no id yet, and comparing needs both.
    EXPECT_THROW((void)(User::forRegistration("B", "b@x") == registering), AssignOnceError);
}

TEST(User, RoleHelpersAndNames)
{
    struct Row {
        const char *role;
        bool admin;
        bool prices;
        bool records;
    };
    // The columns are admin, prices and records. Each right includes the roles of the one before
    // it: managers add pricing, and the two production roles add recording.
    for (const Row &row : {Row{"Admin", true, true, true}, Row{"manager", false, true, true},
                           Row{"production-head", false, false, true}, Row{"production", false, false, true},
                           Row{"design", false, false, false}}) {
        SCOPED_TRACE(row.role);
        User user = User::fromJson(baseUser());
        user.role = row.role;
        EXPECT_EQ(user.isAdmin(), row.admin);
        EXPECT_EQ(user.canPriceQuotes(), row.prices);
        EXPECT_EQ(user.canRecordMaterials(), row.records);
    }
    User user = User::fromJson(baseUser());
    // The short name keeps the first word and adds the initial of the second, so "Ab Cd Ef" gives
    // "Ab C." and ignores Ef. Initials use each word and are upper case, even for "ann".
    for (const auto &[name, shortName, initials] : std::vector<std::tuple<QString, QString, QString>>{
             {"Ab", "Ab", "A"}, {"Ab Cd Ef", "Ab C.", "ACE"}, {"ann", "ann", "A"}}) {
        SCOPED_TRACE(name.toStdString());
        user.name = name;
        EXPECT_EQ(user.nameShort(), shortName);
        EXPECT_EQ(user.initials(), initials);
    }
    user.name = "ann lee";
    // Just the first letter of the whole name is raised, not that of each word.
    EXPECT_EQ(user.displayName(), "Ann lee");
}

TEST(User, GetIdFromJsonNeverFails)
{
    EXPECT_EQ(User::getIdFromJson(tk::Json::parse(R"({"id": "u1"})")), QString("u1"));
    EXPECT_EQ(User::getIdFromJson(tk::Json::parse(R"({"id": null})")), std::nullopt);
    EXPECT_EQ(User::getIdFromJson(tk::Json::parse(R"({"id": 5})")), std::nullopt);
    // Even a document that is not an object gives an empty result instead of an error.
    EXPECT_EQ(User::getIdFromJson(tk::Json("u1")), std::nullopt);
}

TEST(Member, DecodesWithEmptyTextFallbacks)
{
    const tk::Json base = tk::Json::parse(R"({"id": "m1", "name": "ab cd", "email": "Ann@Acme.test", "role": "admin",
        "createdAt": "2024-03-01T08:00:00.000-05:00"})");
    EXPECT_EQ(Member::fromJson(edited(base, {{"role", kRemove}})).role, "");
    EXPECT_EQ(Member::fromJson(edited(base, {{"name", nullptr}})).name, "");
    EXPECT_THROW((void)Member::fromJson(edited(base, {{"createdAt", kRemove}})), DecodeError);
    // The empty-text fallback covers a missing or null value, not one of the wrong type.
    EXPECT_THROW((void)Member::fromJson(edited(base, {{"role", 1}})), DecodeError);

    const Member member = Member::fromJson(base);
    EXPECT_TRUE(member.activeTaskIds.empty());
    const QList<QRgb> palette{0xFF2563EB, 0xFF8B5CF6, 0xFF10B981, 0xFFF59E0B};
    // No colour is in the document, so the member gets one of these four. Which one is left open
    // here.
    EXPECT_TRUE(palette.contains(member.color.rgba()));
    const tk::Json json = member.toJson();
    // Colour and active task ids exist only in memory and are not written.
    EXPECT_EQ(test::keysOf(json), (std::vector<std::string>{"id", "name", "email", "role", "createdAt"}));
    // Written in UTC: 08:00 at five hours behind is 13:00.
    EXPECT_EQ(json["createdAt"], "2024-03-01T13:00:00.000Z");
}

TEST(Member, InitialsAndCurrentUser)
{
    Member member = Member::fromJson(tk::Json::parse(R"({"name": "ab cd", "email": "ANN@acme.test",
        "createdAt": "2024-03-01"})"));
    // Unlike a user's initials, these keep the case of the name.
    EXPECT_EQ(member.initials(), "ac");
    member.name = "Ab";
    EXPECT_EQ(member.initials(), "A");
    // Another test in the same process may have left a user set, and the next line needs none.
    CurrentUser::clear();
    EXPECT_THROW((void)member.isCurrentUser(), AssignOnceError);
    CurrentUser::set(User::fromJson(baseUser()));
    // The member has no id and another name, so the match rests on the email, compared without
    // regard to case.
    EXPECT_TRUE(member.isCurrentUser());
    // Keeps the user from leaking into tests that run later.
    CurrentUser::clear();
}

} // namespace
} // namespace oz
