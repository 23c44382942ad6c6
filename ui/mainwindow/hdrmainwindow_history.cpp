// The main window's history store: one entry after each load of images into
// a new document and after each saved project, with a small thumbnail of the
// result; duplicates go and the store is trimmed (document/historystore.h).
#include "ui/mainwindow/hdrmainwindow.h"

#include "core/hdrprogresswindow.h"
#include "document/exposure.h"
#include "document/historystore.h"

#include "MP_calc.h"
#include "MP_runtime.h"
#include "MP_zoom.h"

#include <QCoreApplication>

#include <iostream>
#include <new>
#include <vector>

namespace {

CHistoryStore Store(const QString &userFolder) { return CHistoryStore(userFolder + QStringLiteral("History/")); }

} // namespace

QString HDRMainWindow::GetHistoryPath() const { return m_strUserFolder + QStringLiteral("History/"); }
int HDRMainWindow::GetHistoryIndex() const { return Store(m_strUserFolder).GetIndex(); }
void HDRMainWindow::SetHistoryIndex(int index) { Store(m_strUserFolder).SetIndex(index); }
bool HDRMainWindow::IsHistoryEntryValid(const QString &path) const { return CHistoryStore::IsValid(path); }
bool HDRMainWindow::IsHistoryEntryValid(int n) const { return CHistoryStore::IsValid(Store(m_strUserFolder).EntryPath(n)); }
bool HDRMainWindow::IsHistoryEntryProject(const QString &path) const { return CHistoryStore::IsProject(path); }
bool HDRMainWindow::IsHistoryEntryProject(int n) const
{
    return CHistoryStore::IsProject(Store(m_strUserFolder).EntryPath(n));
}
int HDRMainWindow::GetHistoryEntryWidth(const QString &path) const { return CHistoryStore::Width(path); }
int HDRMainWindow::GetHistoryEntryHeight(const QString &path) const { return CHistoryStore::Height(path); }
int HDRMainWindow::GetHistoryEntryProductFamily(const QString &path) const { return CHistoryStore::ProductFamily(path); }
int HDRMainWindow::GetHistoryEntryImages(const QString &path) const { return CHistoryStore::Images(path); }
int HDRMainWindow::GetHistoryEntryJulianDay(const QString &path) const { return CHistoryStore::JulianDay(path); }
QString HDRMainWindow::GetHistoryEntryProjectPath(const QString &path) const { return CHistoryStore::ProjectPath(path); }
QString HDRMainWindow::GetHistoryEntryCameraData(const QString &path) const { return CHistoryStore::CameraData(path); }
QString HDRMainWindow::GetHistoryEntryTimeDate(const QString &path) const { return CHistoryStore::TimeDate(path); }
QStringList HDRMainWindow::GetHistoryEntryFilePaths(const QString &path) const { return CHistoryStore::FilePaths(path); }

void HDRMainWindow::CreateHistoryList(QStringList *list, bool withProjectEntries, bool withImageEntries)
{
    if (!list)
        return;
    list->clear();
    const double start = MP_UI_GetActualTime();
    Store(m_strUserFolder).Lists(list, list, withProjectEntries, withImageEntries);
    if (MP_UI_GetShowExecuteKernelOutput())
        std::cout << "CreateHistoryList: " << MP_UI_CalcTimeDifference(start) << " ms" << std::endl;
}

void HDRMainWindow::CreateHistoryLists(QStringList *projectList, QStringList *imageList, bool wantProjectEntries,
                                       bool wantImageEntries, bool withProgress)
{
    const double start = MP_UI_GetActualTime();
    const CHistoryStore store = Store(m_strUserFolder);
    if (withProgress) {
        HDRProgressThread progress(1, QCoreApplication::translate("ProgressWindowTitle", "Verlauf aktualisieren"), 0);
        HDRProgressThread::OpenCategory(27, true);
        store.Lists(projectList, imageList, wantProjectEntries, wantImageEntries,
                    [](float done) { HDRProgressThread::AddMessage(27, done); });
        HDRProgressThread::AddMessage(27, 1.0f);
    } else {
        store.Lists(projectList, imageList, wantProjectEntries, wantImageEntries);
    }
    if (MP_UI_GetShowExecuteKernelOutput())
        std::cout << "CreateHistoryLists: " << MP_UI_CalcTimeDifference(start) << " ms" << std::endl;
}

void HDRMainWindow::HistoryRemoveDoubleEntriesByIndex(int n) { Store(m_strUserFolder).RemoveDoubleEntries(n); }

void HDRMainWindow::CleanupHistoryEntries() { Store(m_strUserFolder).Cleanup(); }

void HDRMainWindow::HistoryClearAll() { Store(m_strUserFolder).ClearAll(); }

void HDRMainWindow::HistoryCreateEntry(bool isProject)
{
    if (MP_UI_GetIsBatchMode() || MP_UI_GetCreateHistoryMode() != 1)
        return;
    CHistoryStore store = Store(m_strUserFolder);
    CHistoryStore::SEntry entry;
    entry.bIsProject = isProject;
    entry.strProjectPath = m_strProjectPath;
    if (m_pExposureSeries) {
        entry.bHasDocument = true;
        for (const CExposure *exposure : m_pExposureSeries->m_vecExposures)
            if (exposure && !exposure->m_bSynthetic)
                entry.lstrImagePaths << exposure->m_strFilePath;
        if (const CExposure *master = m_pExposureSeries->m_pMaster) {
            entry.bHasMaster = true;
            entry.strCameraData = m_pExposureSeries->GetProfileName(false);
            entry.uiWidth = unsigned(std::max(master->m_iWidth, 0));
            entry.uiHeight = unsigned(std::max(master->m_iHeight, 0));
        }
    }
    const int n = store.CreateEntry(entry);
    if (n < 1) {
        std::cout << "History entry not written: " << store.Folder().toStdString() << std::endl;
        return;
    }
    if (m_pExposureSeries) {
        int width = 0, height = 0;
        const unsigned short *result = GetActualResultBuffer(&width, &height);
        if (result && width > 0 && height > 0) {
            int tw = 0, th = 0;
            CHistoryStore::ThumbnailSize(width, height, &tw, &th);
            std::vector<unsigned short> thumbnail;
            if (tw > 0 && th > 0) {
                try {
                    thumbnail.resize(size_t(tw) * size_t(th) * 3);
                } catch (const std::bad_alloc &) {
                    thumbnail.clear();
                }
            }
            if (!thumbnail.empty()) {
                MP_MT_zoomPreviewPicture(result, thumbnail.data(), float(tw), float(th), float(tw), float(width),
                                         float(height), 0.0f, 0.0f, float(width), float(height));
                SaveImageFile(store.ThumbnailWritePath(n), thumbnail.data(), 100, false, tw, th, QString(), nullptr);
            }
        }
    }
    store.RemoveDoubleEntries(n);
    store.Cleanup();
    emit historyEntryCreated(isProject);
}
