#pragma once
// The three trade editors as the frame's tests meet them: an invoice, a quote and a purchase
// order, each opened over a section root at 1280 x 720 once its draft and the books' lists have
// loaded, with its rows as the common line they all are.
#include "accounting/src/ui/screens/documents/document_editor_screen.h"
#include "accounting/src/ui/screens/purchase_orders/purchase_order_editor_screen.h"
#include "accounting/src/ui/screens/quotes/quote_editor_screen.h"
#include "tests/app/accounting/ui/screens/documents/document_editor_fixture.h"
#include "tests/support/wait_for.h"

#include <functional>
#include <ostream>
#include <type_traits>
#include <utility>
#include <vector>

namespace oz::accounting::trade_test {

struct EditorKind {
    const char *name;
    // The start of the names of the page's parts.
    QString parts;
    std::function<TradeEditor *(tk::Ref)> make;
    // The editor's rows, in order.
    std::function<std::vector<TradeLineRow *>(TradeEditor *)> rows;
    // Picks `product` on `row` as its item field does.
    std::function<void(TradeEditor *, TradeLineRow *row, const Product &product)> pick;
};

inline void PrintTo(const EditorKind &kind, std::ostream *out)
{
    *out << kind.name;
}

template<class Editor>
std::vector<TradeLineRow *> rowsOf(TradeEditor *editor)
{
    const auto &lines = static_cast<Editor *>(editor)->lines();
    return {lines.begin(), lines.end()};
}

template<class Editor>
void pickOn(TradeEditor *editor, TradeLineRow *row, const Product &product)
{
    using Row = std::remove_pointer_t<typename std::decay_t<decltype(std::declval<Editor &>().lines())>::value_type>;
    static_cast<Editor *>(editor)->pickProduct(static_cast<Row *>(row), product);
}

inline const EditorKind kInvoice{"invoice", QStringLiteral("editor"),
                                 [](tk::Ref ref) { return new DocumentEditorScreen(std::move(ref), {.kind = DocumentKind::invoice}); },
                                 &rowsOf<DocumentEditorScreen>, &pickOn<DocumentEditorScreen>};
inline const EditorKind kQuote{"quote", QStringLiteral("quoteEditor"),
                               [](tk::Ref ref) { return new QuoteEditorScreen(std::move(ref)); }, &rowsOf<QuoteEditorScreen>,
                               &pickOn<QuoteEditorScreen>};
inline const EditorKind kPurchaseOrder{"purchase_order", QStringLiteral("orderEditor"),
                                       [](tk::Ref ref) { return new PurchaseOrderEditorScreen(std::move(ref)); },
                                       &rowsOf<PurchaseOrderEditorScreen>, &pickOn<PurchaseOrderEditorScreen>};

class TradeEditorFixture : public documents_test::DocumentEditorFixture, public testing::WithParamInterface<EditorKind>
{
protected:
    TradeEditor *openEditor()
    {
        // The module is a page over the workspace, which only its own link goes back to.
        navigator.push(new QWidget, QStringLiteral("/desktop"));
        show(new QWidget, 1280);
        editor = GetParam().make(container.ref());
        section->push(editor, QStringLiteral("editor"));
        EXPECT_TRUE(oz::test::waitUntil([this] { return !editor->loading() && listsLoaded(); }, 5000));
        settle();
        return editor;
    }

    [[nodiscard]] std::vector<TradeLineRow *> rows() const { return GetParam().rows(editor); }

    TradeEditor *editor = nullptr;
};

} // namespace oz::accounting::trade_test
