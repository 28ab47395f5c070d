/*
 * Checks what a task card shows and how tall it gets, without drawing one. Most tests lay a few
 * fields over one task's JSON, ask for the card's look at a fixed moment and compare the answer.
 * The height tests pass that look on, together with the name laid out at a set width, because
 * wrapping, chips and the due date's place all feed into the height.
 */
#include "screens/tasks/task_card.h"

#include "core/wire/enum_names.h"
#include "tests/app/core/testing/task_json.h"

#include <gtest/gtest.h>

namespace oz::test {
namespace {

using Due = TaskCardLook::Due;
using Messages = TaskCardLook::Messages;

// Every due date below is judged against this moment, so the results do not depend on the day the
// tests run.
const QDateTime kNow(QDate(2026, 3, 2), QTime(9, 0));

// The given fields are laid over the JSON of task 7, so a test spells out just what it is about;
// an empty object gives the plain task.
Task taskWith(const tk::Json &fields)
{
    return Task::fromJson(withFields(taskJson(7), fields));
}

TEST(TaskCard, TheDueDateIsRedOnceDueAmberWithinThreeWholeDays)
{
    struct Case {
        const char *due;
        Due expected;
    };
    // Days are counted whole: 6 March 05:00 is 3 days 20 hours away, which counts as 3 and is
    // soon, while 09:00 is a full 4 days and is later. The time of day matters on the day itself:
    // 08:00 has passed and is overdue, 09:30 has not and is soon.
    for (const Case &c : {Case{"2026-03-02T08:00:00", Due::overdue}, Case{"2026-03-06T05:00:00", Due::soon},
                          Case{"2026-03-06T09:00:00", Due::later}, Case{"2026-03-02T09:30:00", Due::soon}}) {
        const TaskCardLook look = TaskCard::look(taskWith({{"dueDate", c.due}}), {}, kNow);
        EXPECT_EQ(look.due, c.expected) << c.due;
    }
    EXPECT_EQ(TaskCard::look(taskWith({{"dueDate", "2026-03-06T05:00:00"}}), {}, kNow).dueText, QStringLiteral("6 Mar 2026"));
    EXPECT_EQ(TaskCard::look(taskWith({}), {}, kNow).due, Due::none);
}

TEST(TaskCard, UnreadMessagesStandOutReadOnesShowTheirCount)
{
    struct Case {
        int messages, unread;
        Messages expected;
        const char *text;
    };
    // Unread messages win over the total: 5 with 2 unread reads "2 unread", and the plain "5"
    // appears only once none is unread.
    for (const Case &c : {Case{5, 2, Messages::unread, "2 unread"}, Case{5, 0, Messages::total, "5"}, Case{0, 0, Messages::none, ""}}) {
        const TaskCardLook look = TaskCard::look(taskWith({{"messageCount", c.messages}, {"unreadCount", c.unread}}), {}, kNow);
        EXPECT_EQ(look.messages, c.expected) << c.messages << "/" << c.unread;
        EXPECT_EQ(look.messageText, QString::fromLatin1(c.text));
    }
}

TEST(TaskCard, TheBillingChipForEveryStatusButPending)
{
    struct Case {
        const char *billing;
        const char *label;
        quint32 colour;
    };
    for (const Case &c : {Case{"quoteGiven", "Quoted", 0xFF2563EB}, Case{"invoiced", "Invoiced", 0xFF6366F1}, Case{"cancelled", "Cancelled", 0xFFB91C1C},
                          Case{"foc", "FOC", 0xFF94A3B8}}) {
        const TaskCardLook look = TaskCard::look(taskWith({{"billingStatus", c.billing}}), {}, kNow);
        // Asserted, not expected, because the lines below dereference the chip.
        ASSERT_TRUE(look.billing) << c.billing;
        EXPECT_EQ(look.billing->label, QString::fromLatin1(c.label));
        EXPECT_EQ(look.billing->colour, c.colour);
        EXPECT_EQ(look.struck, std::string(c.billing) == "cancelled") << "only a cancelled task's name is struck";
    }
    EXPECT_FALSE(TaskCard::look(taskWith({{"billingStatus", "pending"}}), {}, kNow).billing);
}

TEST(TaskCard, TheAvatarIsTheFirstMemberTheTaskNames)
{
    const std::vector<Member> members{Member{.id = QStringLiteral("m1"), .name = QStringLiteral("Ann Lee")},
                                      Member{.id = QStringLiteral("m2"), .name = QStringLiteral("Bo Chen")}};
    // The task names m9, m2, m1 while the members run m1, m2. The search goes by the members, so
    // m1 is chosen although the task names it last, and m9 is passed over as no member.
    const TaskCardLook look = TaskCard::look(taskWith({{"assignees", tk::Json::array({{{"id", "m9"}}, {{"id", "m2"}}, {{"id", "m1"}}})}}), members, kNow);
    ASSERT_TRUE(look.assignee);
    EXPECT_EQ(look.assignee->id, QStringLiteral("m1")) << "the member list's order";
    EXPECT_FALSE(TaskCard::look(taskWith({{"assignees", tk::Json::array({{{"id", "m9"}}})}}), members, kNow).assignee) << "an assignee outside the members";
    EXPECT_FALSE(TaskCard::look(taskWith({}), members, kNow).assignee);
}

TEST(TaskCard, SelectionThickensTheBorderAndInsetsTheStrip)
{
    const QRectF card(10, 10, 240, 120);
    EXPECT_EQ(TaskCard::borderWidth(0), 1.0);
    EXPECT_EQ(TaskCard::borderWidth(1), 1.5);
    EXPECT_EQ(TaskCard::stripRect(card, 0), QRectF(10, 10, 3, 120));
    // Selected, the strip moves in by 2 at the left, top and bottom: x and y go from 10 to 12 and
    // the height from 120 to 116, while its width stays 3.
    EXPECT_EQ(TaskCard::stripRect(card, 1), QRectF(12, 12, 3, 116));
}

TEST(TaskCard, ThePillTitlesOfEnumeratedValues)
{
    EXPECT_EQ(formatTitle(QStringLiteral("TaskPriority.high")), QStringLiteral("High"));
    EXPECT_EQ(formatTitle(QStringLiteral("waitingApproval")), QStringLiteral("Waiting Approval"));
    // Only what follows the dot is titled, so nothing after it gives an empty title and not the
    // type's name.
    EXPECT_EQ(formatTitle(QStringLiteral("TaskPriority.")), QString());
    EXPECT_EQ(TaskCard::priorityTitle(TaskPriority::normal), QStringLiteral("Normal"));
    EXPECT_EQ(TaskCard::priorityTitle(TaskPriority::urgent), QStringLiteral("Urgent"));
    EXPECT_EQ(TaskCard::priorityPill().optionFor(TaskPriority::high).fill, 0xFFFEF3C7u);
}

// A card 240 wide, its name laid out as the lane lays it.
int cardHeight(const Task &task, const std::vector<Member> &members, bool hasProject)
{
    // The look is computed without regard to the project line, which is why hasProject goes to the
    // height separately.
    return TaskCard::height(task, TaskCardName(task, 240), TaskCard::look(task, members, kNow), hasProject);
}

TEST(TaskCard, ALongNameWrapsAndMakesTheCardTaller)
{
    const auto height = [](const Task &task, bool hasProject) { return cardHeight(task, {}, hasProject); };
    const Task shortName = taskWith({{"name", "Banner"}});
    const Task longName = taskWith({{"name", "Vinyl wrap for the north side of the delivery van with the new logo and phone number"}});
    EXPECT_GT(height(longName, true), height(shortName, true));
    EXPECT_GT(height(shortName, true), height(shortName, false)) << "the project line";
    EXPECT_GT(height(taskWith({{"billingStatus", "foc"}}), true), height(shortName, true)) << "the billing chip";
}

TEST(TaskCard, ADueDateTheMetaLineCannotHoldGoesBelowIt)
{
    const Task roomy = taskWith({{"dueDate", "2026-03-01T17:00:00"}});
    // Both tasks carry the same due date, so the extra height can only come from what crowds it:
    // the priority, the unread count and the avatar. The avatar needs m1 among the members to
    // appear.
    const Task crowded = taskWith({{"priority", 3}, {"dueDate", "2026-03-01T17:00:00"}, {"messageCount", 5}, {"unreadCount", 2}, {"assignees", tk::Json::array({{{"id", "m1"}}})}});
    const std::vector<Member> members{Member{.id = QStringLiteral("m1"), .name = QStringLiteral("Ann Lee")}};
    // The right side uses a default look, which has no due date, so equal heights mean that the
    // roomy card's date took no line of its own.
    EXPECT_EQ(cardHeight(roomy, members, true), TaskCard::height(taskWith({}), TaskCardName(taskWith({}), 240), {}, true))
        << "room enough: the same line";
    EXPECT_GT(cardHeight(crowded, members, true), cardHeight(roomy, members, true));
}

} // namespace
} // namespace oz::test
