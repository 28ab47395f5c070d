#pragma once
// What the quote pages and dialogs ask of the books: load, save, delete, mark, invoice, revise
// and copy a quote, read what its PDF's letterhead needs, refresh or review a
// generated line, and generate a quote from workspace tasks. A save has a pure refusal (the
// sentence the editor shows instead of sending; none when it may go: QuoteDraft::validate()),
// checked again by the intent, which then throws it as an AccountingException. Pages run the intents through
// runGuarded; this header also brings the quote records they show.
#include "accounting/src/domain/company_logo.h"
#include "accounting/src/domain/editor_draft.h"
#include "accounting/src/domain/quote.h"
#include "accounting/src/domain/quote_bundle.h"
#include "accounting/src/domain/quote_line.h"
#include "accounting/src/intents/trade_editor_intents.h"
#include "accounting/src/services/auto_quote_service.h"
#include "accounting/src/services/quote_input.h"

#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>
#include <vector>

namespace oz::accounting {

[[nodiscard]] QCoro::Task<QuoteBundle> loadQuote(tk::Ref ref, QString quoteId);
[[nodiscard]] QCoro::Task<> removeQuote(tk::Ref ref, QString quoteId);
[[nodiscard]] QCoro::Task<> markQuote(tk::Ref ref, QString quoteId, QuoteStatus status);
// The draft invoice's id.
[[nodiscard]] QCoro::Task<QString> invoiceQuote(tk::Ref ref, QString quoteId);
// The new revision's id; the quote it revises is superseded.
[[nodiscard]] QCoro::Task<QString> reviseQuote(tk::Ref ref, QString quoteId);
// The copy's id.
[[nodiscard]] QCoro::Task<QString> copyQuote(tk::Ref ref, QString quoteId);

// What a quote's PDF reads of the books besides the quote: the settings, then the logo.
struct QuoteLetterhead {
    BookSettings settings;
    std::optional<CompanyLogo> logo;
};
[[nodiscard]] QCoro::Task<QuoteLetterhead> loadQuoteLetterhead(tk::Ref ref);

// A generated line's price and text made again from its tasks, and its review mark.
[[nodiscard]] QCoro::Task<> refreshQuoteLine(tk::Ref ref, QString quoteId, QString lineId);
[[nodiscard]] QCoro::Task<> markQuoteLineReviewed(tk::Ref ref, QString quoteId, QString lineId);

// What the quote editor opens with: the defaults of the default sales account.
using QuoteEditorStart = TradeEditorStart<QuoteBundle>;
[[nodiscard]] QCoro::Task<QuoteEditorStart> loadQuoteEditor(tk::Ref ref, std::optional<QString> quoteId);

// The quote editor's draft beside the quote as it was loaded. validate() is the save's refusal:
// "Choose a customer." without one, then "Add at least one line." without a line.
using QuoteDraft = EditorDraft<QuoteInput>;
[[nodiscard]] std::optional<QString> draftRefusal(const QuoteInput &quote);
// The saved quote's id.
[[nodiscard]] QCoro::Task<QString> saveQuote(tk::Ref ref, QuoteInput quote);

// What the generate dialog offers: the workspace projects, then the transport presets.
struct QuoteGenerateChoices {
    std::vector<QuotableProject> projects;
    std::vector<TransportPreset> presets;
};
[[nodiscard]] QCoro::Task<QuoteGenerateChoices> loadQuoteGenerateChoices(tk::Ref ref);
// The project's billable tasks not on a quote yet.
[[nodiscard]] QCoro::Task<std::vector<UncoveredTask>> uncoveredTasks(tk::Ref ref, QString workspaceProjectId);
[[nodiscard]] QCoro::Task<GenerateResult> generateQuote(tk::Ref ref, GenerateRequest request);

} // namespace oz::accounting
