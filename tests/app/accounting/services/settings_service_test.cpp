/*
 * Exercises the settings service against canned replies: loading and saving settings, the company
 * logo, account lookup by role and company setup. Plain calls are checked by their returned value
 * and by the JSON they sent. Watches are followed through Recorded, which collects values and
 * errors, and they load again when a reply to some other call names their table as touched. A test
 * therefore sets the new reply first and calls touch afterwards.
 */
#include "accounting/src/services/settings_service.h"
#include "tests/app/accounting/data/remote/books_api_fixture.h"
#include "tests/app/accounting/services/books_service_fixture.h"

namespace oz::accounting::test {
namespace {

const char *const kLogo = R"({"data":"iVBORw0K","mimeType":"image/png","width":120,"height":40.5})";

class SettingsServiceTest : public BooksServiceTest
{
protected:
    // Runs an unrelated call whose reply reports the given table as changed, which is what makes a
    // watch reload. It uses answerBody because touched sits beside result in the reply. The table
    // name is pasted into the JSON unescaped, so it must be a plain word.
    void touch(const char *table)
    {
        answerBody("chart.accounts", QByteArray(R"({"result":[],"touched":[")") + table + R"("]})");
        waitForTask(books.api().call(QStringLiteral("chart.accounts")));
    }
};

TEST_F(SettingsServiceTest, LoadAndSaveCarryTheWholeSettings)
{
    answer("settings.load", R"({"companyName":"Acme Signs","lockDate":20241231})");
    answer("settings.save", "null");

    const BookSettings settings = waitForTask(books.settings().load());
    EXPECT_EQ(settings.companyName, "Acme Signs");
    EXPECT_EQ(sentBody("settings.load"), "{}");

    // The loaded settings have the lock date 20241231; the copy clears it, and the request must
    // carry the cleared date as null along with everything else toJson() gives.
    EXPECT_EQ(outcomeOf(books.settings().save(settings.copyWith({.clearLockDate = true}))), "ok");
    const tk::Json sent = sentValue("settings.save", "settings");
    EXPECT_EQ(sent, settings.copyWith({.clearLockDate = true}).toJson());
    EXPECT_EQ(sent["lockDate"], nullptr);

    // Null, a list and an object with a field of the wrong type are all refused, so a bad reply
    // never passes for default settings.
    for (const QByteArray &result : {QByteArray("null"), QByteArray("[]"), QByteArray(R"({"email":false})")}) {
        answer("settings.load", result);
        EXPECT_EQ(outcomeOf(books.settings().load()), kUnreadable) << result.toStdString();
    }
}

TEST_F(SettingsServiceTest, WatchReloadsWhenSettingsChange)
{
    answer("settings.load", R"({"companyName":"Acme Signs"})");
    Recorded<BookSettings> recorded(books.settings().watch());
    ASSERT_TRUE(recorded.waitForValues(1));
    EXPECT_EQ(recorded.values()[0].companyName, "Acme Signs");

    // A change to the logo table must not reload the settings, so the load count stays at the one
    // from the start of the watch.
    touch("company_logo");
    EXPECT_EQ(sentCount("settings.load"), 1);
    // The new reply has to be in place before the touch, since the reload it causes would
    // otherwise fetch the old name again.
    answer("settings.load", R"({"companyName":"Acme Signs and Print"})");
    touch("settings");
    ASSERT_TRUE(recorded.waitForValues(2));
    EXPECT_EQ(recorded.values()[1].companyName, "Acme Signs and Print");
}

TEST_F(SettingsServiceTest, TheLogoIsDecodedFromBase64OrIsNone)
{
    answer("settings.logo", kLogo);
    const std::optional<CompanyLogo> logo = waitForTask(books.settings().logo());
    ASSERT_TRUE(logo);
    // The eight base64 characters of the reply decode to these six bytes.
    EXPECT_EQ(logo->bytes, QByteArray::fromHex("89504e470d0a"));
    EXPECT_EQ(logo->mimeType, "image/png");
    EXPECT_EQ(logo->width, 120.0);
    EXPECT_EQ(logo->height, 40.5);

    // A null reply means there is no logo, which is a normal result and not a failure.
    answer("settings.logo", "null");
    EXPECT_EQ(waitForTask(books.settings().logo()), std::nullopt);

    // Refused in turn: data that isn't base64, a width given as text, a record without data, and a
    // bare string in place of the record.
    for (const QByteArray &result : {QByteArray(R"({"data":"not base64!","mimeType":"image/png","width":1,"height":1})"),
                                    QByteArray(R"({"data":"iVBORw0K","mimeType":"image/png","width":"1","height":1})"),
                                    QByteArray(R"({"mimeType":"image/png","width":1,"height":1})"),
                                    QByteArray(R"("iVBORw0K")")}) {
        answer("settings.logo", result);
        EXPECT_EQ(outcomeOf(books.settings().logo()), kUnreadable) << result.toStdString();
    }
}

TEST_F(SettingsServiceTest, AnInvalidLogoFailsTheWatchBeforeItsFirstValue)
{
    // The first load fails, so the watch reports an error and no value.
    answer("settings.logo", R"({"data":"%%%","mimeType":"image/png","width":1,"height":1})");
    Recorded<std::optional<CompanyLogo>> recorded(books.settings().watchLogo());
    ASSERT_TRUE(recorded.waitForErrors(1));
    EXPECT_TRUE(recorded.values().empty());

    // The error doesn't end the watch: once a readable logo is in place, a touch makes it load
    // again and deliver its first value.
    answer("settings.logo", kLogo);
    touch("company_logo");
    ASSERT_TRUE(recorded.waitForValues(1));
    EXPECT_EQ(recorded.values()[0]->mimeType, "image/png");
}

TEST_F(SettingsServiceTest, LogoChangesSendTheirKeysInOrder)
{
    for (const char *operation : {"settings.saveLogo", "settings.resizeLogo", "settings.removeLogo"})
        answer(operation, "null");

    waitForTask(books.settings().saveLogo(QByteArray::fromHex("89504e470d0a"), "image/png", 120, 40.5));
    waitForTask(books.settings().resizeLogo(90, 30));
    waitForTask(books.settings().removeLogo());

    // The raw bytes are encoded back to base64, and whole sizes go out with a fraction, 120 as
    // 120.0.
    EXPECT_EQ(sentBody("settings.saveLogo"),
              R"({"logo":{"data":"iVBORw0K","mimeType":"image/png","width":120.0,"height":40.5}})");
    EXPECT_EQ(sentBody("settings.resizeLogo"), R"({"width":90.0,"height":30.0})");
    EXPECT_EQ(sentBody("settings.removeLogo"), "{}");
}

TEST_F(SettingsServiceTest, AccountIdForSendsTheRoleAndNeedsATextBack)
{
    answer("settings.accountIdFor", R"("a-sales")");
    EXPECT_EQ(waitForTask(books.settings().accountIdFor(SystemAccountRole::defaultSales)), "a-sales");
    EXPECT_EQ(sentBody("settings.accountIdFor"), R"({"role":"defaultSales"})");

    // Unlike the logo, an account has no empty result here, so null counts as unreadable.
    answer("settings.accountIdFor", "null");
    EXPECT_EQ(outcomeOf(books.settings().accountIdFor(SystemAccountRole::inventory)), kUnreadable);
}

TEST_F(SettingsServiceTest, SetupAndTheSampleCompanySendTheirInput)
{
    answer("settings.completeSetup", "null");
    answer("settings.createSampleCompany", "null");
    SetupInput input{.companyName = "Acme Signs", .address = "1 Quay St", .taxNumber = "100200300400003",
                     .regimeId = "ae", .currencyCode = "AED", .currencyDecimals = 2, .fiscalYearStartMonth = 1,
                     .filingFrequency = FilingFrequency::monthly, .taxPeriodStartMonth = 2, .standardRate = 5};

    waitForTask(books.settings().completeSetup(input));
    EXPECT_EQ(sentBody("settings.completeSetup"),
              R"({"input":{"companyName":"Acme Signs","address":"1 Quay St","taxNumber":"100200300400003",)"
              R"("regimeId":"ae","currencyCode":"AED","currencyDecimals":2,"fiscalYearStartMonth":1,)"
              R"("filingFrequency":"monthly","taxPeriodStartMonth":2,"standardRate":5.0}})");

    // The rate is optional: 5 was sent as 5.0 above, and once reset it reads as null in the
    // request.
    input.standardRate.reset();
    waitForTask(books.settings().completeSetup(input));
    EXPECT_EQ(sentValue("settings.completeSetup", "input")["standardRate"], nullptr);

    EXPECT_EQ(outcomeOf(books.settings().createSampleCompany()), "ok");
    EXPECT_EQ(sentBody("settings.createSampleCompany"), "{}");
}

} // namespace
} // namespace oz::accounting::test
