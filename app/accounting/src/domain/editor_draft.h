#pragma once
// An editor's working value beside the value it was opened with, as editors keep them: dirty
// means the two differ. validate() asks the value's own rule, found beside the value's type:
// `draftRefusal(draft)`, the sentence that stops a save, none when it may go.
//
//   const QuoteDraft draft{.draft = input(), .original = m_original};
//   if (const std::optional<QString> refusal = draft.validate())
//       return showAcToast(this, *refusal, true);
#include <QString>

#include <optional>

namespace oz::accounting {

template<class Value>
struct EditorDraft {
    Value draft;
    Value original;

    [[nodiscard]] bool isDirty() const { return !(draft == original); }
    [[nodiscard]] std::optional<QString> validate() const { return draftRefusal(draft); }

    friend bool operator==(const EditorDraft &, const EditorDraft &) = default;
};

} // namespace oz::accounting
