// The two workspace sections over a loopback server, wired to the organization holder as the
// settings page wires them: who may change what, saving the details and the document address,
// the logo's size limit, upload, preview and removal, and how each looks.
#include "providers/organization_provider.h"
#include "screens/settings/documents_section.h"
#include "screens/settings/logo_row.h"
#include "screens/settings/organization_section.h"
#include "screens/settings/read_only_value.h"
#include "screens/settings/section_shell.h"
#include "screens/settings/settings_button.h"
#include "screens/settings/settings_field.h"
#include "screens/settings/workspace_rules.h"
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/app/screens/settings/settings_section_fixture.h"
#include "tests/support/wait_for.h"

#include <toolkit/async/completer.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonDocument>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace oz::test {
namespace {

using settings::DocumentsSection;
using settings::LogoPreview;
using settings::OrganizationSection;
using settings::WorkspaceSection;

// Encodes a small one-colour picture in memory, so the tests need no image file on disk.
QByteArray logoPng()
{
    QImage image(40, 20, QImage::Format_ARGB32);
    image.fill(QColor(0x1d, 0x4e, 0xd8));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The parts of the organization that differ between tests. An empty string means that the key is
// left out of the JSON.
struct OrgFields {
    QString profileUrl;
    QString privateDomain;
    QString description = QStringLiteral("Signs and banners");
};

QByteArray organizationJson(const OrgFields &fields)
{
    // The sections show values worked out from this: three users become "3" and the creation time
    // becomes "5 Mar 2024". Noon UTC keeps that date in zones from UTC-11 to UTC+11.
    QJsonObject organization{{"id", "o1"},
                             {"name", "Northwind Signs"},
                             {"createdBy", QJsonObject{{"id", "u1"}}},
                             {"users", QJsonArray{QJsonObject{{"id", "u1"}}, QJsonObject{{"id", "u2"}}, QJsonObject{{"id", "u3"}}}},
                             {"projects", QJsonArray{}},
                             {"createdAt", "2024-03-05T12:00:00.000Z"},
                             {"updatedAt", "2024-03-05T12:00:00.000Z"},
                             {"isDomainOwner", false},
                             {"companyAddress", "1 High Street\nLeeds"}};
    // Leaving the key out, instead of sending an empty string, models an organization that never
    // had the value.
    if (!fields.description.isEmpty())
        organization["description"] = fields.description;
    if (!fields.profileUrl.isEmpty())
        organization["profileUrl"] = fields.profileUrl;
    if (!fields.privateDomain.isEmpty())
        organization["privateDomain"] = fields.privateDomain;
    return QJsonDocument(organization).toJson(QJsonDocument::Compact);
}

// Types `lines` into `edit` after clearing it, Return between them.
void retypeLines(QPlainTextEdit *edit, const QStringList &lines)
{
    // The list must hold at least one line. Return is pressed only before the later lines, so two
    // lines give one line break and no trailing one.
    retype(edit, lines.front());
    for (const QString &line : lines.mid(1)) {
        QTest::keyClick(edit, Qt::Key_Return);
        QTest::keyClicks(edit, line);
    }
}

// Tests call loadOrganization() before open(), so the section starts with real data. They then
// work its widgets and wait on the recorded toasts, because saves and uploads finish later.
class WorkspaceSectionsTest : public SettingsSectionTest
{
protected:
    WorkspaceSectionsTest()
    {
        // A readable logo is the default. Tests that need a broken or refused one route the same
        // path again before opening a section.
        server().route("GET", QStringLiteral("/files/logo.png"), ScriptedReply{.body = logoPng(), .headers = {{"Content-Type", "image/png"}}});
    }

    [[nodiscard]] QString logoAddress(const QString &query = {}) const
    {
        // The query is appended as given, so it must bring its own question mark, as in "?sig=a".
        return fixture.transport.server.baseUrl().toString() + QStringLiteral("/files/logo.png") + query;
    }

    // The holder takes `fields` as the current organization.
    void loadOrganization(const OrgFields &fields)
    {
        // The route has to stand before the holder asks for it. The wait below then keeps the test
        // from opening a section on an empty holder.
        server().route("GET", QStringLiteral("/organizations/current"), ScriptedReply::json(200, organizationJson(fields)));
        (void)waitForTask(fixture.container.notifier(organizationNotifierProvider).getCurrentOrganization());
    }

    // Shown and fed from the holder as the page feeds it.
    template<typename Section>
    Section *open(bool admin, bool compact = false)
    {
        // The recorded actions come without a confirm callback, so one is added that notes the
        // title and answers at once. It reads confirmAnswer when asked, so a test can change the
        // answer between two clicks on the same section.
        settings::SectionActions wired = actions();
        wired.confirm = [this](const QString &title, const QString &, const QString &) {
            questions << title;
            tk::Completer<bool> answer;
            answer.complete(confirmAnswer);
            return answer.future();
        };
        auto *section = new Section(std::move(wired), compact, ScreenTheme::current());
        // One function serves both the first state and later changes, so the section can't be fed
        // in two different ways. The admin flag is fixed for the section's life.
        const auto feed = [this, section, admin](const OrganizationState &state) {
            section->setInputs({.organization = state.organization,
                                .isAdmin = admin,
                                .role = admin ? QStringLiteral("admin") : QStringLiteral("design"),
                                .load = {.loading = false},
                                .retry = {},
                                .editOrganization = [this] { ++edits; }});
        };
        // The watch passes on later changes of the holder, with the section as its context. The
        // direct call after it gives the section the present state before it is shown.
        const tk::Ref ref = fixture.container.ref();
        ref.watch(organizationNotifierProvider, section, feed);
        feed(ref.read(organizationNotifierProvider));
        return show(section);
    }

    // A file of `size` bytes the file dialog answers.
    void chooseFile(const QString &name, qint64 size)
    {
        const QString path = fixture.transport.host.temporaryPath() + QLatin1Char('/') + name;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // A real picture padded with blanks to the exact size: PNG readers stop at the end chunk,
        // so it still decodes. A size below the picture's own length would cut it short.
        QByteArray bytes = logoPng();
        bytes.resize(size, ' ');
        file.write(bytes);
        file.close();
        fixture.transport.host.setOpenPaths({path});
    }

    // Uploads answer the organization with these fields.
    void routeUpload(const OrgFields &fields, std::chrono::milliseconds delay = std::chrono::milliseconds(0))
    {
        // The upload's answer wraps the organization in an "organization" key, unlike the answer
        // for the current organization, which is the bare object.
        ScriptedReply reply = ScriptedReply::json(200, QByteArray(R"({"organization":)") + organizationJson(fields) + '}');
        // A delay keeps the upload open long enough for a test to see the busy state.
        reply.delay = delay;
        server().route("PUT", QStringLiteral("/organizations/profile-image"), reply);
    }

    [[nodiscard]] bool logoFetchedWith(const QString &query)
    {
        // Looks through all fetches so far, not just the newest, so an earlier fetch with the same
        // query also counts. The recorded query has no question mark.
        return oz::test::waitUntil([&] {
            for (const RecordedRequest &request : requestsTo(QStringLiteral("/files/logo.png")))
                if (request.query == query)
                    return true;
            return false;
        });
    }

    static QStringList visibleTexts(QWidget *scope)
    {
        // Hidden values are skipped, so the list holds what a reader of the section would see.
        // Visibility is judged relative to the scope, so a page covered by another can still be
        // examined.
        QStringList texts;
        for (QWidget *widget : scope->findChildren<QWidget *>(QStringLiteral("readOnlyValue")))
            if (auto *value = dynamic_cast<settings::ReadOnlyValue *>(widget); value && value->isVisibleTo(scope))
                texts << value->text();
        return texts;
    }

    static QStringList rowNames(QWidget *scope)
    {
        // Hidden rows are listed too, so a name missing here means that no such row exists at all.
        QStringList names;
        for (QWidget *row : scope->findChildren<QWidget *>(QStringLiteral("settingsRow")))
            names << row->accessibleName();
        return names;
    }

    static QString bannerOf(QWidget *scope)
    {
        // A missing banner and a hidden one both give an empty string.
        auto *text = scope->findChild<QLabel *>(QStringLiteral("infoBannerText"));
        return text && text->isVisibleTo(scope) ? text->text() : QString();
    }

    QStringList questions;
    bool confirmAnswer = true;
    int edits = 0;
};

TEST_F(WorkspaceSectionsTest, ANonAdministratorReadsBothSectionsAndCanChangeNothing)
{
    // The empty description overrides the default text, so its key is missing from the JSON and
    // the section shows a dash in its place.
    loadOrganization({.profileUrl = logoAddress(), .description = {}});
    auto *organization = open<OrganizationSection>(false);
    EXPECT_EQ(bannerOf(organization), "Only admins can change organization details.");
    EXPECT_FALSE(organization->nameField()->isVisibleTo(organization));
    EXPECT_FALSE(organization->descriptionField()->isVisibleTo(organization));
    EXPECT_EQ(visibleTexts(organization), (QStringList{"Northwind Signs", "–", "3", "5 Mar 2024", "o1"}));
    // No private domain was loaded, so its row must not exist, rather than appear with a dash.
    EXPECT_FALSE(rowNames(organization).contains("Private domain"));
    EXPECT_FALSE(organization->shell()->saveBarShown());

    auto *documents = open<DocumentsSection>(false);
    EXPECT_EQ(bannerOf(documents), "Only admins can change document branding.");
    EXPECT_FALSE(documents->addressField()->isVisibleTo(documents));
    EXPECT_FALSE(documents->logoRow()->uploadButton()->isVisibleTo(documents));
    EXPECT_FALSE(documents->logoRow()->removeButton()->isVisibleTo(documents));
    // The link to the organization's details must not be built for a non-administrator; being
    // hidden wouldn't pass.
    EXPECT_FALSE(documents->findChild<QAbstractButton *>(QStringLiteral("textLink")));
    EXPECT_EQ(visibleTexts(documents), (QStringList{"Northwind Signs", "1 High Street\nLeeds"}));
    EXPECT_FALSE(documents->shell()->saveBarShown());
}

TEST_F(WorkspaceSectionsTest, AnAdministratorSavesTheDetailsAndABlankNameIsRefusedUnsent)
{
    loadOrganization({.privateDomain = QStringLiteral("northwind.example")});
    QByteArray sent;
    // The handler keeps the last body sent, so the test can check exactly which fields went out.
    server().route("PUT", QStringLiteral("/organizations"), [&sent](const RecordedRequest &request) {
        sent = request.body;
        return ScriptedReply::json(200, R"({"organization":{"name":"New Co","description":""}})");
    });
    auto *section = open<OrganizationSection>(true);
    EXPECT_TRUE(bannerOf(section).isEmpty());
    EXPECT_TRUE(rowNames(section).contains("Private domain"));
    EXPECT_EQ(section->nameField()->text(), "Northwind Signs");

    // Blanks differ from the stored name, so the save bar appears; the name is refused only when
    // saving.
    retype(section->nameField()->lineEdit(), QStringLiteral("   "));
    ASSERT_TRUE(section->shell()->saveBarShown());
    section->save();
    EXPECT_EQ(section->nameField()->error(), "Name is required");
    retype(section->nameField()->lineEdit(), QStringLiteral("New Co "));
    EXPECT_FALSE(section->nameField()->error()) << "an edit clears the error";
    // Checked after the refused save and before the good one, so any request found here would come
    // from the blank name.
    EXPECT_TRUE(requestsTo(QStringLiteral("/organizations")).isEmpty());

    // A description of blanks is trimmed and sent as an empty string, which clears the stored one,
    // while a blank name is an error.
    retype(section->descriptionField()->textEdit(), QStringLiteral("  "));
    section->shell()->saveBar()->saveButton()->button()->click();
    ASSERT_TRUE(oz::test::waitUntil([this] { return oks == QStringList{"Organization saved"}; }));
    // Both sides are parsed, so spacing in the text doesn't matter. An extra field such as the
    // address would fail the comparison.
    EXPECT_EQ(tk::Json::parse(sent.toStdString()), tk::Json::parse(R"({"name":"New Co","description":""})"));
    EXPECT_EQ(section->nameField()->text(), "New Co");
    EXPECT_FALSE(section->shell()->saveBarShown());

    // This second section reads the same holder, so the saved name must appear without loading the
    // organization again.
    auto *documents = open<DocumentsSection>(true);
    EXPECT_TRUE(visibleTexts(documents).contains("New Co"));
    documents->findChild<QAbstractButton *>(QStringLiteral("textLink"))->click();
    EXPECT_EQ(edits, 1);
}

TEST_F(WorkspaceSectionsTest, TheAddressIsSavedAloneAndAFailureKeepsWhatWasTyped)
{
    loadOrganization({});
    server().route("PUT", QStringLiteral("/organizations"), ScriptedReply::json(500, R"({"message":"Database is down"})"));
    auto *section = open<DocumentsSection>(true);
    EXPECT_EQ(section->addressField()->text(), "1 High Street\nLeeds");
    // The trailing blank after "York" matters: it must survive the failed save in the field, yet
    // be gone from the body of the save that succeeds.
    retypeLines(section->addressField()->textEdit(), {QStringLiteral("2 Low Road"), QStringLiteral("York ")});
    section->save();
    ASSERT_TRUE(oz::test::waitUntil([this] { return !errors.isEmpty(); }));
    EXPECT_EQ(errors.front(), "Database is down");
    EXPECT_TRUE(section->shell()->saveBarShown());
    EXPECT_EQ(section->addressField()->text(), "2 Low Road\nYork ");

    // Routing the path again lets the second save succeed with the text still in the field, with
    // no retyping.
    server().route("PUT", QStringLiteral("/organizations"),
                   ScriptedReply::json(200, R"({"organization":{"name":"Northwind Signs","companyAddress":"2 Low Road\nYork"}})"));
    section->save();
    ASSERT_TRUE(oz::test::waitUntil([this] { return oks == QStringList{"Document details saved"}; }));
    // The failed attempt is recorded as well, so the newest request is the one to read. It must
    // carry the address alone, without the name or description.
    EXPECT_EQ(tk::Json::parse(requestsTo(QStringLiteral("/organizations")).last().body.toStdString()),
              tk::Json::parse(R"({"companyAddress":"2 Low Road\nYork"})"));
    EXPECT_FALSE(section->shell()->saveBarShown());
}

TEST_F(WorkspaceSectionsTest, ALogoOfThreeMegabytesIsUploadedAndOneByteMoreIsRefusedUnsent)
{
    loadOrganization({});
    auto *section = open<DocumentsSection>(true);
    settings::LogoRow *logo = section->logoRow();
    EXPECT_EQ(logo->preview()->shows(), LogoPreview::Shows::placeholder);
    EXPECT_EQ(logo->uploadButton()->button()->text(), "Upload logo");
    EXPECT_FALSE(logo->removeButton()->isVisibleTo(section));

    // One byte over the limit must end in the error toast with no request sent. The next upload
    // uses exactly the limit, which pins the boundary from both sides.
    chooseFile(QStringLiteral("too big.png"), settings::kLogoByteLimit + 1);
    logo->uploadButton()->button()->click();
    ASSERT_TRUE(oz::test::waitUntil([this] { return !errors.isEmpty(); }));
    EXPECT_EQ(errors, QStringList{settings::kLogoTooLarge});
    EXPECT_TRUE(requestsTo(QStringLiteral("/organizations/profile-image")).isEmpty());

    // The 300 ms delay holds the upload open while the button's text and the spinner are checked.
    routeUpload({.profileUrl = logoAddress()}, std::chrono::milliseconds(300));
    chooseFile(QStringLiteral("brand.png"), settings::kLogoByteLimit);
    logo->uploadButton()->button()->click();
    ASSERT_TRUE(oz::test::waitUntil([logo] { return logo->uploadButton()->button()->text() == QStringLiteral("Uploading…"); }));
    // The button has no action during an upload, so a second click can't start another.
    EXPECT_FALSE(logo->uploadButton()->hasAction());
    EXPECT_EQ(logo->preview()->shows(), LogoPreview::Shows::spinner);
    ASSERT_TRUE(oz::test::waitUntil([this] { return oks == QStringList{"Logo updated"}; }));

    const QList<RecordedRequest> uploads = requestsTo(QStringLiteral("/organizations/profile-image"));
    ASSERT_EQ(uploads.size(), 1);
    EXPECT_EQ(uploads.front().method, "PUT");
    EXPECT_TRUE(uploads.front().header("Content-Type").value_or("").startsWith("multipart/form-data"));
    EXPECT_TRUE(uploads.front().body.contains(R"(Content-Disposition: form-data; name="image"; filename="brand.png")"));
    // One header means one part: the image goes alone, with no other form fields.
    EXPECT_EQ(uploads.front().body.count("Content-Disposition"), 1);
    // The body holds the whole file plus the multipart boundaries and headers, so it must be
    // larger than the file.
    EXPECT_GT(uploads.front().body.size(), settings::kLogoByteLimit);
    // The section's first upload raises the version from 0 to 1, and the new picture is fetched
    // under that query.
    EXPECT_TRUE(logoFetchedWith(QStringLiteral("v=1")));
    EXPECT_TRUE(oz::test::waitUntil([logo] { return logo->preview()->shows() == LogoPreview::Shows::image; }));
    EXPECT_EQ(logo->uploadButton()->button()->text(), "Replace");
    EXPECT_TRUE(logo->removeButton()->isVisibleTo(section));
}

TEST_F(WorkspaceSectionsTest, EachUploadFetchesTheLogoAgainWithItsVersionJoinedToASignedQuery)
{
    loadOrganization({.profileUrl = logoAddress()});
    auto *section = open<DocumentsSection>(true);
    // A section that has uploaded nothing asks for version 0.
    EXPECT_TRUE(logoFetchedWith(QStringLiteral("v=0")));
    routeUpload({.profileUrl = logoAddress()});
    chooseFile(QStringLiteral("brand.png"), 2048);
    // The server answers with the same address each time, so only the version tells the fetches
    // apart. Waiting for each fetch also ensures that one upload is over before the next is
    // picked.
    for (const QString &version : {QStringLiteral("v=1"), QStringLiteral("v=2")}) {
        section->pickLogo();
        EXPECT_TRUE(logoFetchedWith(version)) << "the same address is fetched anew";
    }

    routeUpload({.profileUrl = logoAddress(QStringLiteral("?sig=a"))});
    // The version is counted per section: after two uploads in the first one, this new section
    // still goes from 0 to 1. The address now has a query, so the version is joined with an
    // ampersand.
    auto *fresh = open<DocumentsSection>(true);
    fresh->pickLogo();
    EXPECT_TRUE(logoFetchedWith(QStringLiteral("sig=a&v=1")));
    // Escapes such as %2B and the plain plus must come through unchanged, since a signature may
    // cover the exact text. Only "&v=3" is added at the end.
    EXPECT_EQ(settings::versionedLogoUrl(QStringLiteral("https://cdn.example/l.png?sig=a%2Bb%2F%3D&x=1+2"), 3),
              "https://cdn.example/l.png?sig=a%2Bb%2F%3D&x=1+2&v=3")
        << "a signed query goes on as it stands";
}

TEST_F(WorkspaceSectionsTest, ALogoThatCannotBeReadShowsTheTornPicture)
{
    // The reply succeeds and claims to be a PNG, so it is the decoding that fails here, not the
    // fetch.
    server().route("GET", QStringLiteral("/files/logo.png"), ScriptedReply{.body = "not an image", .headers = {{"Content-Type", "image/png"}}});
    loadOrganization({.profileUrl = logoAddress()});
    auto *section = open<DocumentsSection>(true);
    EXPECT_TRUE(oz::test::waitUntil([section] { return section->logoRow()->preview()->shows() == LogoPreview::Shows::broken; }));
}

TEST_F(WorkspaceSectionsTest, ALogoTheServerRefusesShowsTheTornPictureAndOpeningAgainReadsItAnew)
{
    // The 200 ms delay leaves time to see the fetching state before the refusal arrives.
    server().route("GET", QStringLiteral("/files/logo.png"),
                   ScriptedReply{.status = 500, .body = "{}", .delay = std::chrono::milliseconds(200)});
    loadOrganization({.profileUrl = logoAddress()});
    auto *section = open<DocumentsSection>(true);
    EXPECT_EQ(section->logoRow()->preview()->shows(), LogoPreview::Shows::fetching);
    EXPECT_TRUE(oz::test::waitUntil([section] { return section->logoRow()->preview()->shows() == LogoPreview::Shows::broken; }));

    server().route("GET", QStringLiteral("/files/logo.png"), ScriptedReply{.body = logoPng(), .headers = {{"Content-Type", "image/png"}}});
    // The new section asks for the same address and version 0, so a kept answer would show the
    // torn picture again. Deleting the old section ends its interest in that answer.
    delete section;
    QCoreApplication::processEvents(); // nothing follows the refused answer: its holder goes
    auto *again = open<DocumentsSection>(true);
    EXPECT_TRUE(oz::test::waitUntil([again] { return again->logoRow()->preview()->shows() == LogoPreview::Shows::image; }));
}

TEST_F(WorkspaceSectionsTest, RemovingTheLogoAsksFirstAndSendsNothingWhenCancelled)
{
    server().route("DELETE", QStringLiteral("/organizations/profile-image"), ScriptedReply::json(200, "{}"));
    loadOrganization({.profileUrl = logoAddress()});
    auto *section = open<DocumentsSection>(true);
    settings::LogoRow *logo = section->logoRow();

    // The stubbed question reads this flag on each click, so one section can be cancelled first
    // and confirmed later.
    confirmAnswer = false;
    logo->removeButton()->button()->click();
    EXPECT_EQ(questions, QStringList{"Remove logo?"});
    // Gives a request sent by mistake the time to reach the server; without this, the empty list
    // would prove nothing.
    EXPECT_TRUE(runUntilIdle());
    EXPECT_TRUE(requestsTo(QStringLiteral("/organizations/profile-image")).isEmpty());

    confirmAnswer = true;
    logo->removeButton()->button()->click();
    ASSERT_TRUE(oz::test::waitUntil([this] { return oks == QStringList{"Logo removed"}; }));
    const QList<RecordedRequest> removals = requestsTo(QStringLiteral("/organizations/profile-image"));
    ASSERT_EQ(removals.size(), 1);
    EXPECT_EQ(removals.front().method, "DELETE");
    // The server's answer is an empty object, so the logo has to go because the removal succeeded,
    // not because of anything in the reply.
    EXPECT_TRUE(oz::test::waitUntil([logo] { return logo->preview()->shows() == LogoPreview::Shows::placeholder; }));
    EXPECT_FALSE(logo->removeButton()->isVisibleTo(section));
    EXPECT_EQ(logo->uploadButton()->button()->text(), "Upload logo");
}

class WorkspaceSectionSnapshots : public WorkspaceSectionsTest, public testing::WithParamInterface<bool>
{
protected:
    // Set up after the base fixture and before the test body, so the sections opened there read
    // the theme with this look in force.
    PlatformLookScope look{GetParam()};
};

TEST_P(WorkspaceSectionSnapshots, OrganizationAndBranding)
{
    const QString tone = GetParam() ? QStringLiteral("dark") : QStringLiteral("light");
    server().route("DELETE", QStringLiteral("/organizations/profile-image"), ScriptedReply::json(200, "{}"));
    loadOrganization({});
    // 390 lies under the 700 limit for compact and 1280 above it, so each round draws one of the
    // two forms.
    for (const auto &[width, height, form] : {std::tuple{1280, 720, "desktop"}, std::tuple{390, 844, "compact"}}) {
        resize(width, height);
        const bool compact = width <= 700;
        // The name joins view, form and tone, as in "settings/documents_logo_compact_dark", so no
        // two pictures share a file.
        const auto shoot = [&](const QString &name) {
            EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("settings/%1_%2_%3").arg(name, form, tone)).isEmpty());
        };
        // The logo comes back each round, after the last one's removal.
        routeUpload({.profileUrl = logoAddress(), .privateDomain = QStringLiteral("northwind.example")});
        // Uploads through the holder directly, with no section or file dialog, so the sections
        // below open with the logo already set.
        waitForTask(fixture.container.notifier(organizationNotifierProvider).updateProfileImage(QStringLiteral("brand.png"), logoPng()));
        (void)open<OrganizationSection>(true, compact);
        shoot(QStringLiteral("organization_admin"));
        (void)open<OrganizationSection>(false, compact);
        shoot(QStringLiteral("organization_member"));
        auto *branded = open<DocumentsSection>(true, compact);
        // The picture is fetched after opening, so shooting at once could catch the preview still
        // loading.
        ASSERT_TRUE(oz::test::waitUntil([branded] { return branded->logoRow()->preview()->shows() == LogoPreview::Shows::image; }));
        shoot(QStringLiteral("documents_logo"));
        waitForTask(fixture.container.notifier(organizationNotifierProvider).removeProfileImage());
        (void)open<DocumentsSection>(false, compact);
        shoot(QStringLiteral("documents_member_no_logo"));
        // Clears this round's pages, so the next one starts from the first page at its new size.
        fixture.navigator->popUntilFirst();
        // Qt holds deferred deletions until control returns to the event loop, which doesn't
        // happen inside this test. Sending them by hand destroys the sections so released before
        // the next round.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Runs the test once for each look and ends the test's name in "light" or "dark" instead of an
// index.
INSTANTIATE_TEST_SUITE_P(Looks, WorkspaceSectionSnapshots, testing::Bool(), [](const auto &info) { return info.param ? "dark" : "light"; });

} // namespace
} // namespace oz::test
