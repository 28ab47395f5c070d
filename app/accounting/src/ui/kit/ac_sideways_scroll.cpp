#include "accounting/src/ui/kit/ac_sideways_scroll.h"

#include <QHBoxLayout>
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

QScrollArea *acSidewaysRow(const std::vector<QWidget *> &widgets, int spacing, const char *objectName)
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    for (QWidget *widget : widgets)
        layout->addWidget(widget);
    layout->addStretch();
    QScrollArea *scroll = acSidewaysScroll(row, objectName);
    scroll->setFixedHeight(row->sizeHint().height());
    return scroll;
}

void acSeeThrough(QScrollArea *scroll)
{
    // QScrollArea::setWidget made its content fill its background; it must not.
    if (QWidget *content = scroll->widget())
        content->setAutoFillBackground(false);
    scroll->viewport()->setAutoFillBackground(false);
    scroll->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
}

} // namespace oz::accounting
