#pragma once
// The session's print machines: the repository and the one holder over it.
#include "core/repositories/printer_repo.h"
#include "notifiers/printer_notifier.h"

#include <toolkit/state/notifier_provider.h>
#include <toolkit/state/provider.h>

#include <memory>

namespace oz {

extern const tk::Provider<std::shared_ptr<const PrinterRepo>> printerRepoProvider;
extern const tk::NotifierProvider<PrinterNotifier> printerNotifierProvider;

} // namespace oz
