/*
 * Reduces optional texts to trimmed, non-blank ones; the line builders rest on val, so they treat
 * blank and absent alike.
 */
#include "screens/people/client_format.h"

namespace oz::people {

std::optional<QString> val(const std::optional<QString> &text)
{
    if (!text)
        return std::nullopt;
    QString trimmed = text->trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    return trimmed;
}

QStringList contactLines(const Company &company)
{
    QStringList lines;
    for (const std::optional<QString> &field : {company.contactName, company.phone}) {
        if (const std::optional<QString> text = val(field))
            lines << *text;
    }
    return lines;
}

QString cardContactLine(const Company &company)
{
    // A contact name of two spaces counts as absent, so the e-mail is tried next.
    return val(company.contactName).value_or(val(company.email).value_or(QStringLiteral("No contact")));
}

} // namespace oz::people
