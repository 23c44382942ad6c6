// The presets dock: one tile per shipped, add-on and user preset, category
// buttons and a search filter above them. Picking a tile asks the parent
// (the main window) to apply its preset through updatePostProcessing.
#ifndef TAVINOR_UI_PRESETS_HDRPRESETSDOCKWIDGET_H
#define TAVINOR_UI_PRESETS_HDRPRESETSDOCKWIDGET_H

#include "core/iproject.h"
#include "ui/presets/hdrpresetgroupbox.h"
#include "ui/widgets/dockwidget.h"

#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <QVarLengthArray>
#include <QVector>

class CPostProcessing;
class QGridLayout;
class QScrollArea;
namespace GUI {
class CComboBox;
class QLineEditExt;
}

// A category filter button: its category key (empty for "all") and label.
class _QPushButton : public QPushButton
{
    Q_OBJECT

public:
    using QPushButton::QPushButton;
    QString m_strKey;
    QString m_strLabel;
};

class HDRPresetsDockWidget : public HDRDockWidget, public IProject
{
    Q_OBJECT

public:
    HDRPresetsDockWidget(const QString &title, QWidget *parent, Qt::WindowFlags flags = {});
    ~HDRPresetsDockWidget() override;

    void GetInfoText(QString &text) override;
    void SaveProject(QSettings &settings, const QString &folder) const override;
    void LoadProject(QSettings &settings, const QString &folder) override;

    HDRPresetGroupBox *CreateHDRPresetGroupBox(const QString &path, bool editButtons);
    HDRPresetGroupBox *GetPresetGroupBox(unsigned int index) { return m_PresetGroupBoxes[int(index)]; }
    int GetPresetCount() const { return m_PresetGroupBoxes.size(); }
    HDRPresetGroupBox *GetPresetGroupBoxByTitle(const QString &title) const;
    // --- lookup by key (automatic noise reduction) ---
    // The tile whose preset has exactly this category key and untranslated
    // display name; the same in every interface language.
    HDRPresetGroupBox *GetPresetGroupBoxByKey(const QString &categoryKey, const QString &displayName) const;
    HDRPresetGroupBox *GetSelectedPresetGroupBox() const;
    void LabelClicked(HDRPresetGroupBox *pPresetGroupBox);
    void ResetAllPresets();
    void SelectFirstVisiblePreset();
    void ScrollToActivePreset();
    void ScrollToStart();
    void ScrollToEnd();
    void ReLayout();
    void SetDynamicStyleSheets();

    // Category buttons and search filter.
    QWidget *CreateTitleWidget();
    _QPushButton *CreateCategoryButton(QWidget *parent, const QString &label, const QString &key, int height);
    void FillFilterTagComboBoxFromPresets();
    void ClearSearchFilter();
    void EnableFilterButtons();
    void UpdateFilterButtonsTexts();
    void SelectFilterButton(int index);
    bool IsFilterButtonChecked(int index) const;
    QString GetCategoryName(int index) const;
    QString GetActiveCategoryName() const;

    // Thumbnail rendering on the preview timer.
    void CreateAllPreviews(bool bForce = true);
    void StopAllPreviews();
    void ClearAllPreviews();
    void SetAllPresetsCalculated();
    void SetAllStructureData(int mode, float f0, float f1, float f2, float f3, float f4, bool flag, int color0,
                             int color1, int color2, int color3);
    void SetAllFilmTypes(int filmTyp);
    void SetAllGreyScale(float color, float saturation);
    // The main window pauses the timer around its own renders.
    void StopPreviewTimer() { m_PreviewTimer.stop(); }
    void StartPreviewTimer(int ms) { m_PreviewTimer.start(ms); }
    bool IsPreviewTimerActive() const { return m_PreviewTimer.isActive(); }

    // Preset exchange: the code of the import check (0 importable, 1..3
    // faulty, 4 incompatible, 5 already installed, 6 an add-on's preset).
    int CheckSettingsImportable(const QString &path) const;
    // A time stamp for a new user preset: now, or one above the largest user
    // preset's when now is taken already.
    unsigned int NewUserPresetTimeStamp() const;

    // Read by tests and the windows that sit on the dock.
    _QPushButton *FilterButton(int index) const { return m_FilterButtons.value(index); }
    GUI::QLineEditExt *SearchLineEdit() const { return m_pSearchLineEdit; }
    GUI::CComboBox *SearchTagComboBox() const { return m_pSearchTagComboBox; }
    const QStringList &SearchTags() const { return m_SearchTags; }
    QGridLayout *TileGrid() const { return m_pGridLayout; }
    QScrollArea *TileScrollArea() const { return m_pTileScrollArea; }
    int FavouritesButtonIndex() const { return m_iFavouritesButton; }

signals:
    void updatePostProcessing(CPostProcessing *pPostProcessing, HDRPresetGroupBox *pPresetGroupBox);
    void updatePostProcessing(CPostProcessing *pPostProcessing, HDRPresetGroupBox *pPresetGroupBox, bool bPreview);
    void combineClicked();

public slots:
    void resetLabelHighlights();
    void resetCalculatedStates();
    void labelClicked(HDRPresetGroupBox *pPresetGroupBox);
    void copyPresetClicked(HDRPresetGroupBox *pPresetGroupBox, QString DisplayName);
    void favouritePresetClicked(HDRPresetGroupBox *pPresetGroupBox);
    void deletePresetClicked(HDRPresetGroupBox *pPresetGroupBox);
    void movePresetUpClicked(HDRPresetGroupBox *pPresetGroupBox);
    void movePresetDownClicked(HDRPresetGroupBox *pPresetGroupBox);
    // Reserves the next user preset file (created empty, never over another
    // file) and returns its path; empty when none could be created.
    QString createNewPresetFilePath();
    void createNewPresetFromFilePath(QString FilePath);
    void presetBrowserButtonClicked();
    void galleryButtonClicked();
    void combineButtonClicked();
    void setAllVisibleStates();
    void filterButtonClicked();
    void importButtonClicked();
    void exportButtonClicked();
    void shopButtonClicked();
    void updateSearchFilterList();
    void filterTagComboBoxIndexChanged(int index);

protected:
    // One thumbnail render (the tile renders itself on the open document).
    virtual void RenderPreview(HDRPresetGroupBox *tile);
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private slots:
    void createOnePreview();

private:
    // The last highlighted tile's index, -1 when none.
    int highlightedIndex() const;
    // The tile a project's keys name as highlighted; null when none.
    const HDRPresetGroupBox *storedSelection(const QSettings &settings) const;
    // The folder both exchange dialogs start in.
    QString exchangeStartFolder() const;
    // Swaps the tile with its neighbour (step -1 or +1) and their files.
    void moveTile(HDRPresetGroupBox *tile, int step);
    void addPresetsFromFolder(const QString &folder, const QString &pattern, bool editButtons, const char *what);
    bool isCounted(const HDRPresetGroupBox *tile, int button) const;

    QWidget *m_pTitleWidget = nullptr;
    QVarLengthArray<_QPushButton *, 256> m_FilterButtons;
    QStringList m_FilterButtonTexts;
    GUI::CComboBox *m_pSearchTagComboBox = nullptr;
    GUI::QLineEditExt *m_pSearchLineEdit = nullptr;
    QStringList m_SearchTags;
    QScrollArea *m_pTileScrollArea = nullptr;
    QGridLayout *m_pGridLayout = nullptr;
    QVector<HDRPresetGroupBox *> m_PresetGroupBoxes;
    int m_iScrollVerPos = -1;
    int m_iScrollHorPos = -1;
    QString m_strInfoText;
    bool m_bAutoSelect = true;
    QTimer m_PreviewTimer;
    int m_iPreviewsRunning = 0;
    int m_iFavouritesButton = -1;
    bool m_bFirstVisibleStates = true;
};

extern HDRPresetsDockWidget *g_pHDRPresetsDockWidget;

#endif
