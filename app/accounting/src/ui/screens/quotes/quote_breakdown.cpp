/*
 * Reads a quote line's JSON breakdown and turns it into label and value rows for a dialog. Fields
 * that are missing or of the wrong type count as absent instead of failing. quoteBreakdownRows and
 * breakdownNeedsReview look at the same JSON separately; QuoteBreakdownDialog joins their results
 * when it is constructed, and showQuoteBreakdown puts that dialog on screen.
 */
#include "accounting/src/ui/screens/quotes/quote_breakdown.h"

#include "accounting/src/domain/number_format.h"
#include "accounting/src/ui/kit/ac_banner.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_dialog.h"
#include "accounting/src/ui/kit/ac_key_value.h"
#include "core/theme/theme_tokens.h"

#include <QVBoxLayout>

#include <cmath>
#include <optional>

namespace oz::accounting {
namespace {

std::optional<double> breakdownNumber(const tk::Json &map, const char *key)
{
    const auto found = map.find(key);
    if (found == map.end() || !found->is_number())
        return std::nullopt;
    return found->get<double>();
}

QString breakdownMoney(const Money &money, std::optional<double> minor)
{
    return minor ? money.format(std::llround(*minor)) : QStringLiteral("–");
}

} // namespace

std::vector<QuoteBreakdownRow> quoteBreakdownRows(const QuoteLine &line, const Money &money)
{
    // A missing or non-object breakdown becomes an empty object, so the lookups below find
    // nothing. Rate and Unit price are still listed, each with a dash.
    const tk::Json map = line.breakdown && line.breakdown->is_object() ? *line.breakdown : tk::Json::object();
    std::vector<QuoteBreakdownRow> rows;
    if (const std::optional<double> area = breakdownNumber(map, "areaM2"))
        rows.push_back({QStringLiteral("Area"), formatQuantity(*area) + QStringLiteral(" m²")});
    QString rate = breakdownMoney(money, breakdownNumber(map, "rateMinor"));
    const auto source = map.find("rateSource");
    // Only the two sources below add a note; with another value the rate stands alone.
    if (source != map.end() && source->is_string()) {
        if (source->get<std::string>() == "option")
            rate += QStringLiteral(" (from the option)");
        else if (source->get<std::string>() == "base")
            rate += QStringLiteral(" (base rate)");
    }
    rows.push_back({QStringLiteral("Rate"), rate});
    // A multiplier of 1 changes nothing, so an absent one is read as 1 and neither gets a row.
    if (const double multiplier = breakdownNumber(map, "multiplier").value_or(1); multiplier != 1)
        rows.push_back({QStringLiteral("Small-area multiplier"), QStringLiteral("× ") + formatQuantity(multiplier)});
    if (const std::optional<double> raw = breakdownNumber(map, "rawMinor"))
        rows.push_back({QStringLiteral("Calculated"), breakdownMoney(money, raw)});
    rows.push_back({QStringLiteral("Unit price"), breakdownMoney(money, breakdownNumber(map, "roundedMinor"))});
    const auto minimum = map.find("minApplied");
    if (minimum != map.end() && minimum->is_boolean() && minimum->get<bool>())
        rows.push_back({QStringLiteral("Minimum charge"), QStringLiteral("applied")});
    // With rawMinor 247.6, roundedMinor 250 and a typed price of 300, the rows show 248, 250 and
    // 300 minor units as Calculated, Unit price and Quoted at.
    if (line.priceSource == LinePriceSource::overridden)
        rows.push_back({QStringLiteral("Quoted at"), money.format(line.unitPriceMinor)});
    return rows;
}

bool breakdownNeedsReview(const QuoteLine &line)
{
    if (!line.breakdown || !line.breakdown->is_object())
        return false;
    const auto flag = line.breakdown->find("needsReview");
    return flag != line.breakdown->end() && flag->is_boolean() && flag->get<bool>();
}

QuoteBreakdownDialog::QuoteBreakdownDialog(const QuoteLine &line, const Money &money, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("quoteBreakdown"));
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(space::k8);
    for (const QuoteBreakdownRow &row : quoteBreakdownRows(line, money))
        column->addWidget(AcKeyValue::text(row.label, row.value));
    if (breakdownNeedsReview(line))
        column->addWidget(new AcBanner(
            QStringLiteral("This product is priced from an estimate (about ±20%). Check the price before sending."), AcTone::warning));
    auto *close = acButton(QStringLiteral("Close"), ButtonRole::secondary, [this] { closeAcDialog(this); });
    close->setObjectName(QStringLiteral("closeBreakdown"));
    auto *dialog = acDialog({.title = QStringLiteral("How this line was priced"),
                                 .subtitle = line.description.value_or(QString()),
                                 .body = body,
                                 .actions = {close},
                                 .width = 420});
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(dialog);
}

tk::Future<std::any> showQuoteBreakdown(const QWidget *context, const QuoteLine &line, const Money &money)
{
    // The builder holds its own copies of the line and the money format, so it does not depend on
    // how long the caller's references live.
    return showAcDialog(context, [line, money](tk::Ref) -> QWidget * { return new QuoteBreakdownDialog(line, money); });
}

} // namespace oz::accounting
