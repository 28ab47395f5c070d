/*
 * Measures the widgets of a shown window and its open dialogs and popups, and reports text that is
 * cut or needlessly shortened, controls that are covered or out of reach, and scroll areas or
 * dialogs given too little room. LayoutCheck starts a fresh Inspection for each call; that one
 * paints the windows to hear about painted cells, gathers the toasts, then takes every shown
 * widget through the checks. Findings collect in one set, so equal ones merge. KnownFindings turns
 * them into lines headed by the screen's name and compares them with a text file in both
 * directions: new findings and entries that no longer occur.
 */
#include "tests/support/layout_check.h"

#include <toolkit/layout/painted_text_probe.h>

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QTextDocumentFragment>
#include <QTextStream>
#include <QWidget>

#include <algorithm>
#include <map>

namespace oz::test {
namespace {

// Rounding of fractional text widths and of a style's frame: a pixel either way is no cut.
constexpr int kSlack = 1;
// The single ellipsis character; three separate dots do not count as elided text.
constexpr QChar kEllipsis(0x2026);

// An unnamed widget is called after its nearest named ancestor and its class, for example
// "settings/QLabel". The name becomes part of the line compared with the known findings, so a
// change here makes existing entries stop matching.
QString nameOf(const QWidget &widget)
{
    if (!widget.objectName().isEmpty())
        return widget.objectName();
    QString name = QString::fromLatin1(widget.metaObject()->className());
    for (const QWidget *parent = widget.parentWidget(); parent; parent = parent->parentWidget())
        if (!parent->objectName().isEmpty())
            return parent->objectName() + QLatin1Char('/') + name;
    return name;
}

// Known findings are stored one to a line, so a text must not bring line breaks of its own.
QString oneLine(QString text)
{
    return text.replace(QLatin1Char('\n'), QLatin1Char(' ')).simplified();
}

QString plainTextOf(const QLabel &label)
{
    // Automatic format is decided with Qt's own guess, so that markup does not end up in the
    // finding's text.
    const bool rich = label.textFormat() == Qt::RichText
                      || (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()));
    return rich ? QTextDocumentFragment::fromHtml(label.text()).toPlainText() : label.text();
}

// Shown on screen: visible itself and all its parents, and of some size.
bool isShown(const QWidget &widget)
{
    return widget.isVisible() && widget.width() > 0 && widget.height() > 0;
}

bool isControl(const QWidget &widget)
{
    return qobject_cast<const QAbstractButton *>(&widget) || qobject_cast<const QLineEdit *>(&widget)
           || qobject_cast<const QComboBox *>(&widget) || qobject_cast<const QAbstractSpinBox *>(&widget);
}

// Inside a scroll area's viewport: a part outside the window is reached by scrolling.
bool scrollsIntoView(const QWidget &widget, const QWidget &window)
{
    // The viewport itself has to be among the ancestors: a scroll bar belongs to the area but does
    // not move with its content.
    for (const QWidget *parent = widget.parentWidget(); parent && parent != &window; parent = parent->parentWidget())
        if (const auto *area = qobject_cast<const QAbstractScrollArea *>(parent->parentWidget()); area && area->viewport() == parent)
            return true;
    return false;
}

QRect globalRect(const QWidget &widget)
{
    return QRect(widget.mapToGlobal(QPoint(0, 0)), widget.size());
}

bool isInside(const QWidget &widget, const QWidget &ancestor)
{
    // Starts at the widget itself, so a toast counts as inside itself.
    for (const QWidget *parent = &widget; parent; parent = parent->parentWidget())
        if (parent == &ancestor)
            return true;
    return false;
}

// One pass over one window. It refers to the caller's rules and window and gives its findings away
// at the end, so it is meant for a single run.
class Inspection
{
public:
    Inspection(const LayoutRules &rules, QWidget &window) : m_rules(rules), m_window(window) {}

    std::set<LayoutFinding> run()
    {
        // The inspected window comes first. Other top-level windows count only if they are shown
        // and are dialogs or popups.
        std::vector<QWidget *> roots = {&m_window};
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top != &m_window && isShown(*top) && (qobject_cast<QDialog *>(top) || top->windowType() == Qt::Popup))
                roots.push_back(top);
        hearPaintedCells(roots);
        std::vector<const QWidget *> toasts;
        // Toasts of all roots are gathered before any control is checked, because a toast in one
        // window may cover a control in another.
        for (QWidget *root : roots)
            for (QWidget *widget : withChildren(*root))
                if (isShown(*widget) && m_rules.isToast(*widget))
                    toasts.push_back(widget);
        for (QWidget *root : roots) {
            if (root != &m_window)
                checkDialog(*root);
            for (QWidget *widget : withChildren(*root)) {
                // The toast's own contents are left out of every check below.
                if (!isShown(*widget) || isUnderToast(*widget, toasts, true))
                    continue;
                checkText(*widget);
                checkNesting(*widget);
                // A sheet lives inside another window, so it is held to the same size rule as a
                // dialog that is a root.
                if (m_rules.isSheet(*widget))
                    checkDialog(*widget);
                if (isControl(*widget)) {
                    checkInsideWindow(*widget, *root);
                    // A toast over a page's scrolling content hides what a scroll brings back;
                    // over a fixed control it hides the control.
                    if (!scrollsIntoView(*widget, *root) && isUnderToast(*widget, toasts, false))
                        add("under-toast", *widget, textOf(*widget));
                }
            }
        }
        checkView();
        return std::move(m_found);
    }

private:
    static std::vector<QWidget *> withChildren(QWidget &root)
    {
        // Child windows are left out: an open dialog is a root of its own and would otherwise be
        // checked twice, once against the wrong root.
        std::vector<QWidget *> all = {&root};
        for (QWidget *child : root.findChildren<QWidget *>())
            if (!child->isWindow())
                all.push_back(child);
        return all;
    }

    void add(const char *rule, const QWidget &widget, const QString &text)
    {
        m_found.insert({.rule = QString::fromLatin1(rule), .objectName = nameOf(widget), .text = oneLine(text)});
    }

    // An icon button without text is described by its tooltip and an empty field by its
    // placeholder, so that the finding can be told from others.
    static QString textOf(const QWidget &widget)
    {
        if (const auto *button = qobject_cast<const QAbstractButton *>(&widget))
            return button->text().isEmpty() ? button->toolTip() : button->text();
        if (const auto *line = qobject_cast<const QLineEdit *>(&widget))
            return line->text().isEmpty() ? line->placeholderText() : line->text();
        if (const auto *box = qobject_cast<const QComboBox *>(&widget))
            return box->currentText();
        return widget.toolTip();
    }

    // The painted cells report while the roots are painted once, off screen.
    void hearPaintedCells(const std::vector<QWidget *> &roots)
    {
        // Keyed by surface and full text, so a cell painted more than once counts once, with its
        // last report.
        std::map<std::pair<const QWidget *, QString>, tk::PaintedTextProbe::Drawn> drawn;
        tk::PaintedTextProbe::listen([&drawn](const tk::PaintedTextProbe::Drawn &cell) {
            if (cell.shown != cell.whole)
                drawn.insert_or_assign({cell.surface, cell.whole}, cell);
        });
        // The image is thrown away; grabbing serves to make the cells paint and so report.
        for (QWidget *root : roots)
            static_cast<void>(root->grab());
        // The listener refers to the local map, so it must be removed before this method returns.
        tk::PaintedTextProbe::listen({});
        for (const auto &[key, cell] : drawn) {
            // A view paints its cells on its viewport: the finding names the view.
            const QWidget *surface = cell.surface;
            if (surface && surface->parentWidget() && qobject_cast<const QAbstractScrollArea *>(surface->parentWidget()))
                surface = surface->parentWidget();
            // A cell scrolled out of its view is not shown; the grab paints only what shows.
            const QString name = surface ? nameOf(*surface) : QStringLiteral("(image)");
            // Text shortened without asking is cut. Text elided on request is a finding only if it
            // would have fitted: at 80 px wide it is reported in a room of 79 px, thanks to the
            // slack, but not in one of 78.
            if (cell.cut == tk::PaintedTextProbe::Cut::notAsked)
                m_found.insert({.rule = QStringLiteral("cut"), .objectName = name, .text = oneLine(cell.whole)});
            else if (QFontMetricsF(cell.font).horizontalAdvance(cell.whole) <= cell.room.width() + kSlack)
                m_found.insert({.rule = QStringLiteral("elided-with-room"), .objectName = name, .text = oneLine(cell.whole)});
        }
    }

    // Only these three kinds hold text measured here; text painted by item cells is judged through
    // the probe instead.
    void checkText(const QWidget &widget)
    {
        if (const auto *label = qobject_cast<const QLabel *>(&widget))
            checkLabel(*label);
        else if (const auto *header = qobject_cast<const QHeaderView *>(&widget))
            checkHeader(*header);
        else if (const auto *button = qobject_cast<const QAbstractButton *>(&widget))
            checkButton(*button);
    }

    void checkLabel(const QLabel &label)
    {
        const QString text = plainTextOf(label);
        // A blank label, or one that shows a picture, has no text that could be cut.
        if (text.trimmed().isEmpty() || !label.pixmap().isNull())
            return;
        const QFontMetrics metrics(label.font());
        const int margin = label.margin();
        const QRect room = label.contentsRect().adjusted(margin, margin, -margin, -margin);
        const QString tip = label.toolTip();
        // Takes the tooltip as the full text of an elided label and reports it if that would fit.
        // This has to come before the asksEliding return, which would excuse just the labels meant
        // here. A rich tooltip is passed over because its markup would be measured as text.
        if (text.contains(kEllipsis) && !tip.isEmpty() && !tip.contains(kEllipsis) && !Qt::mightBeRichText(tip)
            && metrics.horizontalAdvance(tip) <= room.width()) {
            add("elided-with-room", label, tip);
            return;
        }
        if (m_rules.asksEliding(label))
            return;
        // Wrapped text adapts to the width, so a lack of room shows in the height.
        if (label.wordWrap()) {
            if (label.heightForWidth(label.width()) > label.height() + kSlack)
                add("cut", label, text);
            return;
        }
        // The size hint includes the label's margins and is therefore compared with its full
        // width, while the font's height is compared with the inner room. Height gets 3 px of
        // tolerance: a 17 px font passes in 14 px and is reported in 13.
        const QSize wanted = label.sizeHint();
        if (wanted.width() > label.width() + kSlack || metrics.height() > room.height() + kSlack + 2)
            add("cut", label, text);
    }

    void checkButton(const QAbstractButton &button)
    {
        // The ampersand marks the shortcut letter and takes no width when drawn.
        const QString text = QString(button.text()).remove(QLatin1Char('&'));
        if (text.trimmed().isEmpty() || m_rules.asksEliding(button))
            return;
        // The indicator's size and spacing depend on the style, so the size hint is used instead
        // of adding them up.
        if (qobject_cast<const QCheckBox *>(&button) || qobject_cast<const QRadioButton *>(&button)) {
            if (button.sizeHint().width() > button.width() + kSlack)
                add("cut", button, text);
            return;
        }
        const QFontMetrics metrics(button.font());
        // Allows 4 px between icon and text. Text of 60 px with a 16 px icon needs 80, which
        // passes in 79 px and is reported in 78.
        const int icon = button.icon().isNull() ? 0 : button.iconSize().width() + 4;
        if (metrics.horizontalAdvance(text) + icon > button.contentsRect().width() + kSlack)
            add("cut", button, text);
    }

    void checkHeader(const QHeaderView &header)
    {
        const QAbstractItemModel *model = header.model();
        if (!model || m_rules.asksEliding(header))
            return;
        const QFontMetrics metrics(header.font());
        // The style's margin applies on both sides of a section. Text of 50 px with a margin of 4
        // needs 58, so a section of 57 px passes and one of 56 is reported.
        const int margin = 2 * header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
        const int count = header.orientation() == Qt::Horizontal ? model->columnCount(header.rootIndex())
                                                                  : model->rowCount(header.rootIndex());
        for (int logical = 0; logical < count; ++logical) {
            // A hidden or zero-width section shows no text, so nothing in it can be cut.
            if (header.isSectionHidden(logical) || header.sectionSize(logical) <= 0)
                continue;
            const QString text = model->headerData(logical, header.orientation(), Qt::DisplayRole).toString();
            if (!text.isEmpty() && metrics.horizontalAdvance(text) + margin > header.sectionSize(logical) + kSlack)
                add("cut", header, text);
        }
    }

    // An inner scroll area that scrolls the way an outer one does, in less than a third of the
    // window: the user scrolls a slot inside a page that scrolls already.
    void checkNesting(const QWidget &widget)
    {
        const auto *inner = qobject_cast<const QAbstractScrollArea *>(&widget);
        if (!inner)
            return;
        // Stops at the nearest enclosing scroll area; those further out are not compared.
        const QAbstractScrollArea *outer = nullptr;
        for (const QWidget *parent = widget.parentWidget(); parent && !outer; parent = parent->parentWidget())
            outer = qobject_cast<const QAbstractScrollArea *>(parent);
        if (!outer)
            return;
        const QWidget &window = *widget.window();
        // Asks whether the area has something to scroll now: a range above zero and a bar that is
        // not switched off.
        const auto scrolls = [](const QAbstractScrollArea &area, Qt::Orientation direction) {
            const QScrollBar *bar = direction == Qt::Vertical ? area.verticalScrollBar() : area.horizontalScrollBar();
            const Qt::ScrollBarPolicy policy = direction == Qt::Vertical ? area.verticalScrollBarPolicy()
                                                                         : area.horizontalScrollBarPolicy();
            return bar && bar->maximum() > 0 && policy != Qt::ScrollBarAlwaysOff;
        };
        // For the outer area it is enough that scrolling is allowed, even if its content happens
        // to fit at the moment.
        const auto canScroll = [](const QAbstractScrollArea &area, Qt::Orientation direction) {
            return (direction == Qt::Vertical ? area.verticalScrollBarPolicy() : area.horizontalScrollBarPolicy())
                   != Qt::ScrollBarAlwaysOff;
        };
        // In a window 900 px high an inner area of 299 px is reported and one of 300 is not. The
        // size is part of the finding, so a changed height makes a different line.
        if (scrolls(*inner, Qt::Vertical) && canScroll(*outer, Qt::Vertical) && inner->height() * 3 < window.height())
            add("nested-scroll", widget, QStringLiteral("vertical, %1 px high").arg(inner->height()));
        if (scrolls(*inner, Qt::Horizontal) && canScroll(*outer, Qt::Horizontal) && inner->width() * 3 < window.width())
            add("nested-scroll", widget, QStringLiteral("horizontal, %1 px wide").arg(inner->width()));
    }

    // A dialog or sheet whose body scrolls (or is squeezed) while the window has room for more.
    void checkDialog(const QWidget &dialog)
    {
        // The most height a dialog may claim, taken from the inspected window even when the dialog
        // is a window of its own.
        const int room = m_window.height() - m_rules.dialogMargin;
        int content = dialog.sizeHint().height();
        for (const QAbstractScrollArea *area : dialog.findChildren<QAbstractScrollArea *>()) {
            if (!isShown(*area) || area->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff)
                continue;
            // A list of its own length (a long picker) may scroll; a body held to a slot may not.
            if (qobject_cast<const QAbstractItemView *>(area))
                continue;
            // The scroll bar's maximum is the height that does not show. A dialog of 400 px whose
            // body can scroll by 150 would need 550; with room for 500 it is reported, with room
            // for 400 it is not.
            content = std::max(content, dialog.height() + area->verticalScrollBar()->maximum());
        }
        if (dialog.height() + kSlack < std::min(content, room))
            add("dialog-too-small", dialog,
                QStringLiteral("%1 px high for %2 px of content").arg(dialog.height()).arg(content));
    }

    // Controls of dialogs and popups, too, are measured against the inspected window; the root
    // only limits the search for a scroll area. A control that sticks out by a single pixel counts
    // as outside.
    void checkInsideWindow(const QWidget &control, const QWidget &root)
    {
        if (scrollsIntoView(control, root))
            return;
        const QRect window = globalRect(m_window);
        if (!window.contains(globalRect(control)))
            add("outside-window", control, textOf(control));
    }

    // Answers two questions. With ofToast set it tells whether the widget is part of a toast;
    // without it, whether a toast it does not belong to overlaps it, in screen coordinates so that
    // different windows compare.
    static bool isUnderToast(const QWidget &widget, const std::vector<const QWidget *> &toasts, bool ofToast)
    {
        for (const QWidget *toast : toasts) {
            if (isInside(widget, *toast))
                return ofToast;
            if (!ofToast && globalRect(*toast).intersects(globalRect(widget)))
                return true;
        }
        return false;
    }

    void checkView()
    {
        // The rule is optional: without a function, or when it returns no view, nothing is
        // checked. Otherwise the view must have the window's full width and exactly the height the
        // rules name.
        QWidget *view = m_rules.view ? m_rules.view() : nullptr;
        if (!view || view->size() == QSize(m_window.width(), m_rules.viewHeight))
            return;
        const auto *bar = m_window.findChild<QMenuBar *>();
        // A visible menu bar is named as the one taking the room; without one the view itself is
        // named.
        m_found.insert({.rule = QStringLiteral("menu-bar-room"),
                        .objectName = bar && bar->isVisible() ? nameOf(*bar) : nameOf(*view),
                        .text = QStringLiteral("%1 px high").arg(view->height())});
    }

    const LayoutRules &m_rules;
    QWidget &m_window;
    std::set<LayoutFinding> m_found;
};

} // namespace

// Gives for example: cut saveButton "Save as". Entries in the known findings file have this form
// after the screen's name, so a change here makes them stop matching.
QString LayoutFinding::line() const
{
    return QStringLiteral("%1 %2 \"%3\"").arg(rule, objectName, text);
}

LayoutCheck::LayoutCheck(LayoutRules rules) : m_rules(std::move(rules)) {}

LayoutCheck::~LayoutCheck() = default;

// Each call starts with an empty set, so findings do not carry over from one window to the next.
std::set<LayoutFinding> LayoutCheck::inspect(QWidget &window) const
{
    return Inspection(m_rules, window).run();
}

// A file that cannot be opened leaves the list empty, so every finding then counts as unknown.
// Blank lines and those starting with # are skipped, and space around an entry does not matter.
KnownFindings::KnownFindings(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (!line.isEmpty() && !line.startsWith(QLatin1Char('#')))
            m_lines.insert(line);
    }
}

// Returns complete lines, screen name included, that can be put into the file as they are.
QStringList KnownFindings::unknown(const QString &screen, const std::set<LayoutFinding> &found) const
{
    QStringList lines;
    for (const LayoutFinding &finding : found)
        if (const QString line = screen + QLatin1Char(' ') + finding.line(); !m_lines.contains(line))
            lines << line;
    return lines;
}

// Looks at the entries of this screen alone. The space after the name keeps "home" from claiming
// the entries of "homepage".
QStringList KnownFindings::stale(const QString &screen, const std::set<LayoutFinding> &found) const
{
    std::set<QString> seen;
    for (const LayoutFinding &finding : found)
        seen.insert(screen + QLatin1Char(' ') + finding.line());
    QStringList lines;
    for (const QString &line : m_lines)
        if (line.startsWith(screen + QLatin1Char(' ')) && !seen.contains(line))
            lines << line;
    return lines;
}

} // namespace oz::test
