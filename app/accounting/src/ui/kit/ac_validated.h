#pragma once
// The form fields that check what they hold. A field shows nothing until its screen validates
// the form, as a rule on saving: then each field's message appears under it, and the screen
// saves only when every one passed.
//
//   if (!acValidateForm(m_form))
//       return;   // the messages are showing
class QWidget;

namespace oz::accounting {

class AcValidated
{
public:
    virtual ~AcValidated() = default;

    // Shows the field's message, or clears it; true when the field passes.
    virtual bool validate() = 0;
};

// Validates every field in `form` (all of them, so that every message shows); true when all passed.
[[nodiscard]] bool acValidateForm(QWidget *form);

} // namespace oz::accounting
