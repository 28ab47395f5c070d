/*
 * Supplies the quotation catalog through its repository and reads size texts into centimetres,
 * independently of each other.
 */
#include "providers/auto_quote_provider.h"

#include <QRegularExpression>

namespace oz {
namespace {

QCoro::Task<QuoteCatalog> loadQuoteCatalog(tk::Ref ref)
{
    const std::shared_ptr<const AutoQuoteRepo> repo = ref.watch(autoQuoteRepoProvider);
    co_return co_await repo->catalog();
}

} // namespace

std::optional<SizeCm> parseSizeCm(const std::optional<QString> &text)
{
    if (!text)
        return std::nullopt;
    // Anchored at both ends, so extra text refuses the whole size; a sign is refused too. Static,
    // so it is compiled once.
    static const QRegularExpression pattern(
        QStringLiteral("^([0-9]+(?:\\.[0-9]+)?)\\s*[×xX*]\\s*([0-9]+(?:\\.[0-9]+)?)\\s*(mm|cm|m)?$"));
    const QRegularExpressionMatch match = pattern.match(text->trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    const QString unit = match.captured(3);
    // One unit applies to both sides, and none means centimetres: "1200×800mm" gives 120 by 80,
    // "1.5X2m" gives 150 by 200.
    const double factor = unit == QLatin1String("mm") ? 0.1 : unit == QLatin1String("m") ? 100.0 : 1.0;
    const SizeCm size{.width = match.captured(1).toDouble() * factor, .height = match.captured(2).toDouble() * factor};
    // Zero passes the pattern, so "0x80" is refused here.
    if (size.width <= 0 || size.height <= 0)
        return std::nullopt;
    return size;
}

const tk::Provider<std::shared_ptr<const AutoQuoteRepo>> autoQuoteRepoProvider{
    [](tk::Ref) { return std::make_shared<const AutoQuoteRepo>(); }, {.name = "autoQuoteRepoProvider"}};

const tk::FutureProvider<QuoteCatalog> quoteCatalogProvider{&loadQuoteCatalog, {.name = "quoteCatalogProvider"}};

} // namespace oz
