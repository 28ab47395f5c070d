#include "notifiers/member_list_notifier.h"

#include "tests/app/core/api/websocket_clients/realtime_fixture.h"

#include <gtest/gtest.h>

namespace oz::test {
namespace {

Member memberNamed(const char *id, const char *name)
{
    return Member::fromJson(tk::Json::parse(QStringLiteral(R"({"id":"%1","name":"%2","role":"member","createdAt":"2024-03-01T08:00:00.000Z"})")
                                                .arg(QLatin1String(id), QLatin1String(name))
                                                .toStdString()));
}

// A list holder over a client that never connects (no request leaves it).
struct HeldMembers {
    HeldMembers()
    {
        // Starts with Ada (m1) and Bo (m2), Ada selected, and a shown error.
        notifier.applyChange({.type = MemberChangeType::created, .memberId = "m2", .member = memberNamed("m2", "Bo")});
        notifier.applyChange({.type = MemberChangeType::created, .memberId = "m1", .member = memberNamed("m1", "Ada")});
        selected.set(memberNamed("m1", "Ada"));
        notifier.loadMembers();
    }

    [[nodiscard]] std::vector<QString> names() const
    {
        std::vector<QString> names;
        for (const Member &member : notifier.state().members)
            names.push_back(member.name);
        return names;
    }

    std::shared_ptr<MemberWebSocketClient> client =
        std::make_shared<MemberWebSocketClient>(QStringLiteral("http://127.0.0.1:9"), &noToken);
    SelectedMemberNotifier selected;
    MemberListNotifier notifier{client, &selected};
};

TEST(MemberListNotifierTest, LoadingWhileDisconnectedFailsIntoTheState)
{
    HeldMembers held;
    auto &notifier = held.notifier;
    EXPECT_EQ(notifier.state().error, "Failed to load members: WebSocket is not connected. Call connect() first.");
    EXPECT_FALSE(notifier.state().isLoading);
    EXPECT_ANY_THROW(notifier.subscribeToMember(QStringLiteral("m1")));
}

TEST(MemberListNotifierTest, ChangeEventsMeetTheListAndTheSelection)
{
    struct Row {
        const char *what;
        MemberChangeEvent event;
        std::vector<QString> names;
        std::optional<QString> selectedName;
        bool errorCleared;
    };
    const std::vector<Row> rows{
        {"duplicate created is ignored", {.type = MemberChangeType::created, .memberId = "m1", .member = memberNamed("m1", "Ada 2")},
         {"Ada", "Bo"}, "Ada", false},
        {"invited puts a new member first", {.type = MemberChangeType::invited, .memberId = "m3", .member = memberNamed("m3", "Cy")},
         {"Cy", "Ada", "Bo"}, "Ada", true},
        {"updated without a member is ignored", {.type = MemberChangeType::updated, .memberId = "m1"}, {"Ada", "Bo"}, "Ada", false},
        {"role changed replaces in place and the selection",
         {.type = MemberChangeType::roleChanged, .memberId = "m1", .member = memberNamed("m1", "Ada Admin")},
         {"Ada Admin", "Bo"}, "Ada Admin", true},
        {"removed of an unknown id clears the error", {.type = MemberChangeType::removed, .memberId = "m9"}, {"Ada", "Bo"}, "Ada", true},
        {"deleted of the selected member clears it", {.type = MemberChangeType::deleted, .memberId = "m1"}, {"Bo"}, std::nullopt, true},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        HeldMembers fresh;
        fresh.notifier.applyChange(row.event);
        EXPECT_EQ(fresh.names(), row.names);
        const std::optional<Member> &now = fresh.selected.state();
        EXPECT_EQ(now ? std::optional<QString>(now->name) : std::nullopt, row.selectedName);
        EXPECT_EQ(!fresh.notifier.state().error.has_value(), row.errorCleared);
    }
}

} // namespace
} // namespace oz::test
