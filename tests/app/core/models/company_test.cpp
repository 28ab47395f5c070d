/*
 * Covers the JSON rules of companies, organizations and invitations, and how a new company is
 * created. Each record has a valid base object; a test applies a few edits to it, decodes the
 * result and compares fields or expects a DecodeError, so a row shows the effect of just the keys
 * it names. Company creation also depends on process-wide state, the current user, which the test
 * clears before and after use. The sample company depends on the clock, which is replaced for that
 * test.
 */
#include "core/models/company.h"

#include "core/models/current_user.h"
#include "core/models/invitation.h"
#include "core/models/organization.h"
#include "core/wire/decode_error.h"
#include "core/wire/random_source.h"
#include "json_edit.h"
#include "toolkit/async/fake_clock.h"

#include <gtest/gtest.h>

#include <QtCore/QUuid>

namespace oz {
namespace {

using test::edited;
using test::kRemove;

// The rows edit this record, so it has to stay valid by itself; kind and isActive are left out so
// that the base row shows their defaults.
tk::Json baseCompany()
{
    return tk::Json::parse(R"({"id": "c1", "name": "Acme", "description": "Signs",
        "createdAt": "2024-03-01T08:00:00.000Z", "createdBy": {"id": "u1"}, "color": "#10B981"})");
}

TEST(Company, FallbacksAndColours)
{
    struct Row {
        const char *name;
        std::vector<test::JsonEdit> edits;
        bool active;
        bool customer;
        std::optional<QRgb> color;
        std::optional<QString> createdBy;
    };
    // Six digits get full opacity, with or without the hash: 10B981 becomes 0xFF10B981. Eight
    // digits carry their own alpha first. "#FFF" is not expanded as in CSS but read as the number
    // 0x00000FFF, whose alpha is 0. Text that is no number gives no colour.
    const std::vector<Row> rows{
        {"base", {}, true, true, 0xFF10B981, QString("u1")},
        {"inactive_supplier", {{"isActive", false}, {"kind", "supplier"}}, false, false, 0xFF10B981, QString("u1")},
        {"kind_null", {{"kind", nullptr}}, true, true, 0xFF10B981, QString("u1")},
        {"colour_without_hash", {{"color", "10B981"}}, true, true, 0xFF10B981, QString("u1")},
        {"colour_with_alpha", {{"color", "#8010B981"}}, true, true, 0x8010B981, QString("u1")},
        {"short_colour_is_a_number", {{"color", "#FFF"}}, true, true, 0x00000FFF, QString("u1")},
        {"colour_unreadable", {{"color", "green"}}, true, true, std::nullopt, QString("u1")},
        {"created_by_text", {{"createdBy", "u1"}}, true, true, 0xFF10B981, std::nullopt},
        {"created_by_numeric_id", {{"createdBy", {{"id", 3}}}}, true, true, 0xFF10B981, std::nullopt},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const Company company = Company::fromJson(edited(baseCompany(), row.edits));
        EXPECT_EQ(company.isActive, row.active);
        EXPECT_EQ(company.isCustomer(), row.customer);
        EXPECT_EQ(company.color ? std::optional<QRgb>(company.color->rgba()) : std::nullopt, row.color);
        // The creator is taken only from an object whose id is text. A bare "u1" or a numeric id
        // leaves it empty and does not fail the record.
        EXPECT_EQ(company.createdBy, row.createdBy);
        EXPECT_FALSE(company.isSample);
    }
    // These are the limits of the leniency: createdAt is required, and a colour that is a number
    // is refused although unreadable colour text is accepted.
    EXPECT_THROW((void)Company::fromJson(edited(baseCompany(), {{"createdAt", kRemove}})), DecodeError);
    EXPECT_THROW((void)Company::fromJson(edited(baseCompany(), {{"isActive", "yes"}})), DecodeError);
    EXPECT_THROW((void)Company::fromJson(edited(baseCompany(), {{"color", 5}})), DecodeError);
}

TEST(Company, WritesTheRequestBody)
{
    Company company = Company::fromJson(edited(baseCompany(), {{"color", kRemove}}));
    const tk::Json json = company.toJson();
    // The body has a fixed key order and leaves out createdAt and kind, so it is not a full copy
    // of the record.
    EXPECT_EQ(test::keysOf(json), (std::vector<std::string>{"id", "name", "description", "isActive", "createdBy", "email",
                                                            "phone", "industry", "contactName", "color"}));
    // A company without a colour still sends one, this grey.
    EXPECT_EQ(json["color"], "#9E9E9E");
    company.color = RecordColor(0x8010B981);
    // Alpha is dropped on writing, so 0x8010B981 goes out as #10B981 and would come back fully
    // opaque.
    EXPECT_EQ(company.toJson()["color"], "#10B981");
}

TEST(Company, CreateNeedsASignedInUserAndUsesTimeBasedIds)
{
    // The current user outlives a single test. Without this call, a user left behind by another
    // test would let create succeed where it must throw.
    CurrentUser::clear();
    EXPECT_THROW((void)Company::create({.name = "New", .description = ""}), AssignOnceError);
    CurrentUser::set(User(std::nullopt, "a@b.test", "Ann", "admin", QString("u1")));
    const SeededRandom random(3);
    Company company = Company::create({.name = "New", .description = "d", .email = QString("x@y.test")});
    EXPECT_EQ(QUuid(company.id).version(), QUuid::Time);
    EXPECT_EQ(company.createdBy, QString("u1"));
    EXPECT_EQ(company.kind, "customer");
    EXPECT_TRUE(company.isActive);
    // A new company has no creation time until it is set. Reading it too early throws, and so does
    // setting it a second time.
    EXPECT_THROW((void)company.createdAt(), AssignOnceError);
    company.setCreatedAt(DateTime::utc({2024, 3, 5}));
    EXPECT_THROW(company.setCreatedAt(DateTime::utc({2024, 3, 6})), AssignOnceError);
    CurrentUser::clear();
}

TEST(Company, SampleIsThePlaceholderClient)
{
    // Holds the time still, so that the sample's createdAt and the later DateTime::now() give the
    // same moment.
    const tk::FakeClock clock(DateTime::utc({2024, 3, 5}).toQDateTime());
    const Company sample = Company::sample();
    EXPECT_EQ(sample.id, "sample-company-id");
    EXPECT_TRUE(sample.isSample);
    EXPECT_EQ(sample.createdBy, QString("SAMPLE"));
    EXPECT_EQ(sample.createdAt(), DateTime::now());
    EXPECT_EQ(sample.color, std::nullopt);
}

tk::Json baseOrganization()
{
    return tk::Json::parse(R"({"id": "o1", "name": "Acme", "createdBy": {"id": "u1"}, "users": [{"id": "u1"}],
        "projects": [{"id": "p1"}], "companies": [{"id": "c1"}], "createdAt": "2024-03-01T08:00:00.000Z",
        "updatedAt": "2024-03-02T08:00:00.000Z", "isDomainOwner": true, "privateDomain": "acme.test",
        "companyAddress": "Main St", "profileUrl": "https://logo", "description": "Printing"})");
}

// The flag that ends each row tells whether decoding should succeed. A null is accepted for
// companies but not for projects, and one user without an id fails the whole organization.
TEST(Organization, DecodesStrictly)
{
    test::expectDecoding(baseOrganization(), &Organization::fromJson, {
        {"base", {}, true},
        {"companies_null", {{"companies", nullptr}}, true},
        {"projects_null", {{"projects", nullptr}}, false},
        {"created_by_without_id", {{"createdBy", tk::Json::object()}}, false},
        {"created_by_missing", {{"createdBy", kRemove}}, false},
        {"user_without_id", {{"users", tk::Json::array({tk::Json::object()})}}, false},
        {"domain_owner_missing", {{"isDomainOwner", kRemove}}, false},
    });
    EXPECT_TRUE(Organization::fromJson(edited(baseOrganization(), {{"companies", nullptr}})).companies.empty());
}

TEST(Organization, WritesInOrderAndCopiesWithClearing)
{
    const Organization organization = Organization::fromJson(baseOrganization());
    // The creator object is written as a plain createdById, and isDomainOwner and privateDomain
    // are not written at all. The output therefore lacks keys that decoding requires and cannot be
    // fed back to fromJson.
    EXPECT_EQ(test::keysOf(organization.toJson()),
              (std::vector<std::string>{"id", "name", "description", "createdById", "users", "projects", "companies",
                                        "createdAt", "updatedAt", "profileUrl", "companyAddress"}));
    const Organization cleared = organization.copyWith({.clearProfileUrl = true});
    Organization expected = organization;
    expected.profileUrl.reset();
    EXPECT_EQ(cleared, expected);
    // An empty optional that is passed explicitly clears the description, whereas leaving the
    // argument out keeps it, as the next check shows. The profile URL is cleared by a flag of its
    // own.
    EXPECT_EQ(organization.copyWith({.description = std::optional<QString>()}).description, std::nullopt);
    EXPECT_EQ(organization.copyWith({.name = "New"}).description, QString("Printing"));
    EXPECT_EQ(organization.copyWith({.companyAddress = QString("Side St")}).companyAddress, QString("Side St"));
}

tk::Json baseInvitation()
{
    return tk::Json::parse(R"({"id": "i1", "email": "b@acme.test", "status": "pending", "role": "design",
        "expiresAt": "2024-03-08T00:00:00.000Z", "organization": {"id": "o1", "name": "Acme"}, "token": "t0k"})");
}

TEST(Invitation, StatusAndDatesAreLenient)
{
    struct Row {
        const char *name;
        std::vector<test::JsonEdit> edits;
        InvitationStatus status;
        bool hasExpiry;
    };
    // Status ignores case, and a missing or unknown one becomes pending. A date that is text but
    // cannot be read gives no date, so "soon" leaves the invitation without an expiry.
    const std::vector<Row> rows{
        {"base", {}, InvitationStatus::pending, true},
        {"capitals", {{"status", "ACCEPTED"}}, InvitationStatus::accepted, true},
        {"unknown_status", {{"status", "revoked"}}, InvitationStatus::pending, true},
        {"status_missing", {{"status", kRemove}}, InvitationStatus::pending, true},
        {"expiry_not_a_date", {{"expiresAt", "soon"}}, InvitationStatus::pending, false},
        {"created_at_not_a_date", {{"createdAt", "then"}}, InvitationStatus::pending, true},
        {"inviter_with_null_id", {{"invitedBy", {{"id", nullptr}}}}, InvitationStatus::pending, true},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const Invitation invitation = Invitation::fromJson(edited(baseInvitation(), row.edits));
        EXPECT_EQ(invitation.status, row.status);
        EXPECT_EQ(invitation.expiresAt.has_value(), row.hasExpiry);
    }
    // A wrong kind is still refused: an expiry of 5 fails where "soon" did not, and a numeric
    // inviter id fails where a null one passed. The organization, its name and the token are
    // required.
    for (const auto &[name, edits] : std::vector<std::pair<const char *, std::vector<test::JsonEdit>>>{
             {"organization_missing", {{"organization", kRemove}}},
             {"organization_without_name", {{"organization", {{"id", "o1"}}}}},
             {"expiry_number", {{"expiresAt", 5}}},
             {"inviter_text", {{"invitedBy", "u1"}}},
             {"inviter_numeric_id", {{"invitedBy", {{"id", 1}}}}},
             {"token_missing", {{"token", kRemove}}}}) {
        SCOPED_TRACE(name);
        EXPECT_THROW((void)Invitation::fromJson(edited(baseInvitation(), edits)), DecodeError);
    }
}

TEST(Invitation, RoundTrips)
{
    const Invitation invitation = Invitation::fromJson(baseInvitation());
    const tk::Json json = invitation.toJson();
    // The organization is written name first although the input has id first, and the absent
    // createdAt and invitedBy are left out, not written as null.
    EXPECT_EQ(json.dump(), R"({"id":"i1","email":"b@acme.test","status":"pending","role":"design",)"
                           R"("expiresAt":"2024-03-08T00:00:00.000Z","organization":{"name":"Acme","id":"o1"},"token":"t0k"})");
    EXPECT_EQ(Invitation::fromJson(json), invitation);
}

} // namespace
} // namespace oz
