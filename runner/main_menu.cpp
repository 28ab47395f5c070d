/*
 * Builds the window's menu bar and keeps its Edit and full-screen entries in step with the window.
 * The edit commands are slot names: one table creates the actions, the same names decide whether
 * the focus widget can take a command, and a triggered action invokes the slot by name on that
 * widget. Enablement is recomputed on focus changes, when the Edit menu opens and after a command,
 * while an event filter on the window relabels the full-screen action. The menus must be built
 * before the filter and the first update, which use their actions.
 */
#include "runner/main_menu.h"

#include "runner/application_identity.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

// What a text widget offers of one editing command at this moment.
struct TextState {
    // Both helpers below fill these by position, so reordering the fields means reordering their
    // return lists; swapped bools would still compile.
    bool undo = false;
    bool redo = false;
    bool cut = false;
    bool copy = false;
    bool paste = false;
    bool selectAll = false;
};

[[nodiscard]] TextState lineEditState(const QLineEdit &edit)
{
    // A password field gives nothing away through the clipboard.
    const bool shown = edit.echoMode() == QLineEdit::Normal;
    const bool selected = edit.hasSelectedText() && shown;
    // Paste depends only on the field being writable, not on the clipboard's content, unlike
    // canPaste() for the document editors.
    return {edit.isUndoAvailable(), edit.isRedoAvailable(), selected && !edit.isReadOnly(), selected,
            !edit.isReadOnly(), !edit.text().isEmpty()};
}

// QTextEdit and QPlainTextEdit have no common base with these calls, hence a template. Undo and
// redo are masked with writable because the document's history ignores the editor's read-only
// state.
template <typename Edit>
[[nodiscard]] TextState documentEditState(const Edit &edit)
{
    const QTextDocument *document = edit.document();
    const bool selected = edit.textCursor().hasSelection();
    const bool writable = !edit.isReadOnly();
    return {writable && document->isUndoAvailable(), writable && document->isRedoAvailable(), selected && writable,
            selected, edit.canPaste(), !document->isEmpty()};
}

[[nodiscard]] bool offers(const char *slot, const TextState &state)
{
    const std::string_view name(slot);
    if (name == "undo")
        return state.undo;
    if (name == "redo")
        return state.redo;
    if (name == "cut")
        return state.cut;
    if (name == "copy")
        return state.copy;
    if (name == "paste")
        return state.paste;
    // Any name not matched above lands here, so a new command needs its own branch or it would
    // follow selectAll.
    return state.selectAll;
}

[[nodiscard]] bool offers(const QWidget *widget, const char *slot)
{
    if (widget == nullptr)
        return false;
    // The text classes come before the slot lookup because they have these slots at all times: an
    // empty QLineEdit has undo(), so the lookup alone would enable Undo.
    if (const auto *edit = qobject_cast<const QLineEdit *>(widget))
        return offers(slot, lineEditState(*edit));
    if (const auto *edit = qobject_cast<const QTextEdit *>(widget))
        return offers(slot, documentEditState(*edit));
    if (const auto *edit = qobject_cast<const QPlainTextEdit *>(widget))
        return offers(slot, documentEditState(*edit));
    // Any other widget that has the command as a slot of its own takes it as it comes.
    return widget->metaObject()->indexOfSlot(QMetaObject::normalizedSignature(QByteArray(slot) + "()")) >= 0;
}

QAction *addAction(QMenu *menu, const QString &text, const QKeySequence &keys, QAction::MenuRole role = QAction::NoRole)
{
    QAction *action = menu->addAction(text);
    action->setShortcut(keys);
    // NoRole keeps Qt from moving an action into the macOS application menu because of its text.
    action->setMenuRole(role);
    return action;
}

} // namespace

MainMenu::MainMenu(QMainWindow &window) : QObject(&window), m_window(window)
{
    buildApplicationMenu();
    buildEditMenu();
    buildViewMenu();
    buildWindowMenu();
    m_window.installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, &MainMenu::updateEditActions);
    updateEditActions();
}

QString MainMenu::aboutText()
{
    return QStringLiteral("%1\nVersion %2 (build %3)")
        .arg(QString::fromLatin1(kApplicationName), QString::fromLatin1(kVersion), QString::fromLatin1(kBuildNumber));
}

void MainMenu::buildApplicationMenu()
{
    QMenu *menu = m_window.menuBar()->addMenu(QStringLiteral("Ozmira"));
    connect(addAction(menu, QStringLiteral("About Ozmira"), {}, QAction::AboutRole), &QAction::triggered, this,
            &MainMenu::showAbout);
    menu->addSeparator();
    // Quitting closes the window, so the program ends as it does when the last window closes.
    connect(addAction(menu, QStringLiteral("Quit Ozmira"), QKeySequence(Qt::CTRL | Qt::Key_Q), QAction::QuitRole),
            &QAction::triggered, &m_window, &QWidget::close);
}

void MainMenu::buildEditMenu()
{
    m_editMenu = m_window.menuBar()->addMenu(QStringLiteral("Edit"));
    const struct {
        const char *text;
        QKeySequence::StandardKey keys;
        const char *slot;
        bool separatorAfter;
    } commands[] = {
        {"Undo", QKeySequence::Undo, "undo", false},   {"Redo", QKeySequence::Redo, "redo", true},
        {"Cut", QKeySequence::Cut, "cut", false},      {"Copy", QKeySequence::Copy, "copy", false},
        {"Paste", QKeySequence::Paste, "paste", false}, {"Select All", QKeySequence::SelectAll, "selectAll", false},
    };
    for (const auto &command : commands) {
        QAction *action = addAction(m_editMenu, QString::fromLatin1(command.text), QKeySequence(command.keys));
        // Points at a string literal, so the lambda and m_editCommands can keep it after the
        // commands array is gone.
        const char *slot = command.slot;
        connect(action, &QAction::triggered, this, [this, slot] { sendToFocusWidget(slot); });
        m_editCommands.append({action, slot});
        if (command.separatorAfter)
            m_editMenu->addSeparator();
    }
    // Selection, undo history and clipboard can change without a focus change, so the state is
    // read again before the menu shows.
    connect(m_editMenu, &QMenu::aboutToShow, this, &MainMenu::updateEditActions);
}

void MainMenu::buildViewMenu()
{
    QMenu *menu = m_window.menuBar()->addMenu(QStringLiteral("View"));
    m_fullScreen = addAction(menu, QString(), QKeySequence(Qt::Key_F11));
    connect(m_fullScreen, &QAction::triggered, this, [this] {
        // The XOR flips just the full-screen bit: maximised (2) becomes 6 and then 2 again, so
        // leaving full screen restores a maximised window.
        m_window.setWindowState(m_window.windowState() ^ Qt::WindowFullScreen);
    });
    updateFullScreenAction();
}

void MainMenu::buildWindowMenu()
{
    QMenu *menu = m_window.menuBar()->addMenu(QStringLiteral("Window"));
    connect(addAction(menu, QStringLiteral("Minimize"), QKeySequence(Qt::CTRL | Qt::Key_M)), &QAction::triggered,
            &m_window, &QWidget::showMinimized);
    connect(addAction(menu, QStringLiteral("Zoom"), {}), &QAction::triggered, this, [this] {
        if (m_window.isMaximized())
            m_window.showNormal();
        else
            m_window.showMaximized();
    });
}

void MainMenu::showAbout()
{
    if (m_about) {
        m_about->raise();
        m_about->activateWindow();
        return;
    }
    // Opened without a nested event loop, so that the window and the application go on.
    auto *box = new QMessageBox(QMessageBox::Information, QStringLiteral("About Ozmira"), aboutText(), QMessageBox::Ok,
                                &m_window);
    // Closing deletes the box, so m_about must turn null by then for the check above to open a new
    // one next time.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
    m_about = box;
}

void MainMenu::sendToFocusWidget(const char *slot)
{
    QWidget *focused = QApplication::focusWidget();
    // Checked again at the trigger, as the enabled state may be older than the widget's present
    // state; a null focus widget is turned down here too.
    if (offers(focused, slot))
        QMetaObject::invokeMethod(focused, slot);
    updateEditActions();
}

void MainMenu::updateEditActions()
{
    const QWidget *focused = QApplication::focusWidget();
    for (const EditCommand &command : std::as_const(m_editCommands))
        command.action->setEnabled(offers(focused, command.slot));
}

void MainMenu::updateFullScreenAction()
{
    m_fullScreen->setText(m_window.isFullScreen() ? QStringLiteral("Exit Full Screen") : QStringLiteral("Enter Full Screen"));
}

bool MainMenu::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_window && event->type() == QEvent::WindowStateChange)
        updateFullScreenAction();
    return QObject::eventFilter(watched, event);
}
