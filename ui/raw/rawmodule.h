// The RAW adjustment window: a modal dialog in which the user tunes the RAW
// adjustment values of the open document while a live preview follows every
// change. It owns the panels of the module and its one value block `data`,
// refreshes the panels through one update entry whose bits say what to
// redo, and owns the busy state that keeps all user input of the
// application away while a preview computes or the colour pipette waits.
//
// Built once, when the main window first opens it; Show() runs it for the
// current document and, when the user applies, hands the block's record to
// the main window through the widget host (UpdateRAWAdjust). The dialog stores nothing:
// camera profiles are the only stored form of the values.
#ifndef TAVINOR_UI_RAW_RAWMODULE_H
#define TAVINOR_UI_RAW_RAWMODULE_H

#include "document/rawmoduledata.h"
#include "ui/widgets/dialogbase.h"

#include <QEvent>
#include <QList>
#include <QPointer>

class CRawModuleControls;
class CRawModuleExposureSeries;
class CRawModuleImage;
class CRawModuleOptions;
class CRawModuleProfileControls;
class CRawModuleSelector;
class CRawModuleTopControls;
class CRawModuleValueContainer;
class CShortcutHelper;
class QPushButton;

class CRawModule : public GUI::CDialog
{
    Q_OBJECT

public:
    static constexpr float fWINDOW_SCALE = 0.9f;

    explicit CRawModule(QWidget *parent = nullptr);
    ~CRawModule() override;

    // The large preview's zoom keys, under the shortcut category "RawModule".
    void CreateShortcuts(CShortcutHelper *pShortcuts);
    // The same keys recorded for the shortcut list only, while no dialog exists.
    static void RecordShortcuts(CShortcutHelper *pShortcuts);
    // Runs the dialog for the current document (nothing without one) and
    // applies the values when the user accepts.
    void Show();
    // The one refresh entry: bit 1 recomputes the large preview, bit 2 the
    // thumbnails, bit 4 reloads the controls from `data`.
    void Update(quint32 uiUpdateFlags);
    // The profile row's buttons, then "Unbearbeitet" and "Anwenden": enabled
    // while `data` differs from the module defaults.
    void UpdateControls();
    // Enters the busy state (false when already busy): every input event of
    // the application is filtered; mouse clicks reach only pAbortReceiver,
    // a press elsewhere emits SigAbort().
    bool DisableControls(QObject *pAbortReceiver);
    void EnableControls();
    // Whether the large preview drew the grid in its last paint.
    bool IsGridDrawn() const;

    bool eventFilter(QObject *pObject, QEvent *pEvent) override;

    int iWidth = 0;
    int iHeight = 0;
    bool bControlsDisabled = false;
    CRawModuleExposureSeries *pExposureSeries = nullptr;
    CRawModuleValueContainer *pValueContainer = nullptr;
    CRawModuleOptions *pOptions = nullptr;
    CRawModuleTopControls *pTopControls = nullptr;
    CRawModuleSelector *pSelector = nullptr;
    CRawModuleProfileControls *pProfileControls = nullptr;
    CRawModuleControls *pControls = nullptr;
    CRawModuleImage *pImage = nullptr;
    QPushButton *pResetButton = nullptr;
    QPushButton *pApplyButton = nullptr;
    QPushButton *pCloseButton = nullptr;
    QObject *pAbortReceiver = nullptr;
    SRawModuleData data;

signals:
    void SigAbort();

public slots:
    void accept() override;
    void reject() override;
    void OnUpdate(quint32 uiUpdateFlags);
    void OnResetToDefaults();
    void OnProfileDataSet(bool bOpenModifiedGroups, bool bUpdateImages);
    void OnClose();
    void OnFinish();

protected:
    void showEvent(QShowEvent *event) override;

private:
    // A document request that arrived while busy: delivered after it.
    struct SHeldEvent {
        QPointer<QObject> receiver;
        QString file;
    };
    QList<SHeldEvent> m_vHeldFileOpens;
};

extern CRawModule *g_pRawModule;

#endif
