/*
 * Shows a 1000 by 600 navigator with one blank page before the toast layer is bound to its key,
 * and dismisses whatever toast is left when the test ends.
 */
#include "toast_fixture.h"

#include "components/toast/app_toast.h"

#include <QCoreApplication>

namespace oz::test {

namespace {

QWidget *plainPage(const QString &, const std::any &)
{
    auto *page = new QWidget;
    page->setAutoFillBackground(true);
    return page;
}

} // namespace

ToastFixture::ToastFixture()
    : clock(QDateTime(QDate(2026, 3, 1), QTime(9, 0))), navigator(key, &plainPage)
{
    navigator.resize(1000, 600);
    navigator.show();
    navigator.pushNamed(QStringLiteral("/"));
    QCoreApplication::processEvents();
    AppToast::init(key);
}

ToastFixture::~ToastFixture()
{
    manager().dismiss();
}

ToastHost *ToastFixture::host() const
{
    // Null when no entry is current or the entry is not a ToastHost; card() passes that null on.
    return dynamic_cast<ToastHost *>(manager().entry());
}

ToastCard *ToastFixture::card() const
{
    return host() ? host()->card() : nullptr;
}

void ToastFixture::advance(std::chrono::milliseconds by)
{
    clock.advance(by);
    QCoreApplication::processEvents();
}

} // namespace oz::test
