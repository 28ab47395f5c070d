/*
 * Sorts the products for offering and turns a form's texts into the parameters a task carries. The
 * two parameter functions both trim before testing for blank, so a required input holding only
 * spaces is reported missing and is also left out of the values.
 */
#include "core/models/quote_draft.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace oz {
namespace {

QString sortKey(const QuoteProduct &product)
{
    // "~" comes after the ASCII letters and digits, which puts products without a category behind
    // those with a plain ASCII one.
    return product.category.value_or(QStringLiteral("~")) + QLatin1Char(' ') + product.name;
}

// A decimal number as written: sign, digits, point, exponent; nothing else around it.
std::optional<double> numberOf(const QString &text)
{
    bool ok = false;
    const double value = QLocale::c().toDouble(text, &ok);
    // Qt reads "inf" and "nan" as numbers, but JSON has no form for them, so they stay text.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

std::vector<QuoteProduct> productsInQuoteOrder(const std::vector<QuoteProduct> &products)
{
    std::vector<QuoteProduct> sorted = products;
    // QString's operator< compares UTF-16 code units, as the order wants.
    std::ranges::stable_sort(sorted, [](const QuoteProduct &a, const QuoteProduct &b) { return sortKey(a) < sortKey(b); });
    return sorted;
}

std::optional<tk::Json> productParamsOf(const QuoteProduct &product, const ParamText &text)
{
    tk::Json params = tk::Json::object();
    for (const QuoteParam &param : product.params) {
        const QString value = text(param.code).trimmed();
        if (value.isEmpty())
            continue;
        // A numeric parameter that does not parse is kept as text: " 2.5 " becomes 2.5, "abc"
        // stays "abc".
        const std::optional<double> number = param.isNumeric ? numberOf(value) : std::nullopt;
        if (number)
            params[param.code.toStdString()] = *number;
        else
            params[param.code.toStdString()] = value.toStdString();
    }
    if (params.empty())
        return std::nullopt;
    return params;
}

QStringList missingRequiredParams(const QuoteProduct &product, const ParamText &text)
{
    QStringList labels;
    for (const QuoteParam &param : product.params) {
        if (param.required && text(param.code).trimmed().isEmpty())
            labels.append(param.label);
    }
    return labels;
}

} // namespace oz
