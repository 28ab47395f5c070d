/*
 * Finds the editors with unsaved drafts under a widget and puts them to the user one at a time
 * before a way out runs. leaveThen() runs the way out directly when there is nothing to ask, or
 * else launches leaveThenRun(), which waits for mayLeave(). That loop asks through the
 * process-wide question, saves where told to and looks again after each answer. Scope and draft
 * are held in QPointers, since either can vanish during a wait.
 */
#include "toolkit/navigation/unsaved_work.h"

#include "toolkit/async/guarded.h"
#include "toolkit/async/launch.h"

#include <algorithm>

namespace tk {
namespace {

UnsavedWork::Question &processQuestion()
{
    // Built on first use, so it exists whenever setQuestion() is called, even during static
    // initialisation.
    static UnsavedWork::Question question;
    return question;
}

QCoro::Task<> leaveThenRun(QPointer<QWidget> scope, std::function<void()> wayOut)
{
    auto asking = mayLeave(scope);
    const bool mayGo = co_await std::move(asking);
    if (mayGo)
        wayOut();
}

} // namespace

UnsavedWork::UnsavedWork(QWidget *editor, UnsavedDraft draft) : QObject(editor), m_draft(std::move(draft))
{
    setObjectName(QStringLiteral("unsavedWork"));
}

QWidget *UnsavedWork::editor() const
{
    return static_cast<QWidget *>(parent());
}

bool UnsavedWork::isDirty() const
{
    return m_draft.isDirty && m_draft.isDirty();
}

bool UnsavedWork::canSave() const
{
    return bool(m_draft.save);
}

QCoro::Task<bool> UnsavedWork::save() const
{
    // Needs canSave() to be true: calling an empty std::function throws std::bad_function_call.
    return m_draft.save();
}

std::vector<UnsavedWork *> UnsavedWork::dirtyWithin(const QWidget *scope)
{
    std::vector<UnsavedWork *> dirty;
    if (!scope)
        return dirty;
    // findChildren walks the tree parent first: an outer editor before the editors it holds.
    for (UnsavedWork *work : scope->findChildren<UnsavedWork *>())
        if (work->isDirty())
            dirty.push_back(work);
    return dirty;
}

void UnsavedWork::setQuestion(Question question)
{
    processQuestion() = std::move(question);
}

bool UnsavedWork::hasQuestion()
{
    return bool(processQuestion());
}

QCoro::Task<LeaveAnswer> UnsavedWork::ask(QWidget *editor, bool canSave)
{
    return processQuestion()(editor, canSave);
}

QCoro::Task<bool> mayLeave(QPointer<QWidget> scope)
{
    if (!UnsavedWork::hasQuestion())
        co_return true;
    // Drafts answered for already: a saved one may still compare unequal with what its editor
    // opened on, and a discarded one stays dirty until the way out drops it.
    std::vector<QPointer<UnsavedWork>> answered;
    // A QPointer turns null when its draft is destroyed, so a new draft at the same address is not
    // taken for an answered one.
    const auto isAnswered = [&answered](const UnsavedWork *work) { return std::ranges::find(answered, work) != answered.end(); };
    for (;;) {
        if (!scope)
            co_return false;
        // Searched afresh each round, as drafts may come or go while a question is open. With A
        // and B dirty, the first round asks about A; the second drops A as answered and asks about
        // B.
        std::vector<UnsavedWork *> dirty = UnsavedWork::dirtyWithin(scope);
        std::erase_if(dirty, isAnswered);
        if (dirty.empty())
            co_return true;
        const QPointer<UnsavedWork> work = dirty.front();
        auto asking = UnsavedWork::ask(work->editor(), work->canSave());
        const LeaveAnswer answer = co_await guarded(scope.data(), std::move(asking));
        // A draft destroyed while its question was open stops the way out, just as cancelling
        // does.
        if (!work || answer == LeaveAnswer::cancel)
            co_return false;
        if (answer == LeaveAnswer::save) {
            auto saving = work->save();
            const bool saved = co_await guarded(scope.data(), std::move(saving));
            if (!saved)
                co_return false;
        }
        answered.emplace_back(work);
    }
}

void leaveThen(QWidget *scope, std::function<void()> wayOut)
{
    if (!scope)
        return;
    if (!UnsavedWork::hasQuestion() || UnsavedWork::dirtyWithin(scope).empty()) {
        wayOut();
        return;
    }
    launch(scope, leaveThenRun(scope, std::move(wayOut)));
}

} // namespace tk
