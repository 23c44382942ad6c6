#include "ui/batch/batchhost.h"

#include "core/progressservices.h"
#include "ui/widgets/widgethost.h"

#include <QSysInfo>

#include <atomic>
#include <cstring>

namespace {
NullBatchHost g_defaultHost;
std::atomic<IBatchHost *> g_host{nullptr};
} // namespace

QString NullBatchHost::ReplaceStyleSheetCodes(const QString &styleSheet) const
{
    return ProgressServices::get().replaceStyleSheetCodes(styleSheet);
}

int NullBatchHost::MainWindowHeight() const { return GetWidgetHost()->MainWindowGeometry().height(); }

void NullBatchHost::HDRParameterValues(float table[MP_PARAM_SLOTS][MP_PARAM_VALUES]) const
{
    std::memset(table, 0, sizeof(float) * MP_PARAM_SLOTS * MP_PARAM_VALUES);
}

QString NullBatchHost::SystemText() const
{
    return QSysInfo::prettyProductName() + QStringLiteral(" (x64 Client)");
}

IBatchHost *GetBatchHost()
{
    IBatchHost *host = g_host.load();
    return host ? host : &g_defaultHost;
}

void SetBatchHost(IBatchHost *host) { g_host.store(host); }
