#include "screens/settings/workspace_rules.h"

#include <QUrl>
#include <QUrlQuery>

namespace oz::settings {

QString versionedLogoUrl(const QString &address, int version)
{
    // The existing query goes on byte for byte: re-encoding it could break its signature.
    QUrl url(address);
    QUrlQuery versionItem;
    versionItem.addQueryItem(QStringLiteral("v"), QString::number(version));
    const QString existing = url.query(QUrl::FullyEncoded);
    const QString added = versionItem.query(QUrl::FullyEncoded);
    url.setQuery(existing.isEmpty() ? added : existing + QLatin1Char('&') + added, QUrl::TolerantMode);
    return url.toString(QUrl::FullyEncoded);
}

QString textOrDash(const std::optional<QString> &text)
{
    return text && !text->isEmpty() ? *text : QStringLiteral("–");
}

} // namespace oz::settings
