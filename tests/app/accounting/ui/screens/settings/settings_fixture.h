#pragma once
// The Settings section's root over books on loopback: settings the test chose (set up, in AED,
// under the UAE regime), no logo, an audit trail of the test's events, and the ways a user
// types, picks and saves on the page.
#include "accounting/src/data/schema/audit_event.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_dropdown.h"
#include "accounting/src/ui/kit/ac_menu.h"
#include "accounting/src/ui/kit/ac_table.h"
#include "accounting/src/ui/kit/ac_text_field.h"
#include "accounting/src/ui/screens/settings/audit_log.h"
#include "accounting/src/ui/screens/settings/book_settings_form.h"
#include "accounting/src/ui/screens/settings/settings_screen.h"
#include "tests/app/accounting/ui/screens/documents/settle_fixture.h"
#include "tests/support/wait_for.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace oz::accounting::settings_test {

using documents_test::rowsJson;

inline AuditEvent auditEvent(qint64 id, const QDateTime &at, std::optional<QString> userName, const QString &action,
                             const QString &summary, const QString &entityType = QStringLiteral("trade_document"))
{
    AuditEvent made;
    made.id = id;
    made.at = at;
    made.userName = std::move(userName);
    made.action = action;
    made.entityType = entityType;
    made.summary = summary;
    return made;
}

// The audit trail's table as the trail shows it: null until the events first load.
inline AcTable<AuditEvent> *auditTableOf(const AuditLog *log)
{
    return dynamic_cast<AcTable<AuditEvent> *>(log->findChild<QWidget *>(QStringLiteral("auditTable")));
}

class SettingsFixture : public documents_test::SettleFixture
{
protected:
    void SetUp() override
    {
        SettleFixture::SetUp();
        settings.setupComplete = true;
        settings.companyName = QStringLiteral("Acme Signs");
        settings.address = QStringLiteral("Warehouse 4, Al Quoz");
        settings.email = QStringLiteral("accounts@acme.example");
        settings.taxNumber = QStringLiteral("100123456700003");
        books.answer(QStringLiteral("settings.logo"), "null");
        books.answer(QStringLiteral("settings.save"), "null");
        serveAudit({});
    }

    void TearDown() override
    {
        SettleFixture::TearDown();
        screen = nullptr;
    }

    void serveAudit(const std::vector<AuditEvent> &events) { books.answer(QStringLiteral("audit.list"), rowsJson(events)); }
    void serveSettings(const BookSettings &served) { books.answer(QStringLiteral("settings.load"), test::settingsResult(served)); }

    // Shows the page with the fixture's settings, once the form is in.
    SettingsScreen *openScreen(int width = 1280)
    {
        serveSettings(settings);
        screen = new SettingsScreen(container.ref());
        show(screen, width);
        EXPECT_TRUE(oz::test::waitUntil([this] { return shownForm() != nullptr; }, 5000));
        return screen;
    }

    // The settings form as the page holds it: null until the settings have loaded.
    [[nodiscard]] BookSettingsForm *shownForm() const { return screen->findChild<BookSettingsForm *>(); }
    // The audit trail as the page holds it: null under the other tab.
    [[nodiscard]] AuditLog *shownAuditLog() const { return screen->findChild<AuditLog *>(); }

    template<class T = QWidget>
    [[nodiscard]] T *part(const QString &objectName) const
    {
        return navigator.findChild<T *>(objectName);
    }

    [[nodiscard]] QString textOf(const QString &field) const { return part<AcTextField>(field)->text(); }

    // Replaces what the field holds as a user would.
    void type(const QString &field, const QString &text) const
    {
        QWidget *editor = part<AcTextField>(field)->editor();
        if (auto *line = qobject_cast<QLineEdit *>(editor)) {
            line->selectAll();
            QTest::keyClick(line, Qt::Key_Delete);
            QTest::keyClicks(line, text);
        } else {
            static_cast<QPlainTextEdit *>(editor)->setPlainText(text);
        }
    }

    // Opens the dropdown and clicks the entry labelled `label`.
    void pick(const QString &dropdown, const QString &label) const
    {
        auto *choice = part<AcDropdownBase>(dropdown);
        ASSERT_TRUE(choice) << dropdown.toStdString();
        kit_test::click(choice->field());
        ASSERT_TRUE(choice->menu());
        for (QWidget *entry : choice->menu()->findChildren<QWidget *>(QStringLiteral("acMenuEntry"))) {
            if (entry->accessibleName() == label) {
                kit_test::click(entry);
                return;
            }
        }
        FAIL() << "no entry " << label.toStdString();
    }

    // Presses "Save settings" and waits for the save to end.
    void save() const
    {
        BookSettingsForm *form = shownForm();
        kit_test::click(form->saveButton());
        EXPECT_TRUE(oz::test::waitUntil([form] { return !form->isSaving(); }, 5000));
    }

    [[nodiscard]] int saves() const { return books.sent(QStringLiteral("settings.save")); }
    // The settings the last save sent.
    [[nodiscard]] tk::Json savedSettings() const { return lastBody(QStringLiteral("settings.save"))["settings"]; }

    BookSettings settings;
    SettingsScreen *screen = nullptr;
};

} // namespace oz::accounting::settings_test
