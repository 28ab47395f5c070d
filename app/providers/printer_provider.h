#pragma once
// The session's print machines: the repository and the one holder over it.
#include "core/repositories/printer_repo.h"
#include "notifiers/printer_notifier.h"

#include <toolkit/state/notifier_provider.h>
#include <toolkit/state/provider.h>

#include <memory>

namespace oz {

inline const tk::Provider<std::shared_ptr<const PrinterRepo>> printerRepoProvider{
    [](tk::Ref) { return std::make_shared<const PrinterRepo>(); }, {.name = "printerRepoProvider"}};

inline const tk::NotifierProvider<PrinterNotifier> printerNotifierProvider{
    [](tk::Ref ref) { return std::make_unique<PrinterNotifier>(ref.read(printerRepoProvider)); },
    {.name = "printerNotifierProvider"}};

} // namespace oz
