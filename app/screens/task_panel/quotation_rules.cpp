/*
 * Turns tasks, products and price runs into what the quotation form needs, without keeping any
 * state. A task becomes pieces to be priced, a product yields its preset options, and clicks edit
 * the caller's option map. Once a run has its results, they are turned into rows and a total, with
 * gaps shown as text and not as zero.
 */
#include "screens/task_panel/quotation_rules.h"

#include "core/models/quote_draft.h"
#include "providers/auto_quote_provider.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <set>

namespace oz {
namespace {

// References are trimmed and blank ones dropped; repeated ones stay, in spec order.
std::vector<QString> quoteTagsOf(const Task &task)
{
    std::vector<QString> tags;
    for (const PrintSpec &spec : task.printSpecs) {
        const QString ref = spec.ref.value_or(QString()).trimmed();
        if (!ref.isEmpty())
            tags.push_back(ref);
    }
    return tags;
}

} // namespace

std::vector<QuotePiece> quotePiecesOf(const Task &task, std::optional<double> areaM2)
{
    // A given area takes precedence over the specs' own sizes and makes the task a single piece.
    if (!areaM2 && !task.printSpecs.empty()) {
        std::vector<QuotePiece> pieces;
        for (const PrintSpec &spec : task.printSpecs) {
            QuotePiece piece{.quantity = spec.quantity.value_or(1)};
            // A size that cannot be parsed leaves width and height unset, but the spec still
            // counts as a piece.
            if (const std::optional<SizeCm> size = parseSizeCm(spec.size)) {
                piece.widthCm = size->width;
                piece.heightCm = size->height;
            }
            if (const QString ref = spec.ref.value_or(QString()).trimmed(); !ref.isEmpty())
                piece.locationTags.push_back(ref);
            pieces.push_back(std::move(piece));
        }
        return pieces;
    }
    // A single spec speaks for the whole task even when it has no quantity: with 5 on the task and
    // none on the spec the piece gets 1. With no specs or several, the task's 5 is used.
    const std::optional<int> quantity = task.printSpecs.size() == 1 ? task.printSpecs.front().quantity : task.quantity;
    return {QuotePiece{.quantity = quantity.value_or(1), .locationTags = quoteTagsOf(task)}};
}

QString quoteNumberText(double value)
{
    return QLocale::c().toString(value, 'g', QLocale::FloatingPointShortest);
}

// The C locale keeps the decimal point independent of the user's settings and matches
// quoteNumberText. Texts such as "inf" and "nan" parse as numbers, hence the test for a finite
// value.
std::optional<double> quoteAreaOf(bool areaOn, const QString &text)
{
    if (!areaOn)
        return std::nullopt;
    bool ok = false;
    const double area = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(area))
        return std::nullopt;
    return area;
}

QString quoteOptionLine(const QuoteProduct &product, const std::optional<TextMap> &options)
{
    if (!options)
        return {};
    QStringList labels;
    for (const QuoteOptionGroup &group : product.optionGroups) {
        // Groups without a choice are left out. A chosen code the product no longer lists is shown
        // as the code itself, so the choice does not vanish from the line.
        const auto chosen = std::ranges::find_if(options->entries, [&group](const auto &entry) { return entry.first == group.code; });
        if (chosen == options->entries.end())
            continue;
        const auto option = std::ranges::find_if(group.options, [&chosen](const QuoteOption &o) { return o.code == chosen->second; });
        labels << (option == group.options.end() ? chosen->second : option->label);
    }
    return labels.join(QStringLiteral(" · "));
}

std::map<QString, QString> defaultQuoteOptions(const QuoteProduct &product)
{
    std::map<QString, QString> options;
    for (const QuoteOptionGroup &group : product.optionGroups) {
        // The first option marked as default wins. A lone option is preset only in a required
        // group; in an optional one it stays the user's choice.
        const auto preset = std::ranges::find_if(group.options, &QuoteOption::isDefault);
        if (preset != group.options.end())
            options[group.code] = preset->code;
        else if (group.required && group.options.size() == 1)
            options[group.code] = group.options.front().code;
    }
    return options;
}

void clickQuoteOption(std::map<QString, QString> &options, const QuoteOptionGroup &group, const QString &optionCode)
{
    const auto chosen = options.find(group.code);
    // Clicking the chosen option of a required group falls to the other branch and writes the same
    // code again, so such a group cannot be emptied by a click.
    if (!group.required && chosen != options.end() && chosen->second == optionCode)
        options.erase(chosen);
    else
        options[group.code] = optionCode;
}

// An empty search matches every product, and a missing category is treated as empty text.
std::vector<QuoteProduct> quoteProductsMatching(const std::vector<QuoteProduct> &products, const QString &search)
{
    std::vector<QuoteProduct> matching;
    for (const QuoteProduct &product : products)
        if (product.name.contains(search, Qt::CaseInsensitive) || product.code.contains(search, Qt::CaseInsensitive)
            || product.category.value_or(QString()).contains(search, Qt::CaseInsensitive))
            matching.push_back(product);
    return productsInQuoteOrder(matching);
}

QStringList knownQuoteHeadings(const std::vector<TaskRow> &tasks, const QString &projectId)
{
    // The set both drops repeats and sorts; "Banner" comes before "banner" because 66 is less than
    // 98.
    std::set<QString> headings; // QString's < compares code units
    for (const TaskRow &task : tasks)
        if (task && task->projectId == projectId && task->quoteGroup && !task->quoteGroup->isEmpty())
            headings.insert(*task->quoteGroup);
    return {headings.begin(), headings.end()};
}

// Walks the results, not the pieces, and adds one row for each. A row's price text depends on the
// unit price and the total on the amount, so the two can be missing independently.
QuoteBlock quoteBlockOf(const QuoteRun &run, const QuoteCatalog &catalog)
{
    QuoteBlock block{.error = run.error};
    qint64 total = 0;
    bool whole = true;
    for (std::size_t i = 0; i < run.results.size(); ++i) {
        const std::optional<QuotePreview> &result = run.results[i];
        if (!result) {
            block.rows.push_back({.description = QStringLiteral("Can't be priced yet"), .failed = true});
            whole = false;
            continue;
        }
        // The quantity falls back to 1 when the run has more results than pieces, which keeps the
        // index in range.
        const int quantity = i < run.pieces.size() ? run.pieces[i].quantity : 1;
        block.rows.push_back({.description = result->description,
                              .price = result->unitPriceMinor
                                  ? catalog.money(*result->unitPriceMinor) + QStringLiteral(" × ") + QString::number(quantity)
                                  : QStringLiteral("Priced by hand")});
        block.needsReview = block.needsReview || result->needsReview;
        if (result->amountMinor)
            total += *result->amountMinor;
        else
            whole = false;
    }
    // Amounts of 1500 and 2500 give the text for 4000; if either is missing, no partial sum is
    // shown. A run without results counts as whole and totals 0.
    block.total = whole ? catalog.money(total) : QStringLiteral("Partly priced");
    return block;
}

} // namespace oz
