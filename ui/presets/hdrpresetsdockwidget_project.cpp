// The presets dock's share of a project: the active tile, the scroll
// position, the category buttons and copies of the changed presets in the
// project's data folder.
#include "ui/presets/hdrpresetsdockwidget.h"

#include "stack/postprocessing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>

#include <cstdio>

namespace {

const QLatin1String kSelectedKey("PresetsDock/Selected");
// The file of the highlighted tile's preset: the position alone names another
// tile once presets are added before it (a new shipped preset, an add-on).
const QLatin1String kSelectedFileKey("PresetsDock/SelectedFile");
// Shipped presets the build makes for each sensor size. Projects written
// before the file was named counted their positions without them.
const QLatin1String kSensorPresetPrefix("tavinpp_v3_size_");
const QLatin1String kScrollVerKey("PresetsDock/ScrollVerPos");
const QLatin1String kScrollHorKey("PresetsDock/ScrollHorPos");

QString filterKey(int index)
{
    return QStringLiteral("Filter/Button%1").arg(index);
}

QString fileName(const QString &path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

// Regular files (no links, no folders) directly in folder matching patterns.
QStringList presetCopies(const QString &folder, const QStringList &patterns)
{
    QDir dir(folder);
    dir.setNameFilters(patterns);
    dir.setFilter(QDir::Files | QDir::NoSymLinks | QDir::Hidden);
    dir.setSorting(QDir::Name);
    return dir.entryList();
}

} // namespace

void HDRPresetsDockWidget::SaveProject(QSettings &settings, const QString &folder) const
{
    const int highlighted = highlightedIndex();
    settings.setValue(kSelectedKey, highlighted);
    settings.setValue(kSelectedFileKey,
                      highlighted >= 0 ? fileName(m_PresetGroupBoxes[highlighted]->m_pPostProcessing->GetSettingsPath())
                                       : QString());
    settings.setValue(kScrollVerKey, m_pTileScrollArea->verticalScrollBar()->value());
    settings.setValue(kScrollHorKey, m_pTileScrollArea->horizontalScrollBar()->value());
    for (int i = 0; i < m_FilterButtons.size(); ++i)
        settings.setValue(filterKey(i), m_FilterButtons[i]->isChecked());

    // The folder belongs to the project: only our own copies are cleared.
    for (const QString &name : presetCopies(folder, {QStringLiteral("tavinpp_*.ini")})) {
        const QString path = folder + QLatin1Char('/') + name;
        if (QFileInfo(path).isFile() && !QFileInfo(path).isSymLink())
            QFile::remove(path);
    }
    for (const HDRPresetGroupBox *tile : m_PresetGroupBoxes) {
        if (!tile->m_pResetButton->isEnabled())
            continue;
        CPostProcessing *preset = tile->m_pPostProcessing;
        const QString target = folder + QLatin1Char('/') + fileName(preset->GetSettingsPath());
        // Written through a temporary file; the preset's own path is untouched.
        preset->ToSettings(target, false);
    }
}

// The tile a project had highlighted: the one of its preset file when that
// is here, otherwise the one at the stored position (a project of another
// machine, or one written before the file was named: those counted the
// tiles without the sensor-size presets). Null when none matches.
const HDRPresetGroupBox *HDRPresetsDockWidget::storedSelection(const QSettings &settings) const
{
    const QString file = settings.value(kSelectedFileKey).toString();
    if (!file.isEmpty())
        for (const HDRPresetGroupBox *tile : m_PresetGroupBoxes)
            if (fileName(tile->m_pPostProcessing->GetSettingsPath()) == file)
                return tile;
    const bool named = settings.contains(kSelectedFileKey);
    QList<const HDRPresetGroupBox *> counted;
    for (const HDRPresetGroupBox *tile : m_PresetGroupBoxes)
        if (named || tile->m_bUserPreset
            || !fileName(tile->m_pPostProcessing->GetSettingsPath()).startsWith(kSensorPresetPrefix))
            counted << tile;
    const int position = settings.value(kSelectedKey, 0).toInt();
    return position >= 0 && position < counted.size() ? counted[position] : nullptr;
}

void HDRPresetsDockWidget::LoadProject(QSettings &settings, const QString &folder)
{
    const HDRPresetGroupBox *selected = storedSelection(settings);
    for (HDRPresetGroupBox *tile : m_PresetGroupBoxes) {
        tile->m_bActive = tile == selected;
        tile->SetLabelHighlight(false);
    }
    m_iScrollVerPos = settings.value(kScrollVerKey, 0).toInt();
    m_iScrollHorPos = settings.value(kScrollHorKey, 0).toInt();

    const QStringList copies = presetCopies(
        folder, {QStringLiteral("tavinpp_v3_*.ini"), QStringLiteral("tavinpp_vu_*.ini"), QStringLiteral("*_va_*.ini")});
    for (const QString &name : copies) {
        const QString path = folder + QLatin1Char('/') + name;
        const bool user = name.contains(QLatin1String("_vu_"));
        const bool byStamp = user || name.contains(QLatin1String("_va_"));
        unsigned int stamp = 0;
        if (byStamp)
            stamp = QSettings(path, QSettings::IniFormat).value(QStringLiteral("TimeStamp")).toUInt();
        HDRPresetGroupBox *target = nullptr;
        for (HDRPresetGroupBox *tile : m_PresetGroupBoxes) {
            const CPostProcessing *preset = tile->m_pPostProcessing;
            const bool match = byStamp ? (!user || tile->m_bUserPreset) && preset->GetTimeStamp() == stamp
                                       : !tile->m_bUserPreset && fileName(preset->GetSettingsPath()) == name;
            if (match) {
                target = tile;
                break;
            }
        }
        if (!target)
            continue;
        CPostProcessing *preset = target->m_pPostProcessing;
        const QString own = preset->GetSettingsPath();
        preset->SetSettingsPath(path);
        const bool read = preset->FromSettings();
        const bool refused = !read && preset->WasLastPresetRefused();
        preset->SetSettingsPath(own);
        if (refused) {
            // A damaged copy leaves the tile's own preset as it was.
            std::printf("%s - stored preset copy ignored: %s\n", qPrintable(path),
                        qPrintable(preset->GetLastPresetError()));
            std::fflush(stdout);
            continue;
        }
        target->m_pResetButton->setEnabled(true);
        if (target->m_pSaveButton)
            target->m_pSaveButton->setEnabled(true);
    }

    for (int i = 0; i < m_FilterButtons.size(); ++i)
        m_FilterButtons[i]->setChecked(settings.value(filterKey(i), false).toBool());
    EnableFilterButtons();

    _QPushButton *favourites = m_FilterButtons[m_iFavouritesButton];
    if (!favourites->isEnabled() && favourites->isChecked()) {
        favourites->setChecked(false);
        m_FilterButtons[0]->setChecked(true);
        m_FilterButtons[1]->setChecked(false);
    } else if (favourites->isChecked()) {
        for (const HDRPresetGroupBox *tile : m_PresetGroupBoxes) {
            if (tile->m_bActive
                && !HDRPresetGroupBox::IsInFavouritesList(tile->m_pPostProcessing->GetSettingsPath())) {
                favourites->setChecked(false);
                m_FilterButtons[0]->setChecked(true);
                m_FilterButtons[1]->setChecked(false);
            }
        }
    }
    if (!m_FilterButtons[1]->isEnabled() && m_FilterButtons[1]->isChecked()) {
        m_FilterButtons[0]->setChecked(true);
        m_FilterButtons[1]->setChecked(false);
    }
    filterButtonClicked();
}

void HDRPresetsDockWidget::GetInfoText(QString &text)
{
    m_strInfoText = tr("HDRPresetsDockWidget tavin") + tr("HDRPresetsDockWidget PresetImportExport")
                    + QStringLiteral("</br>");
    text = m_strInfoText;
}
