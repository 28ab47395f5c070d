#pragma once
// An editor's working value beside the value it was opened with, as editors keep them: dirty
// means the two differ. validate() and summary() ask the value's own rules, found beside the
// value's type: `draftRefusal(draft)` (the sentence that stops a save, none when it may go) and
// `draftSummary(draft, original)` (one line on what is being edited).
//
//   const QuoteDraft draft{.draft = input(), .original = m_original};
//   if (const std::optional<QString> refusal = draft.validate())
//       return showAcToast(this, *refusal, true);
#include <QString>

#include <optional>

namespace oz::accounting {

// The summary of a trade document's draft: "New quote · 2 lines" before it is stored, then
// "Quote · 1 line", and "Quote · 3 lines · changed" once it differs from what was loaded.
// `kind` is the document's name, capitalised ("Quote", "Purchase order").
[[nodiscard]] QString linesDraftSummary(const QString &kind, bool stored, qsizetype lines, bool changed);

template<class Value>
struct EditorDraft {
    Value draft;
    Value original;

    [[nodiscard]] bool isDirty() const { return !(draft == original); }
    [[nodiscard]] std::optional<QString> validate() const { return draftRefusal(draft); }
    [[nodiscard]] QString summary() const { return draftSummary(draft, original); }

    friend bool operator==(const EditorDraft &, const EditorDraft &) = default;
};

} // namespace oz::accounting
