#pragma once
// Empties a layout whose rows are rebuilt from new values, when a row may be the sender of the
// click being handled: each widget leaves at once and is deleted once the event is over.
class QLayout;

namespace oz {

void emptyLayoutLater(QLayout *layout);

} // namespace oz
