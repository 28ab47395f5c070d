#pragma once
// Reads a shown window as a user would and names what does not fit it: a label, button, header
// or painted cell that shows less than its whole text where eliding is not asked for (or elides
// although its text fits), a scroll area inside another of the same direction that is given
// less than a third of the window, a dialog or sheet smaller than its content while the window
// has room for it, a control outside the window or under a toast, and a view that lost room to
// the menu bar. Each finding names the widget by its object name (the nearest named ancestor
// and the class, for a widget without one) and the text concerned. The text of a one-line input
// is not read: an input shows the part of a long text around its caret and scrolls to the rest,
// as the task panel's name field does with a long name.
//
//   LayoutCheck check({.asksEliding = ..., .isToast = ...});
//   for (const LayoutFinding &finding : check.inspect(*window)) ADD_FAILURE() << finding.line();
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <set>
#include <tuple>
#include <vector>

class QWidget;

namespace oz::test {

struct LayoutFinding {
    // One of: "cut", "elided-with-room", "nested-scroll", "dialog-too-small", "outside-window",
    // "under-toast", "menu-bar-room".
    QString rule;
    QString objectName;
    QString text;

    [[nodiscard]] QString line() const;
    friend bool operator==(const LayoutFinding &, const LayoutFinding &) = default;
    friend bool operator<(const LayoutFinding &a, const LayoutFinding &b)
    {
        return std::tie(a.rule, a.objectName, a.text) < std::tie(b.rule, b.objectName, b.text);
    }
};

struct LayoutRules {
    // Widgets whose design lets their text end in an ellipsis; only eliding with room is
    // flagged for them.
    std::function<bool(const QWidget &)> asksEliding = [](const QWidget &) { return false; };
    // The notices that float over the pages (toasts).
    std::function<bool(const QWidget &)> isToast = [](const QWidget &) { return false; };
    // Panels inside the window that are held to their content as dialogs are (sheets).
    std::function<bool(const QWidget &)> isSheet = [](const QWidget &) { return false; };
    // The page area, which must be as wide as the window and this high once the window is sized
    // as the program sizes it; null for none.
    std::function<QWidget *()> view;
    int viewHeight = 0;
    // A dialog may grow up to the window's height less this before its body scrolls.
    int dialogMargin = 48;
};

class LayoutCheck final
{
public:
    explicit LayoutCheck(LayoutRules rules);
    ~LayoutCheck();
    LayoutCheck(const LayoutCheck &) = delete;
    LayoutCheck &operator=(const LayoutCheck &) = delete;

    // What does not fit in `window` and in the dialogs shown over it, as it is now. Paints the
    // window (and its dialogs) once to hear what the painted cells draw.
    [[nodiscard]] std::set<LayoutFinding> inspect(QWidget &window) const;

private:
    LayoutRules m_rules;
};

// Findings known and not yet mended, one a line as LayoutFinding::line() writes them after a
// key of the screen ("/admin cut titleLabel \"Spring Campaign\""); `#` starts a comment.
class KnownFindings final
{
public:
    // Reads `path`; a missing file knows nothing.
    explicit KnownFindings(const QString &path);

    // The findings of `screen` the list does not hold, and the lines of `screen` it holds that
    // were not found (a mended finding whose line must go).
    [[nodiscard]] QStringList unknown(const QString &screen, const std::set<LayoutFinding> &found) const;
    [[nodiscard]] QStringList stale(const QString &screen, const std::set<LayoutFinding> &found) const;

private:
    std::set<QString> m_lines;
};

} // namespace oz::test
