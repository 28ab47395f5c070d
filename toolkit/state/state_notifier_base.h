#pragma once
// The untyped part of every state holder: a QObject, so that its coroutines and stream
// listeners can be tied to it, and the mounted flag, true until its container disposes it.
#include <QObject>

namespace tk {

class StateNotifierBase : public QObject
{
public:
    [[nodiscard]] bool mounted() const { return m_mounted; }
    // Called by the container just before the holder is deleted; later setState calls are ignored.
    void dispose();

protected:
    StateNotifierBase() = default;
    virtual void onDisposed() {}

private:
    bool m_mounted = true;
};

} // namespace tk
