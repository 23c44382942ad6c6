// The presets dock's side of user presets: copies, deletion, favourites,
// reordering and the naming of new user preset files.
#include "ui/presets/hdrpresetsdockwidget.h"

#include "stack/postprocessing.h"
#include "ui/presets/presetshost.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QRegularExpression>

#include <algorithm>

namespace {

const QLatin1String kUserCategory("user");

} // namespace

QString HDRPresetsDockWidget::createNewPresetFilePath()
{
    const QString folder = GetPresetsHost()->UserFolderPath();
    QDir().mkpath(folder);
    // One more than the largest number among the names whose middle part is
    // all digits; a stray name sorting last cannot hand out a used number.
    static const QRegularExpression numbered(QStringLiteral("^tavinpp_vu_([0-9]{1,18})\\.ini$"),
                                             QRegularExpression::CaseInsensitiveOption);
    QDir dir(folder);
    dir.setNameFilters({QStringLiteral("tavinpp_vu_*.ini")});
    dir.setFilter(QDir::Files | QDir::Hidden);
    qint64 next = 0;
    for (const QString &name : dir.entryList()) {
        const QRegularExpressionMatch match = numbered.match(name);
        if (match.hasMatch())
            next = std::max(next, match.captured(1).toLongLong() + 1);
    }
    // The file is created here, exclusively: never over another preset.
    for (int attempt = 0; attempt < 1000; ++attempt, ++next) {
        const QString path = folder + QString::asprintf("tavinpp_vu_%06lld.ini", static_cast<long long>(next));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return path;
        if (!file.exists())
            break;
    }
    return QString();
}

void HDRPresetsDockWidget::createNewPresetFromFilePath(QString FilePath)
{
    HDRPresetGroupBox *tile = CreateHDRPresetGroupBox(FilePath, true);
    EnableFilterButtons();
    if (IsFilterButtonChecked(0) || IsFilterButtonChecked(1)) {
        ReLayout();
    } else {
        m_bAutoSelect = false;
        m_FilterButtons[1]->click();
        m_bAutoSelect = true;
    }
    tile->reloadClicked(true, false);
    ScrollToEnd();
}

unsigned int HDRPresetsDockWidget::NewUserPresetTimeStamp() const
{
    const auto now = static_cast<unsigned int>(QDateTime::currentSecsSinceEpoch());
    bool taken = false;
    unsigned int largest = 0;
    for (const HDRPresetGroupBox *tile : m_PresetGroupBoxes) {
        if (!tile->m_bUserPreset)
            continue;
        const unsigned int stamp = tile->m_pPostProcessing->GetTimeStamp();
        taken = taken || stamp == now;
        largest = std::max(largest, stamp);
    }
    return taken ? largest + 1 : now;
}

void HDRPresetsDockWidget::copyPresetClicked(HDRPresetGroupBox *pPresetGroupBox, QString DisplayName)
{
    const QString path = createNewPresetFilePath();
    if (path.isEmpty()) {
        ShowPresetError(this, tr("Für die Kopie konnte keine neue Datei angelegt werden."));
        return;
    }
    // The copy is written straight to its own file; the source keeps its
    // header (a changed time stamp would make a project give a stored copy
    // of it to the wrong preset).
    CPostProcessing copy(*pPresetGroupBox->m_pPostProcessing);
    copy.SetTimeStamp(NewUserPresetTimeStamp());
    copy.SetDisplayName(DisplayName);
    copy.SetCategory(kUserCategory);
    if (!copy.ToSettings(path, false)) {
        QFile::remove(path);
        ShowPresetError(this, tr("Die Kopie konnte nicht gespeichert werden: %1").arg(copy.GetLastPresetError()));
        return;
    }
    createNewPresetFromFilePath(path);
}

void HDRPresetsDockWidget::deletePresetClicked(HDRPresetGroupBox *pPresetGroupBox)
{
    const int index = m_PresetGroupBoxes.lastIndexOf(pPresetGroupBox);
    if (index < 0)
        return;
    const bool highlighted = pPresetGroupBox->m_pLabel->IsChecked();
    const QString path = pPresetGroupBox->m_pPostProcessing->GetSettingsPath();
    QFile file(path);
    if (file.exists() && !file.remove()) {
        ShowPresetError(this, tr("Die Voreinstellung konnte nicht gelöscht werden: %1").arg(file.errorString()));
        return;
    }
    HDRPresetGroupBox::HandleFavouritesList(false, path);

    m_PresetGroupBoxes.removeAt(index);
    m_pGridLayout->removeWidget(pPresetGroupBox);
    pPresetGroupBox->hide();
    // The tile is inside its own button's click: it goes once that returns.
    pPresetGroupBox->deleteLater();

    EnableFilterButtons();
    if (!m_FilterButtons[m_iFavouritesButton]->isEnabled() && IsFilterButtonChecked(m_iFavouritesButton)) {
        m_FilterButtons[0]->click();
    } else if (!m_FilterButtons[1]->isEnabled() && IsFilterButtonChecked(1)) {
        m_FilterButtons[0]->click();
    } else {
        ReLayout();
        if (highlighted)
            SelectFirstVisiblePreset();
    }
    FillFilterTagComboBoxFromPresets();
}

void HDRPresetsDockWidget::favouritePresetClicked(HDRPresetGroupBox *)
{
    EnableFilterButtons();
    _QPushButton *favourites = m_FilterButtons[m_iFavouritesButton];
    if (!favourites->isEnabled() && favourites->isChecked())
        m_FilterButtons[0]->click();
    if (favourites->isChecked() && favourites->isEnabled()) {
        favourites->setChecked(false);
        SelectFilterButton(m_iFavouritesButton);
    }
}

void HDRPresetsDockWidget::movePresetUpClicked(HDRPresetGroupBox *pPresetGroupBox)
{
    moveTile(pPresetGroupBox, -1);
}

void HDRPresetsDockWidget::movePresetDownClicked(HDRPresetGroupBox *pPresetGroupBox)
{
    moveTile(pPresetGroupBox, 1);
}

void HDRPresetsDockWidget::moveTile(HDRPresetGroupBox *tile, int step)
{
    const int index = m_PresetGroupBoxes.lastIndexOf(tile);
    const int other = index + step;
    if (index < 0 || other < 0 || other >= m_PresetGroupBoxes.size())
        return;
    const QString &category = tile->m_pPostProcessing->GetCategory();
    bool sameCategoryBeyond = false;
    for (int i = other; i >= 0 && i < m_PresetGroupBoxes.size(); i += step)
        sameCategoryBeyond = sameCategoryBeyond || m_PresetGroupBoxes[i]->m_pPostProcessing->GetCategory() == category;
    if (!sameCategoryBeyond)
        return;

    HDRPresetGroupBox *neighbour = m_PresetGroupBoxes[other];
    // Files of different kinds never swap: a user preset would land in the
    // program's or an add-on's folder under a tile without its buttons.
    if (neighbour->m_bUserPreset != tile->m_bUserPreset)
        return;
    CPostProcessing *a = tile->m_pPostProcessing;
    CPostProcessing *b = neighbour->m_pPostProcessing;
    const QString pathA = a->GetSettingsPath();
    const QString pathB = b->GetSettingsPath();
    // Both files are rewritten; when the second write fails the first file
    // gets its own preset back, so nothing is lost.
    if (!a->ToSettings(pathB, false)) {
        ShowPresetError(this, tr("Die Reihenfolge konnte nicht gespeichert werden: %1").arg(a->GetLastPresetError()));
        return;
    }
    if (!b->ToSettings(pathA, false)) {
        const QString reason = b->GetLastPresetError();
        b->ToSettings(pathB, false);
        ShowPresetError(this, tr("Die Reihenfolge konnte nicht gespeichert werden: %1").arg(reason));
        return;
    }
    a->SetSettingsPath(pathB);
    b->SetSettingsPath(pathA);
    m_PresetGroupBoxes.swapItemsAt(index, other);
    ReLayout();
}
