// The combination window: two presets chosen from the dock are added
// together (B's operators after A's) into a new user preset. The result file
// exists while the window is open and stays only when the user confirms.
#ifndef TAVINOR_UI_PRESETS_HDRPRESETCOMBINEWINDOW_H
#define TAVINOR_UI_PRESETS_HDRPRESETCOMBINEWINDOW_H

#include "ui/widgets/infodialog.h"

class HDRPresetGroupBox;
class HDRPresetsDockWidget;
class QTabWidget;
namespace GUI {
class CComboBox;
}

class HDRPresetCombineWindow : public HDRInfoDialog
{
    Q_OBJECT

public:
    HDRPresetCombineWindow(QWidget *parent, HDRPresetsDockWidget *dock);
    ~HDRPresetCombineWindow() override;

    void CloseControlled();

    GUI::CComboBox *ComboBoxA() const { return m_pComboBoxA; }
    GUI::CComboBox *ComboBoxB() const { return m_pComboBoxB; }
    HDRPresetGroupBox *ResultGroupBox() const { return m_pPresetGroupBoxResult; }
    const QString &ResultPath() const { return m_strResultPath; }

public slots:
    void confirmClicked();
    void cancelClicked();
    void tabChanged(int index);
    void presetSelected(int index);

protected slots:
    void showEvent(QShowEvent *event) override;
    void done(int r) override;

private:
    QString userFile(const char *name) const;

    HDRPresetsDockWidget *m_pPresetsDockWidget = nullptr;
    QPushButton *m_pConfirmButton = nullptr;
    QPushButton *m_pCancelButton = nullptr;
    QTabWidget *m_pTabWidget = nullptr;
    GUI::CComboBox *m_pComboBoxA = nullptr;
    GUI::CComboBox *m_pComboBoxB = nullptr;
    HDRPresetGroupBox *m_pPresetGroupBoxA = nullptr;
    HDRPresetGroupBox *m_pPresetGroupBoxB = nullptr;
    HDRPresetGroupBox *m_pPresetGroupBoxResult = nullptr;
    QString m_strResultPath;
    bool m_bConfirmed = false;
};

#endif
