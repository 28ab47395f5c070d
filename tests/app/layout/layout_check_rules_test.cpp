// The layout check's rules on small windows built for each: what each rule names, and what it
// leaves alone.
#include "tests/support/layout_check.h"

#include <toolkit/layout/painted_text_probe.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace oz::test {
namespace {

// A cell that paints its text cut to its width, reporting it as the delegates do.
class PaintedCell final : public QWidget
{
public:
    // Takes no parent: the tests hand the cell to their window with setParent(), and the window
    // then deletes it. The object name is set here because the expected findings name the cell by
    // it.
    PaintedCell(QString text, tk::PaintedTextProbe::Cut cut) : m_text(std::move(text)), m_cut(cut)
    {
        setObjectName(QStringLiteral("paintedCell"));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        // Shortens the text to the cell's present width, so the tests decide by geometry alone
        // whether it is cut. Text that fits comes back unchanged.
        const QString shown = fontMetrics().elidedText(m_text, Qt::ElideRight, width());
        painter.drawText(rect(), shown);
        // Hands over the full text beside the shown one, together with whether the cut was asked
        // for; the two tests that use the cell differ in that last value.
        tk::PaintedTextProbe::report(painter, rect(), m_text, shown, m_cut);
    }

private:
    QString m_text;
    tk::PaintedTextProbe::Cut m_cut;
};

// Shows the window and waits until it is exposed before inspecting, since a painted cell reports
// its text from paintEvent(). The wait is an EXPECT because an ASSERT cannot return from a
// function that gives back a value.
std::set<LayoutFinding> inspectShown(QWidget &window, const LayoutRules &rules = {})
{
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    return LayoutCheck(rules).inspect(window);
}

TEST(LayoutCheckRules, NamesATextCutWhereNoEllipsisIsAsked)
{
    QWidget window;
    window.resize(400, 300);
    auto *cut = new QLabel(QStringLiteral("Spring Campaign for the riverside branch"), &window);
    cut->setObjectName(QStringLiteral("cutLabel"));
    cut->setGeometry(0, 0, 60, 30);
    // The counterexample: short text with 200 pixels to stand in. It is missing from the expected
    // set, so a finding on it fails the test.
    auto *whole = new QLabel(QStringLiteral("Fits"), &window);
    whole->setObjectName(QStringLiteral("wholeLabel"));
    whole->setGeometry(0, 40, 200, 30);
    // The text already ends in an ellipsis though 300 pixels would hold all of it. The finding is
    // expected to quote the tooltip's full text, not the shortened one.
    auto *elided = new QLabel(QStringLiteral("Spring Campai…"), &window);
    elided->setObjectName(QStringLiteral("elidedLabel"));
    elided->setToolTip(QStringLiteral("Spring Campaign"));
    elided->setGeometry(0, 80, 300, 30);
    auto *button = new QPushButton(QStringLiteral("Send Invitation"), &window);
    button->setObjectName(QStringLiteral("sendButton"));
    button->setGeometry(0, 120, 30, 30);
    auto *painted = new PaintedCell(QStringLiteral("Cancelled"), tk::PaintedTextProbe::Cut::notAsked);
    painted->setParent(&window);
    painted->setGeometry(0, 160, 20, 30);
    // Compared as a whole set: a missing finding and a surplus one both fail, and the order of the
    // widgets does not matter.
    const std::set<LayoutFinding> expected = {
        {.rule = "cut", .objectName = "cutLabel", .text = "Spring Campaign for the riverside branch"},
        {.rule = "elided-with-room", .objectName = "elidedLabel", .text = "Spring Campaign"},
        {.rule = "cut", .objectName = "sendButton", .text = "Send Invitation"},
        {.rule = "cut", .objectName = "paintedCell", .text = "Cancelled"},
    };
    EXPECT_EQ(inspectShown(window), expected);
}

// An ellipsis can be asked for in two ways, and both are tried: the painted cell says so itself in
// its report, the label through the asksEliding rule.
TEST(LayoutCheckRules, LeavesAnEllipsisThatIsAskedFor)
{
    QWidget window;
    window.resize(400, 300);
    auto *painted = new PaintedCell(QStringLiteral("Shop front windows for the high street"), tk::PaintedTextProbe::Cut::asked);
    painted->setParent(&window);
    painted->setGeometry(0, 0, 40, 30);
    auto *label = new QLabel(QStringLiteral("A long name the design lets end in an ellipsis"), &window);
    label->setObjectName(QStringLiteral("askedLabel"));
    label->setGeometry(0, 40, 40, 30);
    const LayoutRules rules{.asksEliding = [](const QWidget &widget) { return widget.objectName() == "askedLabel"; }};
    EXPECT_TRUE(inspectShown(window, rules).empty());
}

// A page that scrolls holds a slot 110 high whose content needs at least 400, so the reader would
// have to scroll inside the scrolling.
TEST(LayoutCheckRules, NamesASmallScrollSlotInsideAScrollingPage)
{
    QWidget window;
    window.resize(400, 600);
    auto *page = new QScrollArea(&window);
    page->setGeometry(window.rect());
    page->setWidgetResizable(true);
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    auto *slot = new QScrollArea;
    slot->setObjectName(QStringLiteral("linesSlot"));
    slot->setFixedHeight(110);
    slot->setWidgetResizable(true);
    auto *lines = new QWidget;
    lines->setMinimumHeight(400);
    slot->setWidget(lines);
    column->addWidget(slot);
    page->setWidget(body);
    const std::set<LayoutFinding> found = inspectShown(window);
    // Stops here unless there is exactly one finding, because begin() of an empty set must not be
    // read. One also means that the outer page itself is not named.
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found.begin()->rule, "nested-scroll");
    EXPECT_EQ(found.begin()->objectName, "linesSlot");
}

TEST(LayoutCheckRules, NamesAControlOutsideTheWindowOrUnderAToast)
{
    QWidget window;
    window.resize(400, 300);
    auto *outside = new QPushButton(QStringLiteral("Save"), &window);
    outside->setObjectName(QStringLiteral("saveButton"));
    // Reaches 450 across and 320 down in a window of 400 by 300, so it leaves on both sides, yet
    // one finding is expected.
    outside->setGeometry(350, 280, 100, 40);
    auto *covered = new QPushButton(QStringLiteral("Send"), &window);
    covered->setObjectName(QStringLiteral("sendButton"));
    covered->setGeometry(10, 10, 100, 40);
    auto *toast = new QWidget(&window);
    toast->setObjectName(QStringLiteral("toastCard"));
    // Covers 0 to 200 by 0 to 60, and so the whole of the Send button at 10 to 110 by 10 to 50.
    toast->setGeometry(0, 0, 200, 60);
    toast->raise();
    // The check learns which widget is a toast from this callback alone; here the object name
    // decides.
    const LayoutRules rules{.isToast = [](const QWidget &widget) { return widget.objectName() == "toastCard"; }};
    const std::set<LayoutFinding> expected = {
        {.rule = "outside-window", .objectName = "saveButton", .text = "Save"},
        {.rule = "under-toast", .objectName = "sendButton", .text = "Send"},
    };
    EXPECT_EQ(inspectShown(window, rules), expected);
}

TEST(KnownFindings, HoldsTheLinesOfItsScreenAndNamesTheStaleOnes)
{
    const QString path = QDir::temp().filePath(QStringLiteral("known_findings_test.txt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Text));
    // A line holds the screen, the rule, the object name and the text in quotes. The first entry
    // matches a finding below, the second matches none.
    file.write("# a comment\n/admin cut titleLabel \"Spring Campaign\"\n/admin cut gone \"Mended\"\n");
    file.close();
    const KnownFindings known(path);
    const std::set<LayoutFinding> found = {{.rule = "cut", .objectName = "titleLabel", .text = "Spring Campaign"},
                                           {.rule = "cut", .objectName = "newLabel", .text = "New"}};
    // A finding without a line is unknown, a line without a finding is stale, and the pair that
    // matches shows up in neither list.
    EXPECT_EQ(known.unknown(QStringLiteral("/admin"), found), QStringList{"/admin cut newLabel \"New\""});
    EXPECT_EQ(known.stale(QStringLiteral("/admin"), found), QStringList{"/admin cut gone \"Mended\""});
    EXPECT_TRUE(known.stale(QStringLiteral("/admin/report"), {}).isEmpty()) << "another screen's lines are its own";
    QFile::remove(path);
}

} // namespace
} // namespace oz::test
