/*
 * Keeps the key and view a registrar is made with.
 */
#include "toolkit/channels/registrar.h"

#include <QWidget>

namespace tk {

Registrar::Registrar(QString key, QWidget *view) : m_key(std::move(key)), m_view(view) {}

} // namespace tk
