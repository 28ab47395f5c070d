/*
 * Edits an ordered header list, matching names in any case. withHeaders() sets entry by entry, so
 * the last of equal names in the added list wins.
 */
#include "core/api/http_request.h"

#include <algorithm>

namespace oz {

void setHeader(HttpHeaders &headers, const QString &name, const QString &value)
{
    const auto found = std::find_if(headers.begin(), headers.end(), [&name](const QPair<QString, QString> &header) {
        return header.first.compare(name, Qt::CaseInsensitive) == 0;
    });
    if (found == headers.end()) {
        headers.append({name, value});
        return;
    }
    *found = {name, value};
    // Later duplicates go, so one header of the name is left: setting "a" to 4 on A=1, B=2, a=3
    // gives a=4, B=2.
    headers.erase(std::remove_if(std::next(found), headers.end(),
                                 [&name](const QPair<QString, QString> &header) {
                                     return header.first.compare(name, Qt::CaseInsensitive) == 0;
                                 }),
                  headers.end());
}

HttpHeaders withHeaders(HttpHeaders headers, const HttpHeaders &added)
{
    for (const auto &[name, value] : added)
        setHeader(headers, name, value);
    return headers;
}

} // namespace oz
