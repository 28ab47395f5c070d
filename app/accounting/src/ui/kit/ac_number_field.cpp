#include "accounting/src/ui/kit/ac_number_field.h"

#include "accounting/src/domain/parse_number.h"
#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_label.h"

#include <QLabel>

namespace oz::accounting {
namespace {

bool isNumberCharacter(QChar c)
{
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

QWidget *unitLabel(const QString &suffix)
{
    if (suffix.isEmpty())
        return nullptr;
    return acLabel(QStringLiteral("acNumberSuffix"), suffix, [] { return AcTextStyle{acFont(12), AcColors::slate500()}; });
}

} // namespace

QValidator::State AcNumberFilter::validate(QString &input, int &position) const
{
    const QString kept = numberCharacters(input);
    if (kept != input) {
        position = int(numberCharacters(input.left(position)).size());
        input = kept;
    }
    return Acceptable;
}

std::optional<QString> numberFieldError(const QString &text)
{
    if (text.trimmed().isEmpty() || parseNumber(text))
        return std::nullopt;
    return QStringLiteral("Not a number");
}

AcNumberField::AcNumberField(AcNumberFieldParams params, QWidget *parent)
    : AcTextField({.label = params.label,
                   .text = params.text,
                   .hint = params.hint,
                   .help = params.help,
                   .validator = [further = std::move(params.validator)](const QString &text) -> std::optional<QString> {
                       if (std::optional<QString> error = numberFieldError(text))
                           return error;
                       return further ? further(text) : std::nullopt;
                   },
                   .onChanged = std::move(params.onChanged),
                   .keyboard = Qt::ImhFormattedNumbersOnly,
                   .inputFilter = [](QObject *owner) { return new AcNumberFilter(owner); },
                   .textAlign = Qt::AlignRight},
                  unitLabel(params.suffix), parent)
{
    setObjectName(QStringLiteral("acNumberField"));
}

} // namespace oz::accounting
