#pragma once
// The number input of the accounting forms: right-aligned, an optional unit after the value
// ("%", "days"), and only digits, points, commas and minus signs can be typed or pasted. It
// fails validation with "Not a number" when the text, commas aside, is no decimal number; an
// empty field passes. Screens read it with parseNumber.
#include "accounting/src/ui/kit/ac_text_field.h"

#include <QValidator>

class QLabel;

namespace oz::accounting {

// The filter of the number and money inputs: every character other than 0 to 9, ".", "," and
// "-" is dropped from an edit, the caret kept after what it followed.
class AcNumberFilter final : public QValidator
{
public:
    explicit AcNumberFilter(QObject *parent) : QValidator(parent) {}

    State validate(QString &input, int &position) const override;
};

// None for an empty or blank text and for a number; else "Not a number".
[[nodiscard]] std::optional<QString> numberFieldError(const QString &text);

struct AcNumberFieldParams {
    QString label;
    QString text;
    QString hint;
    QString help;
    std::function<void(const QString &)> onChanged;
    QString suffix;
    // A further check of a number, run once the text reads as one.
    std::function<std::optional<QString>(const QString &)> validator;
};

class AcNumberField final : public AcTextField
{
public:
    explicit AcNumberField(AcNumberFieldParams params, QWidget *parent = nullptr);

    // The unit after the value follows what the value counts (the chosen item's unit); none
    // when empty.
    void setSuffix(const QString &suffix);

private:
    AcNumberField(AcNumberFieldParams params, QLabel *suffix, QWidget *parent);

    QLabel *m_suffix;
};

} // namespace oz::accounting
