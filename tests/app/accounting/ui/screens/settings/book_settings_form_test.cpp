/*
 * Checks the form that edits the books' settings, from typed text to the record that goes out on a
 * save. Tests change the settings they start from, open the screen, edit fields by object name,
 * save, and read the sent record back. The form edits a working copy: nothing goes out before a
 * save, a reload of the same record leaves the edits alone, and a different record replaces them.
 * A few tests build the form directly, to hand it a record or a session the screen would not give
 * it.
 */
#include "accounting/src/domain/tax_regimes.h"
#include "accounting/src/ui/kit/ac_date_field.h"
#include "accounting/src/ui/kit/ac_field.h"
#include "accounting/src/ui/kit/ac_input_box.h"
#include "accounting/src/ui/kit/ac_switch_row.h"
#include "accounting/src/ui/kit/backup_actions.h"
#include "accounting/src/ui/kit/clear_contacts_link.h"
#include "accounting/src/ui/kit/erase_books_link.h"
#include "accounting/src/ui/screens/settings/book_settings_rules.h"
#include "tests/app/accounting/ui/kit/kit_test_helpers.h"
#include "tests/app/accounting/ui/screens/settings/settings_fixture.h"

#include "accounting/src/providers/settings_providers.h"
#include "tests/support/wait_for.h"

#include <toolkit/async/fake_clock.h>

#include <QLabel>

#include <algorithm>
#include <utility>
#include <vector>

namespace oz::accounting::settings_test {
namespace {

// Reads back what the form says about a field, and which prefix fields it shows.
class BookSettingsFormTest : public SettingsFixture
{
protected:
    // The line under a field; empty when the field has none. The field must be on show, since the
    // part is used without a check.
    [[nodiscard]] QString helpOf(const QString &field) const
    {
        const QLabel *help = part<AcTextField>(field)->field()->helpView();
        return help ? help->text() : QString();
    }
    [[nodiscard]] QString labelOf(const QString &field) const { return part<AcTextField>(field)->field()->labelView()->text(); }

    // The kinds of record whose prefix field is on show, in reading order (row by row).
    [[nodiscard]] std::vector<QString> shownPrefixKinds() const
    {
        // A prefix field is named by this text and its kind, so cutting the text off
        // "settingsPrefix_bill" leaves "bill".
        const QString prefix = QStringLiteral("settingsPrefix_");
        std::vector<std::pair<QPoint, QString>> shown;
        for (const QWidget *field : shownForm()->findChildren<QWidget *>())
            if (field->objectName().startsWith(prefix) && field->isVisibleTo(screen))
                shown.emplace_back(field->mapTo(screen, QPoint()), field->objectName().mid(prefix.size()));
        // Child order need not be screen order, so fields are sorted by where they stand: by
        // height first, then from left to right among those in one row.
        std::sort(shown.begin(), shown.end(), [](const auto &a, const auto &b) {
            return std::pair(a.first.y(), a.first.x()) < std::pair(b.first.y(), b.first.x());
        });
        std::vector<QString> kinds;
        for (const auto &[at, kind] : shown)
            kinds.push_back(kind);
        return kinds;
    }
};

// A save sends the complete record and not just the changes: the address, currency and setup flag
// are untouched here and still go out. Spaces and line breaks around typed texts are cut, while
// those inside a text stay.
TEST_F(BookSettingsFormTest, ASaveSendsTheWorkingCopyWithTheTypedTextsTrimmed)
{
    openScreen();
    type(QStringLiteral("settingsCompany"), QStringLiteral("  Acme Signs & Displays  "));
    type(QStringLiteral("settingsEmail"), QStringLiteral(" books@acme.example "));
    type(QStringLiteral("settingsPhone"), QStringLiteral("+971 4 555 0100  "));
    type(QStringLiteral("settingsFooter"), QStringLiteral("\n IBAN AE07 0331 2345 6789 0123 456 \n"));
    type(QStringLiteral("settingsPrefix_invoice"), QStringLiteral(" AS-INV- "));
    pick(QStringLiteral("settingsFrequency"), QStringLiteral("Monthly"));
    // A switch and a dropdown change the same working copy as the typed texts, so one save carries
    // all three kinds of edit.
    kit_test::click(kit_test::switchOf(part<AcSwitchRow>(QStringLiteral("settingsNegativeStock"))));

    save();
    ASSERT_TRUE(waitForToast(QStringLiteral("Settings saved")));
    const tk::Json sent = savedSettings();
    EXPECT_EQ(sent["companyName"], "Acme Signs & Displays");
    EXPECT_EQ(sent["email"], "books@acme.example");
    EXPECT_EQ(sent["phone"], "+971 4 555 0100");
    EXPECT_EQ(sent["invoiceFooter"], "IBAN AE07 0331 2345 6789 0123 456");
    EXPECT_EQ(sent["address"], "Warehouse 4, Al Quoz");
    EXPECT_EQ(sent["filingFrequency"], "monthly");
    EXPECT_EQ(sent["allowNegativeStock"], true);
    EXPECT_EQ(sent["prefixes"]["invoice"], "AS-INV-");
    EXPECT_EQ(sent["currencyCode"], "AED");
    EXPECT_EQ(sent["setupComplete"], true);
}

// An emptied field means the days that were loaded, 30 here, and not zero. Spaces around a number
// are forgiven; a fraction, a comma or a minus sign is refused with a message at the field.
TEST_F(BookSettingsFormTest, TheTermsSaveAWholeNumberKeepTheLoadedDaysWhenEmptiedAndStopAtAnythingElse)
{
    settings.defaultPaymentTermsDays = 30;
    openScreen();
    struct Case {
        QString typed;
        std::optional<int> sent; // none: refused on screen, nothing sent
    };
    // A refused case before each accepted one: the accepted save is the only one that goes out.
    int sent = 0;
    for (const Case &c : {Case{"45", 45}, Case{"30.5", std::nullopt}, Case{"", 30}, Case{"1,5", std::nullopt}, Case{"-7", std::nullopt},
                          Case{"  60 ", 60}}) {
        SCOPED_TRACE(c.typed.toStdString());
        type(QStringLiteral("settingsTerms"), c.typed);
        save();
        const std::optional<QString> message = kit_test::shownError(part<AcTextField>(QStringLiteral("settingsTerms")));
        // A refusal shows its message at once and the form does not start saving, so there is no
        // request to look at.
        if (!c.sent) {
            EXPECT_EQ(message, kWholeDaysMessage);
            EXPECT_FALSE(shownForm()->isSaving());
            continue;
        }
        ++sent;
        ASSERT_EQ(saves(), sent);
        EXPECT_EQ(savedSettings()["defaultPaymentTermsDays"], *c.sent);
        EXPECT_FALSE(message.has_value());
    }
}

// The settings may hold a prefix for a kind the form has no field for. Such a prefix must survive
// a save, or saving an unrelated change would lose it.
TEST_F(BookSettingsFormTest, PrefixesShowTheTableRowsTheSettingsHoldAndSendEveryKeyBackTrimmed)
{
    // "quote" is a kind without a field. Its spaces show that trimming covers prefixes nobody
    // typed in, too.
    settings.prefixes.emplace_back(QStringLiteral("quote"), QStringLiteral("  QT- "));
    openScreen();
    const std::vector<QString> shown = shownPrefixKinds();
    EXPECT_EQ(shown, (std::vector<QString>{"invoice", "creditNote", "bill", "supplierCredit", "expense", "receipt", "journal", "payment",
                                           "saleProduct"}));
    EXPECT_EQ(labelOf(QStringLiteral("settingsPrefix_receipt")), "Money received");
    // No field for it, yet it is among the keys sent below, after the nine that have one.
    EXPECT_EQ(part(QStringLiteral("settingsPrefix_quote")), nullptr);

    save();
    ASSERT_TRUE(waitForToast(QStringLiteral("Settings saved")));
    const tk::Json prefixes = savedSettings()["prefixes"];
    std::vector<std::string> keys;
    for (const auto &[key, value] : prefixes.items())
        keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"invoice", "creditNote", "bill", "supplierCredit", "expense", "receipt", "journal",
                                              "payment", "saleProduct", "quote"}));
    EXPECT_EQ(prefixes["quote"], "QT-");
}

// The opposite of the case above: the form builds its fields from what the record holds, so a
// missing kind is neither offered nor filled in on a save.
TEST_F(BookSettingsFormTest, AKnownKindTheSettingsLackGetsNoFieldAndIsNotAdded)
{
    // The books' reader lays the default prefixes under what the server sends, so only a
    // record handed to the form can lack one.
    BookSettings without = settings;
    std::erase_if(without.prefixes, [](const auto &entry) { return entry.first == QLatin1String("expense"); });
    // Built by hand and shown by itself, past the reader, so the record reaches the form with the
    // kind still missing.
    auto *form = new BookSettingsForm(container.ref(), without);
    show(form);
    EXPECT_EQ(form->findChild<QWidget *>(QStringLiteral("settingsPrefix_expense")), nullptr);

    kit_test::click(form->saveButton());
    ASSERT_TRUE(waitForToast(QStringLiteral("Settings saved")));
    EXPECT_FALSE(savedSettings()["prefixes"].contains("expense"));
    // Nine kinds less the one taken out.
    EXPECT_EQ(savedSettings()["prefixes"].size(), 8U);
}

// No lock date is a valid setting of its own, and emptying the field is the way to reach it.
TEST_F(BookSettingsFormTest, AnEmptiedLockDateSavesSettingsWithoutOne)
{
    settings.lockDate = QDate(2026, 3, 31);
    openScreen();
    auto *lock = part<AcDateField>(QStringLiteral("settingsLockDate"));
    EXPECT_EQ(lock->input()->text(), "31/03/2026");
    // The keys go to the input as a user's would: select the date, delete it, and press Return to
    // commit. The working copy has lost the date by then, before any save.
    lock->input()->setFocus();
    lock->input()->selectAll();
    QTest::keyClick(lock->input(), Qt::Key_Delete);
    QTest::keyClick(lock->input(), Qt::Key_Return);
    EXPECT_FALSE(shownForm()->working().lockDate.has_value());
    // The hint is read once the field has lost the focus, when it tells what an empty date means.
    lock->input()->clearFocus();
    EXPECT_EQ(kit_test::shownHint(lock), "Not locked");

    save();
    ASSERT_TRUE(waitForToast(QStringLiteral("Settings saved")));
    EXPECT_TRUE(savedSettings()["lockDate"].is_null());
}

// The label, the hint and the check of the tax number follow the jurisdiction as soon as it is
// picked, without a save. The base currency stays as it was and cannot be edited.
TEST_F(BookSettingsFormTest, AnotherJurisdictionRelabelsTheTaxNumberAtOnceButNeverTheBaseCurrency)
{
    openScreen();
    const TaxRegime &uae = regimeById(QStringLiteral("ae"));
    EXPECT_EQ(labelOf(QStringLiteral("settingsTaxNumber")), uae.taxNumberLabel);
    EXPECT_EQ(helpOf(QStringLiteral("settingsTaxNumber")), "Required on tax invoices once registered");

    pick(QStringLiteral("settingsRegime"), QStringLiteral("United Kingdom"));
    const TaxRegime &uk = regimeById(QStringLiteral("gb"));
    EXPECT_EQ(labelOf(QStringLiteral("settingsTaxNumber")), uk.taxNumberLabel);
    EXPECT_EQ(part<AcTextField>(QStringLiteral("settingsTaxNumber"))->box()->hint(), uk.taxNumberHint);
    // The number typed for the old jurisdiction is kept, and it does not fit the new one. The help
    // line therefore changes from its general text to the new regime's complaint.
    EXPECT_EQ(helpOf(QStringLiteral("settingsTaxNumber")), *uk.validateTaxNumber(settings.taxNumber));
    EXPECT_EQ(textOf(QStringLiteral("settingsCurrency")), "AED · 2 decimals");
    EXPECT_FALSE(part<AcTextField>(QStringLiteral("settingsCurrency"))->editor()->isEnabled());

    // The help line follows each keystroke; it never stops a save.
    type(QStringLiteral("settingsTaxNumber"), QStringLiteral("GB123456789"));
    EXPECT_EQ(helpOf(QStringLiteral("settingsTaxNumber")), "Required on tax invoices once registered");
    type(QStringLiteral("settingsTaxNumber"), QStringLiteral("GB12"));
    EXPECT_EQ(helpOf(QStringLiteral("settingsTaxNumber")), QStringLiteral("Expected ") + uk.taxNumberHint);
    // Saved with the complaint still showing: "GB12" goes out as typed.
    save();
    ASSERT_TRUE(waitForToast(QStringLiteral("Settings saved")));
    EXPECT_EQ(savedSettings()["regimeId"], "gb");
    EXPECT_EQ(savedSettings()["taxNumber"], "GB12");
}

// The dropdown has one entry for each regime in the table, so a regime added there appears here
// without a change to the form. "Other" has to stay last.
TEST_F(BookSettingsFormTest, TheJurisdictionsAreTheRegimeTableWithOtherForTheRest)
{
    openScreen();
    std::vector<QString> labels;
    for (const auto &[id, label] : part<AcDropdown<QString>>(QStringLiteral("settingsRegime"))->items())
        labels.push_back(label);
    ASSERT_EQ(labels.size(), taxRegimes().size());
    EXPECT_EQ(labels.back(), "Other");
}

// The example line is rewritten from the picked format while the form is still unsaved, and the
// count at the end shows that picking one sends nothing.
TEST_F(BookSettingsFormTest, TheDateExampleFollowsTheChosenFormatBeforeSaving)
{
    // Stops today at 14 December 2026 for the whole test. As 14 cannot be a month, a swapped day
    // and month would show in the text.
    const tk::FakeClock clock(QDateTime(QDate(2026, 12, 14), QTime(9, 0)));
    settings.dateFormat = DayFormat::mdy;
    openScreen();
    const auto example = [this] { return part<QLabel>(QStringLiteral("settingsDayExample"))->text(); };
    EXPECT_EQ(example(), "Today is written 12/14/2026. Dates can be typed with or without separators – 12/14/2026 or 12142026.");

    pick(QStringLiteral("settingsDayFormat"), QStringLiteral("Day-Month-Year (DD/MM/YYYY)"));
    EXPECT_EQ(example(), "Today is written 14/12/2026. Dates can be typed with or without separators – 14/12/2026 or 14122026.");
    pick(QStringLiteral("settingsDayFormat"), QStringLiteral("ISO 8601 (YYYY-MM-DD)"));
    EXPECT_EQ(example(), "Today is written 2026-12-14. Dates can be typed with or without separators – 2026-12-14 or 20261214.");
    EXPECT_EQ(saves(), 0);
}

// A reconnection loads the settings again. When they come back unchanged, the form must not take
// that as news and wipe what the user is typing.
TEST_F(BookSettingsFormTest, AReconnectionDeliveringTheSameRecordKeepsTheEdits)
{
    openScreen();
    // There has to be a connection before one can be dropped.
    ASSERT_TRUE(oz::test::waitUntil([this] { return books.connections() >= 1; }, 5000));
    // Kept to check that the same form is still on show at the end, and not a new one filled with
    // the same texts.
    BookSettingsForm *form = shownForm();
    type(QStringLiteral("settingsCompany"), QStringLiteral("Acme Signs (typing)"));
    pick(QStringLiteral("settingsFiscalStart"), QStringLiteral("April"));

    // Loads are counted from here, so those made while opening the screen do not matter: one more
    // is the reconnection's, two more the one after it.
    const int loads = books.sent(QStringLiteral("settings.load"));
    ASSERT_TRUE(books.dropConnections());
    ASSERT_TRUE(oz::test::waitUntil([&] { return books.sent(QStringLiteral("settings.load")) == loads + 1; }, 10000))
        << "the reconnection reloaded no settings";
    // The settings load one at a time: the next load goes out only once the reconnection's
    // answer is in, and its own answer never comes.
    books.hold(QStringLiteral("settings.load"));
    ASSERT_TRUE(books.emitChanged({QStringLiteral("settings")}));
    ASSERT_TRUE(oz::test::waitUntil([&] { return books.sent(QStringLiteral("settings.load")) == loads + 2; }, 5000));
    oz::test::runUntilIdle();

    // Both kinds of edit are still there: the typed text in its field, and April as month 4 in the
    // working copy.
    EXPECT_EQ(shownForm(), form);
    EXPECT_EQ(textOf(QStringLiteral("settingsCompany")), "Acme Signs (typing)");
    EXPECT_EQ(form->working().fiscalYearStartMonth, 4);
}

// The counterpart of the reconnection: a record that differs from the loaded one wins over unsaved
// edits.
TEST_F(BookSettingsFormTest, AnotherUsersSaveReplacesTheEdits)
{
    openScreen();
    BookSettingsForm *form = shownForm();
    type(QStringLiteral("settingsCompany"), QStringLiteral("Acme Signs (typing)"));
    type(QStringLiteral("settingsPrefix_bill"), QStringLiteral("B-"));
    pick(QStringLiteral("settingsFiscalStart"), QStringLiteral("April"));

    // Differs from the loaded settings in the name and the footer alone. The bill prefix and the
    // fiscal start were edited on screen but not by the other user, so they tell whether the whole
    // record is replaced or just the fields that differ.
    BookSettings saved = settings;
    saved.companyName = QStringLiteral("Acme Signs Trading LLC");
    saved.invoiceFooter = QStringLiteral("Bank: Emirates NBD");
    serveSettings(saved);
    ASSERT_TRUE(books.emitChanged({QStringLiteral("settings")}));
    ASSERT_TRUE(oz::test::waitUntil([&] { return textOf(QStringLiteral("settingsCompany")) == "Acme Signs Trading LLC"; }, 5000));
    // The form is filled again in place, not built anew.
    EXPECT_EQ(shownForm(), form);
    EXPECT_EQ(textOf(QStringLiteral("settingsFooter")), "Bank: Emirates NBD");
    // The typed "B-" is gone, back to the loaded prefix, although the other user never touched it.
    EXPECT_EQ(textOf(QStringLiteral("settingsPrefix_bill")), "BILL-");
    EXPECT_EQ(form->working(), saved);
}

// Clearing contacts and erasing the books are offered to administrators alone; the backup actions
// are there for both.
TEST_F(BookSettingsFormTest, TheDataLinksShowOnlyForAdministrators)
{
    for (const bool admin : {true, false}) {
        SCOPED_TRACE(admin);
        AccountingSession session = books.session();
        session.isAdmin = admin;
        // A container of its own for each round, with just the session replaced, so the form sees
        // the other role and the fixture's container stays as it is.
        tk::ProviderContainer scope{{sessionProvider.overrideWithValue(session)}};
        serveSettings(settings);
        auto *form = new BookSettingsForm(scope.ref(), settings);
        show(form);
        EXPECT_EQ(form->findChild<ClearContactsLink *>() != nullptr, admin);
        EXPECT_EQ(form->findChild<EraseBooksLink *>() != nullptr, admin);
        EXPECT_NE(form->findChild<BackupActions *>(), nullptr);
        // The form was built on this round's container, so it is taken down and pending work is
        // run while that container still exists.
        navigator.pop();
        oz::test::runUntilIdle();
    }
}

} // namespace
} // namespace oz::accounting::settings_test
