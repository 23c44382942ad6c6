// What the operator stack asks of the windows around it (the post-processing
// dock with its operator catalogue). The main window installs a host once its
// dock exists; until then, and in tests and tools without windows,
// NullPostProcessingHost answers: no dock, every kernel listed.
#ifndef TAVINOR_POSTPROCESSINGHOST_H
#define TAVINOR_POSTPROCESSINGHOST_H

#include <QString>

class IPostProcessingHost
{
public:
    virtual ~IPostProcessingHost() = default;

    // The post-processing dock has been built.
    virtual bool HasPostProcessingDock() const = 0;
    // The operator catalogue lists this kernel name (asked only while the dock exists).
    virtual bool IsKernelInWidgetList(const QString &kernel) const = 0;
};

// No dock: every kernel listed. Installed until the dock exists.
class NullPostProcessingHost : public IPostProcessingHost
{
public:
    bool HasPostProcessingDock() const override { return false; }
    bool IsKernelInWidgetList(const QString &kernel) const override { return true; }
};

// The installed host, or the null one; never null.
IPostProcessingHost *GetPostProcessingHost();
// Installs `host` (borrowed; the caller removes it with null before deleting it).
void SetPostProcessingHost(IPostProcessingHost *host);

#endif
