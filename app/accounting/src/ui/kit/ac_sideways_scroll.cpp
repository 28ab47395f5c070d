#include "accounting/src/ui/kit/ac_sideways_scroll.h"

#include <QScrollArea>
#include <QWidget>

namespace oz::accounting {

QScrollArea *acSidewaysScroll(QWidget *content, const char *objectName)
{
    auto *scroll = new QScrollArea;
    scroll->setObjectName(QString::fromLatin1(objectName));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    content->setMinimumWidth(content->sizeHint().width());
    scroll->setWidget(content);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    acSeeThrough(scroll);
    return scroll;
}

void acSeeThrough(QScrollArea *scroll)
{
    scroll->viewport()->setAutoFillBackground(false);
    scroll->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
}

} // namespace oz::accounting
