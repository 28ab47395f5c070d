#pragma once
// A plain framed card around one view (an empty state, as a rule), 16 inside its edges.
#include "accounting/src/ui/kit/ac_frame.h"

namespace oz::accounting {

class AcCard final : public AcFrame
{
public:
    // Takes ownership of `child`.
    explicit AcCard(QWidget *child, QWidget *parent = nullptr);
};

} // namespace oz::accounting
