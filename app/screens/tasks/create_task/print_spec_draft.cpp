/*
 * Reads the typed texts leniently: what does not parse falls back to a default or is left out, and
 * no error is reported.
 */
#include "screens/tasks/create_task/print_spec_draft.h"

#include <QLocale>

#include <cmath>

namespace oz {

bool PrintSpecDraft::isEmpty() const
{
    return ref.trimmed().isEmpty() && width.trimmed().isEmpty() && height.trimmed().isEmpty()
        && quantity.trimmed().isEmpty();
}

double readSide(const QString &text)
{
    QString number = text.trimmed();
    // Completes a bare point on either side before parsing: "12." becomes "12.0", ".5" becomes
    // "0.5", and a lone "." passes through both steps to "0.0", which reads 0.
    if (number.endsWith(QLatin1Char('.')))
        number.append(QLatin1Char('0'));
    if (number.startsWith(QLatin1Char('.')))
        number.prepend(QLatin1Char('0'));
    bool ok = false;
    const double value = QLocale::c().toDouble(number, &ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

QString sizeText(double width, double height)
{
    const auto written = [](double side) { return QString::number(side, 'f', QLocale::FloatingPointShortest); };
    return written(width) + QChar(0x00D7) + written(height) + QStringLiteral(" cm");
}

std::optional<PrintSpec> PrintSpecDraft::toPrintSpec() const
{
    if (isEmpty())
        return std::nullopt;
    const QString reference = ref.trimmed();
    const double w = readSide(width);
    const double h = readSide(height);
    bool whole = false;
    const int pieces = quantity.trimmed().toInt(&whole);
    // Width "300" with a blank height gives no size at all, and pieces typed as "abc" give 1.
    return PrintSpec::create(whole ? pieces : 1, reference.isEmpty() ? std::nullopt : std::optional(reference),
                             w > 0 && h > 0 ? std::optional(sizeText(w, h)) : std::nullopt);
}

} // namespace oz
