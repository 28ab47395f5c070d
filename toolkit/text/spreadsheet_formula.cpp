/*
 * Decides from the first character alone, except after "-", where the whole text must scan as a
 * number.
 */
#include "toolkit/text/spreadsheet_formula.h"

namespace tk {

bool readsAsSpreadsheetFormula(QStringView text)
{
    if (text.isEmpty())
        return false;
    switch (text.front().unicode()) {
    case u'=':
    case u'+':
    case u'@':
    case u'\t':
    case u'\r':
        return true;
    case u'-':
        break;
    default:
        return false;
    }
    // "-" then digits and commas, then optionally "." and at least one digit.
    const auto isDigit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    qsizetype at = 1;
    if (at == text.size() || !isDigit(text[at]))
        return true;
    // Commas may stand anywhere after the first digit, so "-1,,2" still passes as a number.
    while (at < text.size() && (isDigit(text[at]) || text[at] == u','))
        ++at;
    if (at == text.size())
        return false;
    // "-1+2" stops at "+" and "-5." lacks a digit after the point: both are formulas.
    if (text[at] != u'.' || at + 1 == text.size())
        return true;
    for (++at; at < text.size(); ++at) {
        if (!isDigit(text[at]))
            return true;
    }
    return false;
}

} // namespace tk
