// Pictures of every control of the kit in its states, in the light and the dark look, written
// under the build folder's snapshots/form_kit for a developer to look at.
#include "components/form_kit/avatar_widget.h"
#include "components/form_kit/colour_transition.h"
#include "components/form_kit/dialog_close_button.h"
#include "components/form_kit/dialog_ghost_button.h"
#include "components/form_kit/date_field.h"
#include "components/form_kit/error_view.h"
#include "components/form_kit/field_label.h"
#include "components/form_kit/ghost_date_input.h"
#include "components/form_kit/ghost_text_field.h"
#include "components/form_kit/modal_autocomplete.h"
#include "components/form_kit/modal_dropdown.h"
#include "components/form_kit/modal_field.h"
#include "components/form_kit/modal_input.h"
#include "components/form_kit/modal_shell.h"
#include "components/form_kit/modal_textarea.h"
#include "components/form_kit/num_field.h"
#include "components/form_kit/ozmi_field.h"
#include "components/plain_label.h"
#include "core/theme/app_theme.h"
#include "core/theme/theme_tokens.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

#include <toolkit/async/fake_clock.h>

#include <QApplication>
#include <QEnterEvent>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTest>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <functional>

#include <gtest/gtest.h>

namespace oz::test {
namespace {

// The brightness the fixture's callback reports. It lives outside the fixture because that
// callback is a lambda without captures, and both places that change it call AppTheme::refresh()
// straight after.
bool g_dark = false;

// The page behind the controls, in the theme's page colour, with a caption per row.
class Page final : public QWidget
{
public:
    Page() : m_grid(new QGridLayout(this))
    {
        m_grid->setContentsMargins(24, 24, 24, 24);
        m_grid->setHorizontalSpacing(24);
        m_grid->setVerticalSpacing(18);
        m_grid->setColumnMinimumWidth(1, 300);
    }

    // Adds a captioned row and returns the control with its own type, so a caller can chain
    // setFixedWidth() or keep the pointer for later steps. The page takes ownership through the
    // layout.
    template<typename W>
    W *add(const QString &caption, W *control)
    {
        // Read once, before either widget goes in, since adding the caption already raises the
        // count. An empty QGridLayout counts one row, so the first control lands in row 1 and row
        // 0 stays free for addAside().
        const int row = m_grid->rowCount();
        m_grid->addWidget(plainLabel(QStringLiteral("caption"), caption, type::caption(), ScreenTheme::current(),
                                     colours::kInkMuted),
                          row, 0, Qt::AlignLeft | Qt::AlignVCenter);
        m_grid->addWidget(control, row, 1, Qt::AlignLeft | Qt::AlignVCenter);
        return control;
    }

    // A control at the top of a third column, with room below for what it opens.
    template<typename W>
    W *addAside(W *control)
    {
        m_grid->addWidget(control, 0, 2, Qt::AlignRight | Qt::AlignVCenter);
        m_grid->setColumnMinimumWidth(2, 300);
        return control;
    }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), ScreenTheme::current()(colours::kPage)); }

private:
    QGridLayout *m_grid;
};

// Puts a widget into its hovered state without moving a real pointer: the enter event is sent
// straight to it and handled before the call returns. This helper sends no leave event, so the
// widget is left hovered for the picture.
void hover(QWidget *widget)
{
    QEnterEvent enter(QPointF(4, 4), QPointF(4, 4), widget->mapToGlobal(QPointF(4, 4)));
    QApplication::sendEvent(widget, &enter);
}

// Runs each picture test under one look: the parameter is true for dark. The constructor switches
// the app's theme before the test body builds its widgets, and the destructor switches it back, as
// the theme is shared by the whole process.
class FormKitSnapshots : public testing::TestWithParam<bool>
{
protected:
    FormKitSnapshots()
    {
        // Order matters: both the callback and g_dark must be in place before refresh() is called.
        AppTheme::setPlatformBrightness([] { return g_dark; });
        g_dark = GetParam();
        AppTheme::refresh();
    }
    ~FormKitSnapshots() override
    {
        // Goes back to the light look while the test's callback is still installed, then swaps in
        // one that reads the platform palette, where a window lightness under 128 on the scale of
        // 0 to 255 counts as dark.
        g_dark = false;
        AppTheme::refresh();
        AppTheme::setPlatformBrightness([] { return QGuiApplication::palette().color(QPalette::Window).lightness() < 128; });
    }

    // Call it before setting focus: Qt gives keyboard focus to widgets of the active window, so
    // the focused states in the pictures depend on the last line. A failed ASSERT here ends this
    // helper, not the test that called it.
    void show(QWidget &window)
    {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QApplication::setActiveWindow(&window);
    }

    // Writes the window once every eased colour has settled; returns the picture.
    QImage shoot(QWidget &window, const char *name)
    {
        // Lets waiting events run first, so that animations they start are already running when
        // settled() looks; otherwise it could find none and the picture would catch a colour
        // halfway.
        QApplication::processEvents();
        const auto settled = [&window] {
            // The list is gathered anew on each poll, so an animation added during the wait counts
            // too.
            for (const QVariantAnimation *animation : window.findChildren<QVariantAnimation *>())
                if (animation->state() == QAbstractAnimation::Running)
                    return false;
            return true;
        };
        // EXPECT rather than ASSERT, because ASSERT needs a function that returns void and this
        // one returns the picture. After a timeout the picture is still taken, and the test is
        // marked failed.
        EXPECT_TRUE(oz::test::waitUntil(settled, 2000)) << name;
        // The look becomes part of the name, as in form_kit/date_field_dark, so the two runs of a
        // test do not write over each other.
        const QString file = QStringLiteral("form_kit/%1_%2").arg(QString::fromLatin1(name), GetParam() ? "dark" : "light");
        const QString written = snapshot(&window, file);
        EXPECT_FALSE(written.isEmpty()) << name;
        QImage picture(written);
        // The picture counts device pixels: a window 960 points wide on a screen with ratio 2 must
        // give 1920.
        EXPECT_EQ(picture.size(), window.size() * window.devicePixelRatio());
        picture.setDevicePixelRatio(window.devicePixelRatio());
        return picture;
    }

    // Holds today at 12 March 2025, so calendars in the pictures look the same on whatever day the
    // tests run.
    tk::FakeClock clock{QDateTime(QDate(2025, 3, 12), QTime(9, 0))};
};

TEST_P(FormKitSnapshots, DateField)
{
    Page page;
    page.add(QStringLiteral("empty"), new DateField({}))->setFixedWidth(260);
    auto *muted = page.add(QStringLiteral("empty, muted"),
                           new DateField({.placeholder = QStringLiteral("No date"), .mutedWhenEmpty = true}));
    muted->setFixedWidth(260);
    // Built just like the muted field above, so that hover() further down is the one difference
    // between the two when their fills are compared.
    auto *hovered = page.add(QStringLiteral("muted, hovered"), new DateField({.placeholder = QStringLiteral("No date"),
                                                                             .mutedWhenEmpty = true}));
    hovered->setFixedWidth(260);
    page.add(QStringLiteral("with a day"), new DateField({.value = QDate(2025, 3, 18)}))->setFixedWidth(260);
    auto *typing = page.add(QStringLiteral("typed entry"), new DateField({.value = QDate(2025, 1, 5)}));
    typing->setFixedWidth(300);
    auto *open = page.addAside(new DateField({.value = QDate(2025, 3, 18)}));
    open->setFixedWidth(260);
    page.resize(960, 560);
    show(page);
    // Typed entry, the open calendar and hover are set up after the window is on screen, and the
    // ASSERT stops the test before it writes a picture without the calendar.
    typing->startTypedEntry();
    open->toggleCalendar();
    ASSERT_TRUE(open->isCalendarOpen());
    hover(hovered);
    const QImage picture = shoot(page, "date_field");
    // Inside the box, right of the text: the hovered field is white where the idle one is muted.
    const auto fillOf = [&picture](const QWidget *field) {
        return picture.pixelColor(field->geometry().center() + QPoint(60, 0));
    };
    EXPECT_EQ(fillOf(hovered), ScreenTheme::current()(colours::kSurface));
    EXPECT_EQ(fillOf(muted), ScreenTheme::current()(colours::kPage));
}

TEST_P(FormKitSnapshots, GhostControls)
{
    Page page;
    page.add(QStringLiteral("idle"), new GhostTextField({.initialText = QStringLiteral("Shopfront fascia"),
                                                         .style = type::heading()}))
        ->setFixedWidth(300);
    // Same text and style as the idle field above and the focused one below, so the three rows
    // differ by state alone.
    auto *hovered = page.add(QStringLiteral("hovered"), new GhostTextField({.initialText = QStringLiteral("Shopfront fascia"),
                                                                           .style = type::heading()}));
    hovered->setFixedWidth(300);
    auto *focused = page.add(QStringLiteral("focused"), new GhostTextField({.initialText = QStringLiteral("Shopfront fascia"),
                                                                           .style = type::heading()}));
    focused->setFixedWidth(300);
    page.add(QStringLiteral("hint"), new GhostTextField({.hint = QStringLiteral("Reference")}))->setFixedWidth(300);
    page.add(QStringLiteral("multiline"),
             new GhostTextField({.initialText = QStringLiteral("Two lines\nof notes"), .mode = GhostFieldMode::multiline}))
        ->setFixedWidth(300);
    auto *width = page.add(QStringLiteral("inline, decimal"),
                           new GhostTextField({.initialText = QStringLiteral("120.5"), .mode = GhostFieldMode::inlineText,
                                               .decimal = true, .minWidth = 24, .maxWidth = 80}));
    hover(width);
    page.add(QStringLiteral("inline, empty"), new GhostTextField({.mode = GhostFieldMode::inlineText}));
    page.add(QStringLiteral("date, none"), new GhostDateInput({}));
    auto *dateHovered = page.add(QStringLiteral("date, hovered"), new GhostDateInput({.value = QDate(2025, 3, 5)}));
    auto *dateOpen = page.addAside(new GhostDateInput({.value = QDate(2025, 3, 5)}));
    page.resize(960, 640);
    show(page);
    hover(hovered);
    hover(dateHovered);
    focused->editor()->setFocus();
    dateOpen->toggleCalendar();
    // The returned picture is not looked at here; what can fail is inside shoot(): colours that do
    // not settle, a file not written or one of the wrong size.
    shoot(page, "ghost_controls");
}

TEST_P(FormKitSnapshots, ModalShell)
{
    QWidget window;
    auto *column = new QVBoxLayout(&window);
    auto *body = new QWidget;
    auto *fields = new QVBoxLayout(body);
    fields->setContentsMargins(0, 0, 0, 0);
    fields->setSpacing(14);
    auto *name = new ModalInput(QStringLiteral("e.g. Spring window campaign"));
    fields->addWidget(new ModalField({.label = QStringLiteral("Project Name"), .required = true, .child = name}));
    fields->addWidget(new ModalField({.label = QStringLiteral("Description"),
                                      .child = new ModalTextarea(QStringLiteral("What is this project about?"))}));
    fields->addWidget(new ModalField(
        {.label = QStringLiteral("Priority"),
         .child = new ModalDropdown<int>({.value = 1, .items = {{1, QStringLiteral("Normal")}, {2, QStringLiteral("High")}}})}));
    // onCreate is a coroutine that finishes at once with no value, so the test needs nothing
    // behind it to create customers; displayString hands back each option as it is.
    auto *customer = new ModalAutocomplete<QString>(
        {.options = {QStringLiteral("Acme"), QStringLiteral("Acme Print"), QStringLiteral("Zenith Foods")},
         .displayString = [](const QString &text) { return text; }, .hint = QStringLiteral("Search or create a customer"),
         .onCreate = [](QString) -> QCoro::Task<std::optional<QString>> { co_return std::nullopt; }});
    fields->addWidget(new ModalField({.label = QStringLiteral("Customer"), .child = customer}));
    fields->addWidget(new ModalField({.label = QStringLiteral("Due Date"),
                                      .child = new DateField({.placeholder = QStringLiteral("No date"), .mutedWhenEmpty = true})}));
    auto *shell = new ModalShell({.icon = FormIcon::Plus, .accent = colours::kPrimary, .title = QStringLiteral("New Project"),
                                  .subtitle = QStringLiteral("Set up a project for a client"),
                                  .submitLabel = QStringLiteral("Create Project"), .body = body});
    column->addWidget(shell, 0, Qt::AlignCenter);
    window.resize(600, 820);
    window.setAutoFillBackground(true);
    QPalette backdrop = window.palette();
    // The dim layer a dialog is shown over.
    backdrop.setColor(QPalette::Window, mixedColour(ScreenTheme::current()(colours::kPage), QColor::fromRgba(colours::kShadow), 0.55));
    window.setPalette(backdrop);
    show(window);
    name->setFocus();
    QTest::keyClicks(name, "Spring");
    // Taken while the shell has no submit handler. For the next picture one is set, and the
    // autocomplete's list is open as well.
    shoot(window, "modal_shell_inert");

    shell->setOnSubmit([] {});
    customer->setFocus();
    QTest::keyClicks(customer, "acm");
    ASSERT_TRUE(customer->isListOpen());
    shoot(window, "modal_shell_autocomplete");
}

TEST_P(FormKitSnapshots, SmallControls)
{
    Page page;
    page.add(QStringLiteral("optional"), new NumField({.label = QStringLiteral("Minimum stock"), .hint = QStringLiteral("0"),
                                                       .suffix = QStringLiteral("m²")}))
        ->setFixedWidth(300);
    auto *focused = page.add(QStringLiteral("focused"), new NumField({.label = QStringLiteral("Quantity"),
                                                                      .hint = QStringLiteral("0"), .required = true,
                                                                      .suffix = QStringLiteral("pcs")}));
    focused->setFixedWidth(300);
    auto *error = page.add(QStringLiteral("error"),
                           new NumField({.label = QStringLiteral("Width"), .required = true, .suffix = QStringLiteral("cm"),
                                         .error = QStringLiteral("Enter a number")}));
    error->setFixedWidth(300);
    // Put in by code to stand beside the error message given above; no check here reads the text
    // back.
    error->setText(QStringLiteral("1.2.3"));
    page.add(QStringLiteral("text field"), new OzmiField({.label = QStringLiteral("Material name"),
                                                          .hint = QStringLiteral("e.g. Gloss vinyl"),
                                                          .icon = AppIcon::Inventory, .required = true}))
        ->setFixedWidth(300);
    page.add(QStringLiteral("label"), new FieldLabel({.text = QStringLiteral("Supplier"), .optional = true}));
    // One widget holds all four buttons, so they share a single captioned row; the avatars below
    // are grouped the same way.
    auto *buttons = new QWidget;
    auto *row = new QHBoxLayout(buttons);
    row->setContentsMargins(0, 0, 0, 0);
    auto *cancel = dialogGhostButton(QStringLiteral("Cancel"), [] {});
    auto *hoveredCancel = dialogGhostButton(QStringLiteral("Cancel"), [] {});
    auto *close = dialogCloseButton([] {});
    auto *hoveredClose = dialogCloseButton([] {});
    for (QWidget *button : {static_cast<QWidget *>(cancel), static_cast<QWidget *>(hoveredCancel)})
        button->setFixedWidth(100);
    row->addWidget(cancel);
    row->addWidget(hoveredCancel);
    row->addWidget(close);
    row->addWidget(hoveredClose);
    page.add(QStringLiteral("buttons, idle and hovered"), buttons);
    auto *avatars = new QWidget;
    auto *avatarRow = new QHBoxLayout(avatars);
    avatarRow->setContentsMargins(0, 0, 0, 0);
    avatarRow->addWidget(new AvatarWidget(QStringLiteral("JD"), QColor::fromRgba(colours::kPrimary), 30));
    avatarRow->addWidget(new AvatarWidget(QStringLiteral("AK"), QColor::fromRgba(colours::kSuccess), 20));
    avatarRow->addWidget(new AvatarWidget(QStringLiteral("MR"), QColor::fromRgba(colours::kDanger), 36));
    avatarRow->addWidget(new AvatarWidget(QString(), QColor::fromRgba(colours::kWarning), 30));
    page.add(QStringLiteral("avatars"), avatars);
    auto *failure = page.add(QStringLiteral("error view"), new ErrorView(QStringLiteral("Failed to load clients: 503"), [] {}));
    failure->setFixedSize(320, 300);
    page.resize(620, 1000);
    show(page);
    hover(hoveredCancel);
    hover(hoveredClose);
    focused->input()->setFocus();
    // The letter in "12a.5" is there so the picture shows what the field makes of it; nothing here
    // asserts the text that is kept.
    QTest::keyClicks(focused->input(), "12a.5");
    shoot(page, "small_controls");
}

// Each test runs twice, false giving the light look and true the dark one; the test names end in
// the same words as the file names.
INSTANTIATE_TEST_SUITE_P(FormKit, FormKitSnapshots, testing::Values(false, true),
                         [](const auto &info) { return info.param ? std::string("dark") : std::string("light"); });

} // namespace
} // namespace oz::test
