/*
 * Narrows a text field to numbers in two stages. The filter cleans each edit character by
 * character and never refuses one; whether the remaining characters form a number is left to the
 * field's validator, which runs numberFieldError() before the caller's own check. The unit label
 * is made before the base class, which places it, and the field keeps a pointer to it for later
 * changes.
 */
#include "accounting/src/ui/kit/ac_number_field.h"

#include "accounting/src/domain/parse_number.h"
#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_label.h"
#include "core/theme/accounting_tokens.h"

#include <QLabel>

namespace oz::accounting {
namespace {

bool isNumberCharacter(QChar c)
{
    // Compared with ASCII digits because QChar::isDigit() would let digits of other scripts
    // through.
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.') || c == QLatin1Char(',') || c == QLatin1Char('-');
}

QString numberCharacters(const QString &text)
{
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text) {
        if (isNumberCharacter(c))
            kept.append(c);
    }
    return kept;
}

QLabel *unitLabel(const QString &suffix)
{
    QLabel *label = acLabel(QStringLiteral("acNumberSuffix"), suffix, [] { return AcTextStyle{type::ac::muted(), AcColors::slate500()}; });
    label->setVisible(!suffix.isEmpty());
    return label;
}

} // namespace

QValidator::State AcNumberFilter::validate(QString &input, int &position) const
{
    const QString kept = numberCharacters(input);
    if (kept != input) {
        // The caret moves back by the number of characters dropped before it: "1a2b" with the
        // caret at 3 becomes "12" with the caret at 2. It is worked out before input is
        // overwritten.
        position = int(numberCharacters(input.left(position)).size());
        input = kept;
    }
    return Acceptable;
}

std::optional<QString> numberFieldError(const QString &text)
{
    // The filter lets "1-2" through, so the form of the whole text has to be judged here.
    if (text.trimmed().isEmpty() || parseNumber(text))
        return std::nullopt;
    return QStringLiteral("Not a number");
}

// The params are copied, not moved: unitLabel() reads the suffix in the same argument list, and
// the order in which arguments are evaluated is not fixed.
AcNumberField::AcNumberField(AcNumberFieldParams params, QWidget *parent) : AcNumberField(params, unitLabel(params.suffix), parent) {}

AcNumberField::AcNumberField(AcNumberFieldParams params, QLabel *suffix, QWidget *parent)
    : AcTextField({.label = params.label,
                   .text = params.text,
                   .hint = params.hint,
                   .help = params.help,
                   .validator = [further = std::move(params.validator)](const QString &text) -> std::optional<QString> {
                       if (std::optional<QString> error = numberFieldError(text))
                           return error;
                       // Blank text passes the check above, so the caller's validator must expect
                       // it too.
                       return further ? further(text) : std::nullopt;
                   },
                   .onChanged = std::move(params.onChanged),
                   .keyboard = Qt::ImhFormattedNumbersOnly,
                   .inputFilter = [](QObject *owner) { return new AcNumberFilter(owner); },
                   .textAlign = Qt::AlignRight},
                  suffix, parent),
      m_suffix(suffix)
{
    setObjectName(QStringLiteral("acNumberField"));
}

void AcNumberField::setSuffix(const QString &suffix)
{
    m_suffix->setText(suffix);
    m_suffix->setVisible(!suffix.isEmpty());
}

} // namespace oz::accounting
