/*
 * Validates the AcValidated widgets at any depth under a form; validate() stands left of && so
 * that an earlier failure skips none.
 */
#include "accounting/src/ui/kit/ac_validated.h"

#include <QWidget>

namespace oz::accounting {

bool acValidateForm(QWidget *form)
{
    bool passed = true;
    for (QWidget *widget : form->findChildren<QWidget *>()) {
        if (auto *field = dynamic_cast<AcValidated *>(widget))
            passed = field->validate() && passed;
    }
    return passed;
}

} // namespace oz::accounting
