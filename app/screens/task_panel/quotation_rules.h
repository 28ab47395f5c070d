#pragma once
// What the Quotation section of the Costing tab prices and shows, as pure functions: the pieces
// a task is priced as, the option line and defaults of a product, the headings known in a
// project, and the rows and total of a published price run.
#include "core/models/quote_catalog.h"
#include "core/models/quote_preview.h"
#include "core/models/task.h"
#include "core/models/task_row.h"

#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <vector>

namespace oz {

// One priced unit of a task: its size when it has one, how many and where it goes.
struct QuotePiece {
    std::optional<double> widthCm;
    std::optional<double> heightCm;
    int quantity = 1;
    std::vector<QString> locationTags;

    friend bool operator==(const QuotePiece &, const QuotePiece &) = default;
};

// One piece per print spec, or, with an area or without specs, the whole task as one piece.
[[nodiscard]] std::vector<QuotePiece> quotePiecesOf(const Task &task, std::optional<double> areaM2);

// 12 as "12", 12.5 as "12.5": the shortest text that reads back as the same number.
[[nodiscard]] QString quoteNumberText(double value);

// The typed area while the switch is on; none when off or when the text is no number.
[[nodiscard]] std::optional<double> quoteAreaOf(bool areaOn, const QString &text);

// The chosen options' labels in the product's group order, joined by " · ".
[[nodiscard]] QString quoteOptionLine(const QuoteProduct &product, const std::optional<TextMap> &options);

// Each group's default option, or the only option of a required group.
[[nodiscard]] std::map<QString, QString> defaultQuoteOptions(const QuoteProduct &product);

// A click on an option pill: it becomes the group's choice, or, for the chosen option of an
// optional group, clears it.
void clickQuoteOption(std::map<QString, QString> &options, const QuoteOptionGroup &group, const QString &optionCode);

// The products whose name, code or category contains `search` (ignoring case, not trimmed), by
// category and name.
[[nodiscard]] std::vector<QuoteProduct> quoteProductsMatching(const std::vector<QuoteProduct> &products, const QString &search);

// The distinct headings of the project's tasks, in code-unit order.
[[nodiscard]] QStringList knownQuoteHeadings(const std::vector<TaskRow> &tasks, const QString &projectId);

// A run's outcome: the pieces it priced and, per piece, the server's price or none where
// pricing failed, and the first failure's text.
struct QuoteRun {
    std::vector<QuotePiece> pieces;
    std::vector<std::optional<QuotePreview>> results;
    std::optional<QString> error;
};

struct QuoteBlockRow {
    QString description; // "Can't be priced yet" when failed
    bool failed = false;
    QString price;       // empty when failed

    friend bool operator==(const QuoteBlockRow &, const QuoteBlockRow &) = default;
};

struct QuoteBlock {
    std::vector<QuoteBlockRow> rows;
    std::optional<QString> error;
    bool needsReview = false;
    QString total; // "Partly priced" unless every piece has an amount
};

// Each result beside the quantity of the piece that run priced, so a result whose piece the
// task no longer has still reads its own.
[[nodiscard]] QuoteBlock quoteBlockOf(const QuoteRun &run, const QuoteCatalog &catalog);

} // namespace oz
