#include "ui/raw/rawmodule.h"

#include "document/exposureseries.h"
#include "ui/raw/rawmodulepanel.h"
#include "ui/raw/rawmoduleprofile.h"
#include "ui/raw/rawmodulevalues.h"
#include "ui/widgets/dialogbase.h"
#include "ui/widgets/guihelpers.h"
#include "ui/widgets/widgethost.h"
#include "ui/widgets/widgetlog.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>

CRawModule *g_pRawModule = nullptr;

CRawModule::CRawModule(QWidget *parent) : GUI::CDialog(parent)
{
    g_pRawModule = this;
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QRect geometry = screen ? screen->geometry() : QRect(0, 0, 1280, 800);
    iWidth = int(float(geometry.width()) * fWINDOW_SCALE);
    iHeight = int(float(geometry.height()) * fWINDOW_SCALE);
    bControlsDisabled = false;
    pAbortReceiver = nullptr;
    setWindowTitle(tr("Raw Adjust Window"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFixedSize(iWidth, iHeight);
    setWindowOpacity(1.0);

    auto *outer = new QVBoxLayout(this);
    auto *columns = new QHBoxLayout;
    outer->addLayout(columns);
    auto *centre = new QVBoxLayout;
    auto *right = new QVBoxLayout;
    columns->addLayout(centre, 1);
    columns->addLayout(right);

    pProfileControls = new CRawModuleProfileControls(this);
    centre->addWidget(pProfileControls);
    centre->addStretch(1);
    pValueContainer = new CRawModuleValueContainer(this);
    pSelector = new CRawModuleSelector(this);
    pControls = new CRawModuleControls(this);
    right->addWidget(pSelector);
    right->addWidget(pControls);

    connect(pProfileControls, &CRawModuleProfileControls::SigProfileDataSet, this, &CRawModule::OnProfileDataSet);
    connect(pControls, &CRawModuleControls::SigUpdate, this, &CRawModule::OnUpdate);
    connect(pSelector, &CRawModuleSelector::SigGroupSelected, pControls, &CRawModuleControls::OnGroupSelected);

    auto *pages = new QHBoxLayout;
    GUI::AdjustLayout(pages);
    auto makePageButton = [this](const QString &text, const char *toolTip, int width) {
        auto *button = new QPushButton(text, this);
        button->setFixedSize(width, 34);
        button->setToolTip(RawModuleToolTip(tr(toolTip)));
        return button;
    };
    pResetButton = makePageButton(tr("Unbearbeitet"), "tooltip Raw Adjust Window Reset To Defaults", 212);
    pApplyButton = makePageButton(tr("Anwenden"), "tooltip Raw Adjust Window Anwenden", 212);
    pCloseButton = makePageButton(tr("Schließen"), "tooltip Raw Adjust Window Schließen", 106);
    pages->addWidget(pResetButton, 0, Qt::AlignLeft);
    pages->addWidget(pApplyButton, 1, Qt::AlignRight);
    pages->addWidget(pCloseButton, 0, Qt::AlignRight);
    outer->addLayout(pages);
    connect(pResetButton, &QPushButton::clicked, this, &CRawModule::OnResetToDefaults);
    connect(pApplyButton, &QPushButton::clicked, this, &CRawModule::OnFinish);
    connect(pCloseButton, &QPushButton::clicked, this, &CRawModule::OnClose);
}

CRawModule::~CRawModule()
{
    if (g_pRawModule == this)
        g_pRawModule = nullptr;
}

void CRawModule::CreateShortcuts(CShortcutHelper *pShortcuts) {}

bool CRawModule::IsGridDrawn() const { return false; }

void CRawModule::Show()
{
    const CExposureSeries *series = g_pExposureSeries;
    if (!series || series->m_vecExposures.empty())
        return;
    pValueContainer->SetValuesActive();
    auto line = [](const char *what, int count, int of) {
        GUI::LogLine(QStringLiteral("CRawModule::Show() -> %1: %2/%3").arg(QLatin1String(what)).arg(count).arg(of));
    };
    line("Available float-values", CRawModuleValueContainer::sDBG_GetNumberOfAvailableFloatValues(), 75);
    line("Available bool-values", CRawModuleValueContainer::sDBG_GetNumberOfAvailableBoolValues(), 2);
    line("Available groups", CRawModuleValueContainer::sDBG_GetNumberOfAvailableGroups(), 10);
    line("Active float-values", pValueContainer->DBG_GetNumberOfActiveFloatValues(),
         CRawModuleValueContainer::sDBG_GetNumberOfAvailableFloatValues());
    line("Active bool-values", pValueContainer->DBG_GetNumberOfActiveBoolValues(),
         CRawModuleValueContainer::sDBG_GetNumberOfAvailableBoolValues());
    line("Active groups", pValueContainer->DBG_GetNumberOfActiveGroups(),
         CRawModuleValueContainer::sDBG_GetNumberOfAvailableGroups());

    pControls->Init();
    pSelector->Init();
    pProfileControls->Init();

    if (GUI::CDialog::Show() == eACCEPTED) {
        const MP_RAWADJUST_DATA values = data; // the record alone, by value
        GetWidgetHost()->UpdateRAWAdjust(values);
    }
}

void CRawModule::Update(quint32 uiUpdateFlags)
{
    UpdateControls();
    pControls->Update((uiUpdateFlags & 4) != 0);
    pSelector->Update();
}

void CRawModule::OnUpdate(quint32 uiUpdateFlags) { Update(uiUpdateFlags); }

void CRawModule::UpdateControls()
{
    pProfileControls->UpdateControls();
    const bool away = !data.AreSettingsEqual(pControls->m_DefaultData);
    pResetButton->setEnabled(away);
    pApplyButton->setEnabled(away);
}

void CRawModule::OnProfileDataSet(bool bOpenModifiedGroups, bool bUpdateImages)
{
    data = *pProfileControls->GetCurrentProfileData();
    pControls->SetResetValues();
    pControls->SetOpenModifiedGroups(bOpenModifiedGroups);
    Update(bUpdateImages ? 7 : 4);
}

void CRawModule::OnResetToDefaults()
{
    if (!GUI::SecurityQuery(this, tr("Einstellungen zurücksetzen"),
                            tr("Sollen alle Einstellungen auf Standardwerte zurückgesetzt werden?"), tr("Ja"),
                            tr("Nein"), true, true))
        return;
    data.CopySettings(pControls->m_DefaultData);
    pControls->SetResetValues();
    pControls->SetOpenModifiedGroups(true);
    Update(7);
}

void CRawModule::OnClose() { reject(); }

void CRawModule::OnFinish() { accept(); }

void CRawModule::accept()
{
    pProfileControls->SaveProfileQuestion();
    QDialog::accept();
}

void CRawModule::reject()
{
    if (bControlsDisabled)
        return;
    pProfileControls->SaveProfileQuestion();
    QDialog::reject();
}

void CRawModule::showEvent(QShowEvent *event)
{
    pProfileControls->OnSetAutoProfile();
    setFocus(Qt::OtherFocusReason);
    QDialog::showEvent(event);
}

bool CRawModule::DisableControls(QObject *receiver) { return false; }

void CRawModule::EnableControls() {}

bool CRawModule::eventFilter(QObject *pObject, QEvent *pEvent) { return QDialog::eventFilter(pObject, pEvent); }
