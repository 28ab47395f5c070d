/*
 * Decodes an inbox page, turning each entry of "result" into a TaskActivity and then into an
 * InboxItem.
 */
#include "core/models/inbox_page.h"

#include "core/wire/json_reader.h"

namespace oz {

InboxPage InboxPage::fromJson(const tk::JsonNode &json)
{
    const JsonReader reader(json, "InboxPage");
    // fromActivity copies the seen flag out of the activity, so the item's own flag starts equal
    // to the activity's.
    const auto itemOf = [](const tk::JsonNode &entry) { return InboxItem::fromActivity(TaskActivity::fromJson(entry)); };
    return {.items = reader.list("result", itemOf),
            .lastInboxId = reader.optional<int>("lastInboxId"),
            .firstInboxId = reader.optional<int>("firstInboxId"),
            .unseenCount = reader.optional<int>("unseenCount"),
            .totalCount = reader.optional<int>("totalCount")};
}

} // namespace oz
