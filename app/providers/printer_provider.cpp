/*
 * Builds the print machines' holder over the shared repository; reading instead of watching it
 * keeps the holder when the repository's provider changes.
 */
#include "providers/printer_provider.h"

namespace oz {

const tk::Provider<std::shared_ptr<const PrinterRepo>> printerRepoProvider{
    [](tk::Ref) { return std::make_shared<const PrinterRepo>(); }, {.name = "printerRepoProvider"}};

const tk::NotifierProvider<PrinterNotifier> printerNotifierProvider{
    [](tk::Ref ref) { return std::make_unique<PrinterNotifier>(ref.read(printerRepoProvider)); },
    {.name = "printerNotifierProvider"}};

} // namespace oz
