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

    // Read by tests and the windows that sit on the dock.
    _QPushButton *FilterButton(int index) const { return m_FilterButtons.value(index); }
    GUI::QLineEditExt *SearchLineEdit() const { return m_pSearchLineEdit; }
    GUI::CComboBox *SearchTagComboBox() const { return m_pSearchTagComboBox; }
    const QStringList &SearchTags() const { return m_SearchTags; }
    QGridLayout *TileGrid() const { return m_pGridLayout; }

signals:
    void updatePostProcessing(CPostProcessing *pPostProcessing, HDRPresetGroupBox *pPresetGroupBox);
    void updatePostProcessing(CPostProcessing *pPostProcessing, HDRPresetGroupBox *pPresetGroupBox, bool bPreview);

public slots:
    void resetLabelHighlights();
    void resetCalculatedStates();
    void labelClicked(HDRPresetGroupBox *pPresetGroupBox);
    void setAllVisibleStates();
    void filterButtonClicked();
    void shopButtonClicked();
    void updateSearchFilterList();
    void filterTagComboBoxIndexChanged(int index);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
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
