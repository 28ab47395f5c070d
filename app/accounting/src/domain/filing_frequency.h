#pragma once
// How often an organization files its tax return, in the books' declaration order.

namespace oz::accounting {

enum class FilingFrequency { monthly, quarterly };

} // namespace oz::accounting
