#include "core/iproject.h"

IProject *IProject::s_ppPtr[IProject::kSlots] = {};
bool IProject::s_bSaving = false;
bool IProject::s_bLoading = false;

namespace {

// Sets a flag for the lifetime of the scope, also when a participant throws.
class FlagScope
{
public:
    explicit FlagScope(bool &flag) : m_flag(flag) { m_flag = true; }
    ~FlagScope() { m_flag = false; }
    FlagScope(const FlagScope &) = delete;
    FlagScope &operator=(const FlagScope &) = delete;

private:
    bool &m_flag;
};

} // namespace

IProject::IProject(bool registered)
{
    if (!registered)
        return;
    for (IProject *&entry : s_ppPtr) {
        if (!entry) {
            entry = this;
            return;
        }
    }
}

IProject::~IProject()
{
    for (IProject *&entry : s_ppPtr) {
        if (entry == this) {
            entry = nullptr;
            return;
        }
    }
}

void IProject::Save(QSettings &settings, const QString &folder)
{
    FlagScope saving(s_bSaving);
    for (int i = 0; i < kSlots; ++i) {
        if (const IProject *participant = s_ppPtr[i])
            participant->SaveProject(settings, folder);
    }
}

void IProject::Load(QSettings &settings, const QString &folder)
{
    FlagScope loading(s_bLoading);
    for (int i = 0; i < kSlots; ++i) {
        if (IProject *participant = s_ppPtr[i])
            participant->LoadProject(settings, folder);
    }
}

bool IProject::SaveFailed()
{
    for (const IProject *participant : s_ppPtr)
        if (participant && participant->ProjectSaveFailed())
            return true;
    return false;
}

int IProject::SlotOf(const IProject *participant)
{
    for (int i = 0; i < kSlots; ++i) {
        if (participant && s_ppPtr[i] == participant)
            return i;
    }
    return -1;
}
