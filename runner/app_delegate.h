#pragma once
// The application delegate: quits when the last window closes and writes the launch line once
// the main window and its plug-ins are in place.
#include <QObject>

class AppDelegate final : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Shows the main window, announces the launch and runs the event loop; returns its status.
    int run();
};
