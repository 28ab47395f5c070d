#include "core/models/inbox_page.h"

#include "core/wire/json_reader.h"

namespace oz {

InboxPage InboxPage::fromJson(const tk::Json &json)
{
    const JsonReader reader(json, "InboxPage");
    return {.items = reader.list("result", [](const tk::Json &entry) { return InboxItem::fromActivity(TaskActivity::fromJson(entry)); }),
            .lastInboxId = reader.optional<int>("lastInboxId"),
            .firstInboxId = reader.optional<int>("firstInboxId"),
            .unseenCount = reader.optional<int>("unseenCount"),
            .totalCount = reader.optional<int>("totalCount")};
}

} // namespace oz
