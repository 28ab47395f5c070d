#pragma once
// What the tests of the book settings' parts share: books on loopback with settings and a small
// export, a FakeHost whose documents folder takes the safety copies and whose file dialogs
// answer what the test chose, a settings page in an accounting scope on the window's
// navigator, and the ways a user reaches the parts and the dialogs that open over them.
#include "accounting/src/providers/accounting_scope.h"
#include "accounting/src/services/books.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_dialog.h"
#include "accounting/src/ui/kit/ac_scope.h"
#include "accounting/src/ui/kit/ac_text_field.h"
#include "accounting/src/ui/kit/ac_toast.h"
#include "components/toast/toast_manager.h"
#include "tests/app/accounting/ui/books_peer.h"
#include "tests/app/accounting/ui/kit/shown_ac_toast.h"
#include "tests/app/accounting/ui/link_placeholders.h"
#include "tests/support/fake_host.h"
#include "tests/support/wait_for.h"

#include <toolkit/navigation/navigator.h>
#include <toolkit/state/provider_container.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPainter>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace oz::accounting::test {

// The tables the books server exports.
inline const QByteArray kExportedTables =
    R"({"journal_entries":[{"id":"e1"},{"id":"e2"}],"payments":[],"settings":[{"key":"companyName","value":"Acme Signs"}]})";

inline const QString kSafetyFolderName = QStringLiteral("Ozmira accounting backups");

// The page the actions sit on, in the module's surface colour.
class SettingsPageCanvas final : public QWidget
{
protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), AcColors::surface()); }
};

class SettingsPageTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(books.started()) << books.error().toStdString();
        books.answer(QStringLiteral("settings.load"), settingsResult(true, QStringLiteral("Acme Signs")));
        books.answer(QStringLiteral("transfer.export"), kExportedTables);
        books.answer(QStringLiteral("audit.backup"), "null");
        setAcScope(page, container.ref());
        auto *column = new QVBoxLayout(page);
        column->setContentsMargins(32, 32, 32, 32);
        column->addStretch();
        navigator.push(page, QStringLiteral("/accounting"));
        navigator.resize(1280, 720);
        navigator.show();
    }

    ~SettingsPageTest() override
    {
        ToastManager::instance().clear();
        oz::test::runUntilIdle();
    }

    // Puts `view` at the top of the page.
    template<class T>
    T *place(T *view)
    {
        static_cast<QVBoxLayout *>(page->layout())->insertWidget(0, view);
        return view;
    }

    [[nodiscard]] static QString toastText()
    {
        const ToastData *toast = shownAcToast();
        return toast ? toast->message : QString();
    }
    [[nodiscard]] static bool waitForToast(const QString &text)
    {
        return oz::test::waitUntil([&] { return toastText() == text; }, 10000);
    }

    // The dialog open on the navigator, waiting for it; null when none opened.
    [[nodiscard]] ModalShell *waitForDialog() const
    {
        ModalShell *dialog = nullptr;
        (void)oz::test::waitUntil([&] { return (dialog = navigator.findChild<ModalShell *>()) != nullptr; }, 5000);
        return dialog;
    }
    [[nodiscard]] ModalShell *shownDialog() const { return navigator.findChild<ModalShell *>(); }

    template<class T>
    [[nodiscard]] static T *part(const QWidget *inside, const char *name)
    {
        return inside->findChild<T *>(QLatin1String(name));
    }

    static void press(RoleButton *button)
    {
        ASSERT_TRUE(button);
        ASSERT_TRUE(button->isEnabled()) << button->text().toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // Replaces what the field holds as a user would, keystroke by keystroke.
    static void type(AcTextField *field, const QString &text)
    {
        ASSERT_TRUE(field);
        auto *line = qobject_cast<QLineEdit *>(field->editor());
        ASSERT_TRUE(line);
        line->selectAll();
        QTest::keyClick(line, Qt::Key_Backspace);
        QTest::keyClicks(line, text);
    }

    [[nodiscard]] QString safetyFolder() const { return QDir(host.documentsPath()).filePath(kSafetyFolderName); }
    // The safety copies made for `reason`, as paths.
    [[nodiscard]] QStringList safetyCopies(const QString &reason) const
    {
        QStringList paths;
        const QDir folder(safetyFolder());
        for (const QString &name : folder.entryList({QStringLiteral("books-before-") + reason + QStringLiteral("-*.json")}, QDir::Files))
            paths.append(folder.filePath(name));
        return paths;
    }

    // A file the user can choose in the open dialog.
    [[nodiscard]] QString chosenFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = QDir(host.temporaryPath()).filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        host.setOpenPaths({path});
        return path;
    }

    [[nodiscard]] QList<QString> postedPaths() const
    {
        QList<QString> paths;
        for (const oz::test::RecordedRequest &request : books.server.requests())
            paths.append(request.path);
        return paths;
    }
    [[nodiscard]] int posts(const QString &path) const { return int(postedPaths().count(path)); }

    oz::test::FakeHost host;
    BooksPeer books;
    tk::ProviderContainer container{{sessionProvider.overrideWithValue(books.session()), acLinksProvider.overrideWithValue(placeholderLinks())}};
    tk::NavigatorKey key;
    tk::Navigator navigator{key, [](const QString &, const std::any &) -> QWidget * { return nullptr; }};
    QWidget *page = new SettingsPageCanvas;
};

} // namespace oz::accounting::test
