#pragma once
// The system's file dialogs on channel "ozmira/file_selector": "getSavePath" (a suggested name,
// typed file groups and, optionally, the dialog's title) and "openFile" (typed file groups) answer the chosen path or nothing
// when cancelled, "openFiles" (typed file groups) answers the chosen files, none when
// cancelled. Each opens in its "initialDirectory" when the call names one. The dialogs are modal
// to the engine's window.
#include "runner/plugins/channel_plugin.h"

#include "toolkit/channels/host_file_selector.h"

class FileSelectorPlugin final : public ChannelPlugin
{
    Q_OBJECT
public:
    static void registerWith(const tk::Registrar &registrar);

    // "CSV (*.csv);;Images (*.png *.jpg)": the filter a QFileDialog takes for the groups.
    [[nodiscard]] static QString dialogFilter(const std::vector<tk::host::FileTypeGroup> &groups);

private:
    explicit FileSelectorPlugin(const tk::Registrar &registrar);
    void handle(const tk::MethodCall &call, const tk::MethodResult &result) override;
};
