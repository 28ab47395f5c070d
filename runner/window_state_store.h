#pragma once
// Where the window was left: its frame is stored when it closes and given back at the next
// launch. The file is the runner's own, apart from the preferences the application keeps, so
// that no key of the application can meet it. The stored bytes go to restoreGeometry and
// nowhere else.
#include <QString>

class QWidget;

class WindowStateStore final
{
public:
    WindowStateStore();

    [[nodiscard]] QString fileName() const;

    // Stores the window's frame, with the screen it is on.
    void save(const QWidget &window) const;

    // Gives the window its stored frame; a missing or unreadable value leaves the frame it has,
    // and a frame on no present screen moves onto the primary one. Returns whether a frame was
    // restored.
    bool restore(QWidget &window) const;

private:
    QString m_fileName;
};
