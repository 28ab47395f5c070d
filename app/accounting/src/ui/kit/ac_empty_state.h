#pragma once
// What a books' list or panel shows when it has nothing: the kit's empty state in the books'
// look, the icon in a small framed square, a title and an optional line of explanation.
#include "accounting/src/ui/kit/ac_icon.h"
#include "components/empty_state.h"

namespace oz::accounting {

[[nodiscard]] const EmptyStateStyle &acEmptyStateStyle();

[[nodiscard]] EmptyState *acEmptyState(AcIcon icon, const QString &title, const QString &message = {}, QWidget *parent = nullptr);

} // namespace oz::accounting
