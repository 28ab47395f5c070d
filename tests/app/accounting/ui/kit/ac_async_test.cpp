/*
 * Renders a series of async values into one AcAsync frame and checks which of spinner, content and
 * error it shows after each. The order of the render calls is the point, as the frame decides by
 * what it showed before as well as by the new value. ValueViews supplies the content and counts
 * the labels it makes, which tells a kept view from a rebuilt one.
 */
#include "accounting/src/ui/kit/ac_async.h"

#include "accounting/src/data/remote/accounting_exception.h"

#include <QLabel>
#include <QPointer>

#include <gtest/gtest.h>

#include <stdexcept>

namespace oz::accounting {
namespace {

using Value = tk::AsyncValue<int>;

// The content view of one value, made once and handed back while the value lasts.
class ValueViews
{
public:
    QWidget *viewOf(int value)
    {
        // The null check makes the first call build even for 0, the initial m_value.
        if (!m_view || m_value != value) {
            m_view = new QLabel(QString::number(value));
            m_value = value;
            ++made;
        }
        return m_view;
    }

    int made = 0;

private:
    // Becomes null when the label is destroyed elsewhere, so viewOf() makes a new one and never
    // hands out a dangling pointer.
    QPointer<QLabel> m_view;
    int m_value = 0;
};

TEST(AcAsync, AFirstLoadSpinsAndAValueShowsItsView)
{
    AcAsync frame;
    ValueViews views;
    const auto build = [&](int value) { return views.viewOf(value); };
    frame.render(Value::loading(), build);
    EXPECT_EQ(frame.shown(), AcAsync::Shown::spinner);
    frame.render(Value::data(4), build);
    EXPECT_EQ(frame.shown(), AcAsync::Shown::content);
    EXPECT_EQ(qobject_cast<QLabel *>(frame.content())->text(), "4");
}

TEST(AcAsync, AReloadKeepsWhatIsShownWithoutAFlashOfTheSpinner)
{
    AcAsync frame;
    ValueViews views;
    const auto build = [&](int value) { return views.viewOf(value); };
    frame.render(Value::data(4), build);
    QWidget *shown = frame.content();
    // This reload still carries the 4, whereas the plain loading() after it carries nothing; the
    // frame has to keep the view in both cases.
    frame.render(Value::data(4).reloading(), build);
    EXPECT_EQ(frame.shown(), AcAsync::Shown::content);
    frame.render(Value::loading(), build);
    EXPECT_EQ(frame.shown(), AcAsync::Shown::content) << "a rebuild that starts over still keeps the view";
    EXPECT_EQ(frame.content(), shown);
    EXPECT_EQ(views.made, 1);

    // Unlike a failed reload, this error has no value with it, so it takes the place of the
    // content.
    frame.render(Value::error(std::make_exception_ptr(AccountingException(QStringLiteral("Refused")))), build);
    EXPECT_EQ(frame.shown(), AcAsync::Shown::error);
    frame.render(Value::loading(), build);
    EXPECT_EQ(frame.shown(), AcAsync::Shown::error) << "a retry keeps the error it follows";
}

TEST(AcAsync, AnErrorShowsItsMessageAndAFailedReloadKeepsTheView)
{
    AcAsync frame;
    ValueViews views;
    const auto build = [&](int value) { return views.viewOf(value); };
    frame.render(Value::error(std::make_exception_ptr(AccountingException(QStringLiteral("Books are busy.")))), build);
    EXPECT_EQ(frame.errorMessage(), "Books are busy.");
    // An exception of another type shows its what() text.
    frame.render(Value::error(std::make_exception_ptr(std::runtime_error("socket closed"))), build);
    EXPECT_EQ(frame.errorMessage(), "socket closed");

    frame.render(Value::data(5), build);
    QWidget *shown = frame.content();
    // The failure keeps the 5 it followed, so message and page are shown together.
    frame.render(Value::data(5).failed(std::make_exception_ptr(AccountingException(QStringLiteral("Refused")))), build);
    EXPECT_EQ(frame.shown(), AcAsync::Shown::errorAndContent);
    EXPECT_EQ(frame.content(), shown) << "the page is not torn down by one failed load";
    EXPECT_EQ(frame.errorMessage(), "Refused");
}

} // namespace
} // namespace oz::accounting
