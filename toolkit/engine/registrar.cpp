#include "toolkit/engine/registrar.h"

#include <QWidget>

namespace tk {

Registrar::Registrar(QString key, QWidget *view) : m_key(std::move(key)), m_view(view) {}

// Here, where QWidget is complete: QPointer casts to it.
QWidget *Registrar::view() const
{
    return m_view;
}

} // namespace tk
