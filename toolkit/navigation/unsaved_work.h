#pragma once
// An editor's declaration that it may hold work the user has not saved, and the question every
// way out of a screen asks before it drops such work. The editor makes one UnsavedWork, which it
// owns as a child; a way out (a back control, a change of section, the window closing, signing
// out) awaits mayLeave() for the part of the window it is about to drop and goes on only when
// that resolves true. The question itself is the kit's, set once for the process.
//
//   new tk::UnsavedWork(this, {.isDirty = [this] { return input() != m_opened; },
//                              .save = [this] { return saveDraft(); }});
//   tk::leaveThen(editorArea, [this] { dropEditors(); });
#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

namespace tk {

enum class LeaveAnswer { save, discard, cancel };

struct UnsavedDraft {
    std::function<bool()> isDirty;
    // Saves the draft, true once it is saved. Empty where saving cannot be offered on the way out.
    std::function<QCoro::Task<bool>()> save;
};

class UnsavedWork final : public QObject
{
    Q_OBJECT
public:
    // Asks about one editor's draft; `canSave` offers saving as well as discarding.
    using Question = std::function<QCoro::Task<LeaveAnswer>(QWidget *editor, bool canSave)>;

    UnsavedWork(QWidget *editor, UnsavedDraft draft);

    [[nodiscard]] QWidget *editor() const;
    [[nodiscard]] bool isDirty() const;
    [[nodiscard]] bool canSave() const;
    [[nodiscard]] QCoro::Task<bool> save() const;

    // The dirty declarations in `scope` and below, outermost first.
    [[nodiscard]] static std::vector<UnsavedWork *> dirtyWithin(const QWidget *scope);

    // The process's question. Without one, nothing is asked and every way out goes on.
    static void setQuestion(Question question);
    [[nodiscard]] static bool hasQuestion();
    [[nodiscard]] static QCoro::Task<LeaveAnswer> ask(QWidget *editor, bool canSave);

private:
    UnsavedDraft m_draft;
};

// Asks about every dirty draft under `scope`, one question each: true when each was saved or
// discarded (or there was none), false when the user cancelled, a save failed or `scope` went
// meanwhile. The way out then drops nothing and sends nothing.
[[nodiscard]] QCoro::Task<bool> mayLeave(QPointer<QWidget> scope);

// A way out that drops `scope`: runs `wayOut` at once when nothing under `scope` is unsaved, or
// else once mayLeave(scope) has resolved true; never when the user stays or `scope` goes first.
void leaveThen(QWidget *scope, std::function<void()> wayOut);

} // namespace tk
