#pragma once
// The direction of a page relative to a held window: newer items (the default) or older ones.
// A window that grows past its size drops items at the far end for that direction.
namespace oz {

enum class NewMessageState { messagesAfter, messagesBefore };

} // namespace oz
