#pragma once
// One production task of a client project: stage, priority, assignees, dates, print specs,
// printer, billing state and the quotation and discussion fields. Decoded from every task reply
// and realtime event; state holders share one Task and change its status and id in place.
// Identity (equality, hash) is the id alone.
#include "core/models/assign_once.h"
#include "core/models/print_spec.h"
#include "core/wire/date_time.h"
#include "core/wire/inline_list.h"
#include "core/wire/text_map.h"
#include "enums/billing_status.h"
#include "enums/task_priority.h"
#include "enums/task_status.h"

#include <toolkit/json/json.h>
#include <toolkit/json/json_node.h>

#include <QtCore/QHashFunctions>
#include <QtCore/QString>

#include <optional>
#include <vector>

namespace oz {

struct TaskComponentHelper;

class Task final
{
public:
    // A task's lists hold a few entries each; as many as they usually hold are kept inside the
    // task, so a reply of thousands of tasks spares a block, and its freeing, per list.
    using Assignees = InlineList<QString, 2>;
    using PrintSpecs = InlineList<PrintSpec, 2>;
    using LogIds = InlineList<int, 2>;
    using RecordIds = InlineList<QString, 1>;

    struct NewTask {
        Assignees assignees;
        std::optional<DateTime> created;
        QString name;
        PrintSpecs printSpecs;
        TaskPriority priority = TaskPriority::normal;
        std::optional<tk::Json> productParams;
        QString projectId;
        std::optional<QString> quoteGroup;
        std::optional<QString> saleProductId;
    };
    struct Changes {
        std::optional<QString> name;
        std::optional<QString> description;
        std::optional<DateTime> dueDate;
        std::optional<DateTime> dateCompleted;
        std::optional<TaskPriority> priority;
        std::optional<TaskStatus> status;
    };

    [[nodiscard]] static Task fromJson(const tk::JsonNode &json);
    // A task made here before the server knows it: no id, pending, stamped now.
    [[nodiscard]] static Task create(NewTask task);
    [[nodiscard]] static int getIdFromJson(const tk::JsonNode &json);

    [[nodiscard]] tk::Json toJson() const;
    [[nodiscard]] tk::Json toCreateJson() const;

    [[nodiscard]] int id() const { return m_id.get(); }
    [[nodiscard]] bool hasId() const { return m_id.isAssigned(); }
    void setId(int id) { m_id.assign(id); }

    [[nodiscard]] TaskStatus status() const { return m_status; }
    // Stamps the actual production start on printing and end on completed, every time.
    void setStatus(TaskStatus status);

    [[nodiscard]] Task copy() const { return *this; }
    [[nodiscard]] Task copyWith(const Changes &changes) const;
    // Refreshes this task from a fresh copy of it; see the .cpp for what is kept.
    void replaceWith(const Task &other);

    [[nodiscard]] QString statusName() const;
    [[nodiscard]] bool isInProgress() const;
    [[nodiscard]] bool isDeprecated() const;
    [[nodiscard]] bool isCancelledWhilePrinting() const;
    [[nodiscard]] QString stagingBlockedMessage() const;
    [[nodiscard]] bool canStageTo(TaskStatus target) const;
    [[nodiscard]] TaskComponentHelper componentHelper(std::optional<TaskStatus> status = std::nullopt) const;

    QString name;
    QString description;
    std::optional<DateTime> dueDate;
    std::optional<int> productionDuration;
    std::optional<QString> printerId;
    std::optional<QString> materialId;
    std::optional<DateTime> productionStartTime;
    LogIds workActivityLogs;
    std::optional<int> runs;
    std::optional<double> productionQuantity;
    TaskPriority priority = TaskPriority::normal;
    std::optional<QString> barcode;
    RecordIds stockTransactions;
    std::optional<DateTime> actualProductionStartTime;
    std::optional<DateTime> actualProductionEndTime;
    Assignees assignees;
    QString projectId;
    std::optional<DateTime> dateCompleted;
    RecordIds progressLogs;
    std::optional<DateTime> updatedAt;
    DateTime createdAt;
    std::optional<DateTime> created;
    std::optional<QString> ref;
    std::optional<QString> size;
    std::optional<int> quantity;
    BillingStatus billingStatus = BillingStatus::pending;
    int messageCount = 0;
    std::optional<int> lastMessageId;
    std::optional<int> firstMessageId;
    int unreadCount = 0;
    PrintSpecs printSpecs;
    std::optional<QString> saleProductId;
    std::optional<TextMap> productOptions;
    std::optional<tk::Json> productParams;  // an object of non-null values
    std::optional<QString> quoteGroup;
    bool isReprint = false;
    std::optional<double> areaM2Override;

    // Both throw AssignOnceError when a task has no id.
    friend bool operator==(const Task &a, const Task &b) { return a.id() == b.id(); }
    friend size_t qHash(const Task &task, size_t seed = 0) { return ::qHash(task.id(), seed); }

private:
    Task() = default;

    AssignOnce<int> m_id{"Task.id"};
    TaskStatus m_status = TaskStatus::pending;
};

} // namespace oz
