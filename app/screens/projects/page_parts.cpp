/*
 * Builds small widget arrangements shared by pages. Each function returns a widget made without a
 * parent, so the caller has to place it in a layout or give it one.
 */
#include "screens/projects/page_parts.h"

#include "components/app_icon.h"
#include "components/role_button.h"

#include <toolkit/navigation/navigator.h>

#include <QHBoxLayout>
#include <QScrollArea>

namespace oz {

RoleButton *pageBackButton(QWidget *page, const ScreenTheme &theme)
{
    auto *back = new RoleButton(QStringLiteral("backButton"), QString(), ButtonRole::ghost, theme);
    back->setKitIcon(AppIcon::ArrowBack);
    back->setToolTip(QStringLiteral("Back"));
    back->setAccessibleName(QStringLiteral("Back"));
    // The page is the connection's context, so the handler cannot run once the page is gone. The
    // navigator is looked up at the click, which lets the button be made before the page stands in
    // one.
    QObject::connect(back, &QAbstractButton::clicked, page, [page] {
        if (tk::Navigator *navigator = tk::Navigator::of(page))
            navigator->popIfTop(page);
    });
    return back;
}

QWidget *pageCentred(QWidget *content, int maximumWidth)
{
    content->setMaximumWidth(maximumWidth);
    auto *centred = new QWidget;
    auto *row = new QHBoxLayout(centred);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // The content's stretch of 1 wins the width until its maximum is reached; the two equal
    // spacers then share the rest.
    row->addStretch(0);
    row->addWidget(content, 1);
    row->addStretch(0);
    return centred;
}

QScrollArea *pageScroll(const QString &name, QWidget *content, Qt::Orientation orientation)
{
    auto *scroll = new QScrollArea;
    scroll->setObjectName(name);
    scroll->setFrameShape(QFrame::NoFrame);
    // The content follows the viewport's size, so across the scrolling direction, where the bar is
    // off, it must be able to shrink to fit.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(orientation == Qt::Vertical ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    scroll->setVerticalScrollBarPolicy(orientation == Qt::Vertical ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    scroll->setWidget(content);
    // After setWidget, which makes the content paint its own ground.
    content->setAutoFillBackground(false);
    return scroll;
}

} // namespace oz
