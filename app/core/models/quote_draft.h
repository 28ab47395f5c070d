#pragma once
// The rules of a task's quote inputs: the order the products are offered in, the parameter
// values a task carries and the required parameters still blank. Texts are looked up by
// parameter code: a form keeps one input per code ever offered.
#include "core/models/quote_catalog.h"

#include <toolkit/json/json.h>

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace oz {

// The text of a code's input; empty when there is none.
using ParamText = std::function<QString(const QString &code)>;

// By category, a blank and name, compared code unit by code unit; "~" stands for no category.
[[nodiscard]] std::vector<QuoteProduct> productsInQuoteOrder(const std::vector<QuoteProduct> &products);

// The product's parameters in catalog order: blanks left out, a numeric parameter that reads
// as a number as that number, every other as its trimmed text; none when all are blank.
[[nodiscard]] std::optional<tk::Json> productParamsOf(const QuoteProduct &product, const ParamText &text);

// The labels of the required parameters whose trimmed text is empty, in parameter order.
[[nodiscard]] QStringList missingRequiredParams(const QuoteProduct &product, const ParamText &text);

} // namespace oz
