#include "ui/raw/rawmodule.h"

#include "core/threadhandoff.h"
#include "document/exposureseries.h"
#include "ui/raw/rawmoduleimage.h"
#include "ui/raw/rawmodulepanel.h"
#include "ui/raw/rawmodulepreview.h"
#include "ui/raw/rawmoduleprofile.h"
#include "ui/raw/rawmoduletop.h"
#include "ui/raw/rawmodulevalues.h"
#include "ui/shell/shortcuthelper.h"
#include "ui/widgets/dialogbase.h"
#include "ui/widgets/guihelpers.h"
#include "ui/widgets/widgethost.h"
#include "ui/widgets/widgetlog.h"

#include <QApplication>
#include <QFileOpenEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>

#include <utility>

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
    // The sliders' grooves carry gradients; a styled groove needs a styled
    // handle, or the handle has no size. The colour scheme may restyle it.
    setStyleSheet(QStringLiteral("QSlider::handle:horizontal { width: 9px; margin: -4px 0px; border-radius: 2px; "
                                 "border: 1px solid #5a5a5a; background: #d0d0d0; } "
                                 "QSlider::groove:horizontal { height: 5px; }"));

    auto *outer = new QVBoxLayout(this);
    auto *columns = new QHBoxLayout;
    outer->addLayout(columns);
    auto *centre = new QVBoxLayout;
    auto *right = new QVBoxLayout;

    pExposureSeries = new CRawModuleExposureSeries(this);
    pProfileControls = new CRawModuleProfileControls(this);
    pImage = new CRawModuleImage(this);
    pValueContainer = new CRawModuleValueContainer(this);
    pOptions = new CRawModuleOptions(this);
    pTopControls = new CRawModuleTopControls(this);
    pSelector = new CRawModuleSelector(this);
    pControls = new CRawModuleControls(this);

    columns->addWidget(pExposureSeries);
    columns->addLayout(centre, 1);
    columns->addLayout(right);
    centre->addWidget(pProfileControls);
    centre->addWidget(pImage, 1);
    right->addWidget(pOptions);
    right->addWidget(pTopControls);
    right->addWidget(pSelector);
    right->addWidget(pControls, 1);

    connect(pExposureSeries, &CRawModuleExposureSeries::SigUpdate, this, &CRawModule::OnUpdate);
    connect(pProfileControls, &CRawModuleProfileControls::SigProfileDataSet, this, &CRawModule::OnProfileDataSet);
    connect(pImage, &CRawModuleLabel::SigUpdate, this, &CRawModule::OnUpdate);
    connect(pOptions, &CRawModuleOptions::SigResetZoom, pImage, &CRawModuleImage::OnResetZoom);
    connect(pOptions, &CRawModuleOptions::SigUpdate, this, &CRawModule::OnUpdate);
    connect(pTopControls, &CRawModuleTopControls::SigUpdate, this, &CRawModule::OnUpdate);
    connect(pControls, &CRawModuleControls::SigUpdate, this, &CRawModule::OnUpdate);
    connect(pControls, &CRawModuleControls::SigPipette, pImage, &CRawModuleImage::OnPipette);
    connect(pImage, &CRawModuleImage::SigSetColor, pControls, &CRawModuleControls::OnSetColor);
    connect(pImage, &CRawModuleImage::SigPipette, pControls, &CRawModuleControls::OnPipette);
    connect(pSelector, &CRawModuleSelector::SigGroupSelected, pControls, &CRawModuleControls::OnGroupSelected);

    auto *pages = new QHBoxLayout;
    GUI::AdjustLayout(pages);
    auto makePageButton = [this](const QString &text, const char *toolTip, int width) {
        auto *button = new QPushButton(text, this);
        button->setFixedSize(width, 34);
        button->setToolTip(RawModuleToolTip(tr(toolTip)));
        return button;
    };
    pResetButton = makePageButton(tr("Unbearbeitet"), QT_TRANSLATE_NOOP("CRawModule", "tooltip Raw Adjust Window Reset To Defaults"), 212);
    pApplyButton = makePageButton(tr("Anwenden"), QT_TRANSLATE_NOOP("CRawModule", "tooltip Raw Adjust Window Anwenden"), 212);
    pCloseButton = makePageButton(tr("Schließen"), QT_TRANSLATE_NOOP("CRawModule", "tooltip Raw Adjust Window Schließen"), 106);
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
    // A computation still running finishes before the widgets it reports to go.
    if (CRawModuleCalcThread *thread = CRawModuleLabel::g_pCalcThread) {
        ThreadHandOff::join(thread);
        CRawModuleLabel::g_pCalcThread = nullptr;
        delete thread;
    }
    if (bControlsDisabled)
        EnableControls();
    delete pImage;
    pImage = nullptr;
    delete pExposureSeries;
    pExposureSeries = nullptr;
    if (g_pRawModule == this)
        g_pRawModule = nullptr;
}

void CRawModule::CreateShortcuts(CShortcutHelper *pShortcuts)
{
    if (!pShortcuts)
        return;
    pShortcuts->SetCategory(QStringLiteral("RawModule"));
    pImage->CreateShortcuts(pShortcuts);
}

void CRawModule::RecordShortcuts(CShortcutHelper *pShortcuts)
{
    if (!pShortcuts)
        return;
    pShortcuts->SetCategory(QStringLiteral("RawModule"));
    CRawModuleImage::RecordShortcuts(pShortcuts);
}

bool CRawModule::IsGridDrawn() const { return pImage && pImage->bGridDrawn; }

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
    pImage->Init();
    pExposureSeries->Init();
    pTopControls->Init();
    pProfileControls->Init();

    if (GUI::CDialog::Show() == eACCEPTED) {
        const MP_RAWADJUST_DATA values = data; // the record alone, by value
        GetWidgetHost()->UpdateRAWAdjust(values);
    }
    pImage->Exit();
    pExposureSeries->Exit();
}

void CRawModule::Update(quint32 uiUpdateFlags)
{
    UpdateControls();
    pOptions->Update();
    pControls->Update((uiUpdateFlags & 4) != 0);
    pImage->Update((uiUpdateFlags & 1) != 0, unsigned(pExposureSeries->GetSelectedExposureSourceIdx()), data);
    pExposureSeries->Update((uiUpdateFlags & 2) != 0, data);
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

bool CRawModule::DisableControls(QObject *receiver)
{
    if (bControlsDisabled)
        return false;
    pAbortReceiver = receiver;
    qApp->installEventFilter(this);
    QApplication::setOverrideCursor(Qt::ForbiddenCursor);
    if (receiver)
        connect(this, SIGNAL(SigAbort()), receiver, SLOT(OnAbort()));
    bControlsDisabled = true;
    return true;
}

void CRawModule::EnableControls()
{
    if (pAbortReceiver) {
        disconnect(this, &CRawModule::SigAbort, nullptr, nullptr);
        pAbortReceiver = nullptr;
    }
    qApp->removeEventFilter(this);
    if (bControlsDisabled)
        QApplication::restoreOverrideCursor();
    bControlsDisabled = false;
    // Document requests that came in meanwhile, in their order.
    const QList<SHeldEvent> held = std::exchange(m_vHeldFileOpens, {});
    for (const SHeldEvent &e : held)
        if (e.receiver)
            QCoreApplication::postEvent(e.receiver, new QFileOpenEvent(e.file));
}

bool CRawModule::eventFilter(QObject *pObject, QEvent *pEvent)
{
    if (!bControlsDisabled)
        return QDialog::eventFilter(pObject, pEvent);
    switch (pEvent->type()) {
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::FocusIn:
    case QEvent::Wheel:
    case QEvent::ToolTip:
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    case QEvent::FileOpen:
        // What would replace the document under the worker waits until it is done.
        m_vHeldFileOpens.append({pObject, static_cast<QFileOpenEvent *>(pEvent)->file()});
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
        // The window system hands mouse events to a window first, which passes
        // them on to the widget under the pointer: decide there.
        if (pObject->isWindowType())
            return false;
        if (!pAbortReceiver)
            return true;
        if (pObject == pAbortReceiver)
            return false;
        if (pEvent->type() == QEvent::MouseButtonPress)
            emit SigAbort();
        return true;
    default:
        return QDialog::eventFilter(pObject, pEvent);
    }
}
