#pragma once
// What sets one kind of trade document's pages apart from another's, as the pages' frame
// (TradeEditor) reads it: the names its parts are known by, the header's texts, the line
// grid's columns, and the buttons that store a draft with the toast each shows once it went.
// A quote, a purchase order and each kind of invoice or bill are one descriptor each; what
// their forms ask beyond it (the fields, the lines' texts, the intents) stays with their pages.
//
//   TradeKind quote{.name = "quoteEditor", .title = "New quote", .crumb = "Quotes", .columns = QuoteLineRow::look().gridColumns(), …};
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_icon.h"
#include "accounting/src/ui/kit/ac_page_layout.h"

#include <toolkit/state/ref.h>

#include <QString>

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

class QWidget;

namespace oz::accounting {

// A header button that stores the draft: "Save draft", "Approve & post", "Create quote".
struct TradeSaveAction {
    QString label;
    ButtonRole look = ButtonRole::primary;
    AcIcon icon = AcIcon::check;
    // The button's name after the kind's: "Save" names "quoteEditorSave".
    QString name;
    // Whether it posts the document (to the ledger) rather than keeping it as a draft.
    bool post = false;
    // The toast once the books took it.
    QString success;
};

// The panel beside the totals: the notes and, where the kind has them, the terms printed with it.
struct TradeNotes {
    QString title = QStringLiteral("Notes");
    QString label = QStringLiteral("Internal notes");
    // None: the kind has no terms.
    QString termsLabel;
};

struct TradeKind {
    // The page's name, and the start of its parts' names ("…Cancel", "…Scroll", "…Retry").
    QString name;
    QString title;
    QString subtitle;
    // The section the page belongs to, first in the header's trail.
    QString crumb;
    // Whether its lines are bought: they pick from the purchase accounts and take suppliers' prices.
    bool purchase = false;
    std::vector<AcGridColumn> columns;
    // The column whose heading is the books' tax name.
    std::size_t taxColumn = 0;
    // The line panel's subtitle after "3 lines"; %1 is the books' tax name.
    QString linesNote;
    TradeNotes notes;
    // In header order; the last is the primary one, busy while a save runs. The first is the
    // one a way out saves with when the user chooses "Save".
    std::vector<TradeSaveAction> actions;
    // The stored document's page, which takes the editor's place once it saved.
    std::function<QWidget *(tk::Ref ref, const QString &id)> savedPage;
};

// The page of the stored document `id`, as a kind's `savedPage`: `&tradePage<QuoteViewScreen>`.
template<class Page>
[[nodiscard]] QWidget *tradePage(tk::Ref ref, const QString &id)
{
    return new Page(std::move(ref), id);
}

} // namespace oz::accounting
