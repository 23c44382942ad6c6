#include "ui/batch/batchexposurewidget.h"

#include "core/options.h"
#include "document/exposure.h"
#include "stack/postprocessing.h"
#include "ui/batch/batchhost.h"
#include "ui/batch/batchnaming.h"
#include "ui/batch/batchwindow.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QMenu>
#include <QPainter>
#include <QVBoxLayout>

namespace {

QString boxTip(const QString &text)
{
    return QStringLiteral("<H3><p>") + text + QStringLiteral("</p></H3><p></p>");
}

const char kPreviewStyle[] =
    "QLabel { border: 1px solid #STYLE_BORDERCOLOR; border-radius: STYLE_BORDERRADIUS; background: "
    "#STYLE_BACKGROUND; } QLabel:hover { border-color: #STYLE_MAINCOLOR+1; background: #STYLE_MAINCOLOR-2; }";
const char kThumbStyle[] =
    "QLabel { border: 2px solid #STYLE_BORDERCOLOR; border-radius: STYLE_BORDERRADIUS; background: rgb(%i, %i, "
    "%i); } QLabel:hover { border-color: #STYLE_MAINCOLOR+1;  background: #STYLE_MAINCOLOR-2; } QLabel:disabled { "
    "border-color: #STYLE_BORDERCOLOR+3; }";

} // namespace

// --- labels ----------------------------------------------------------------------------------------------------

HDRExposureLabelBase::HDRExposureLabelBase(QWidget *parent) : HDRExposureLabel(parent)
{
    // Back to the plain label: the batch widget gives each its size and style.
    setFrameShape(QFrame::NoFrame);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    m_bCheckable = false;
}

QRect _HDRExposureLabel::PictureRect(const QSize &picture, const QSize &label)
{
    const QSize fitted = picture.scaled(label.width() - 2, label.height() - 2, Qt::KeepAspectRatio);
    return QRect((label.width() - fitted.width()) / 2, (label.height() - fitted.height()) / 2, fitted.width(),
                 fitted.height());
}

void _HDRExposureLabel::paintEvent(QPaintEvent *)
{
    const QPixmap picture = pixmap();
    if (picture.isNull())
        return;
    const QRect r = PictureRect(picture.size(), size());
    QPainter painter(this);
    painter.drawPixmap(r.topLeft(), picture.scaled(r.size(), Qt::KeepAspectRatio, Qt::FastTransformation));
}

void HDRPreviewLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    emit SigDoubleClicked();
    _HDRExposureLabel::mouseDoubleClickEvent(event);
}

// --- the widget --------------------------------------------------------------------------------------------------

HDRBatchExposureWidget::HDRBatchExposureWidget(int iMode) : m_iMode(iMode)
{
    setCheckable(iMode == 0);
    setChecked(true);
    setToolTip(boxTip(iMode == 0 ? tr("gefundene Belichtungsreihe tavin")
                                  : tr("gefundene Belichtungsreihe tavin Browser")));
    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(4, 2, 4, 4);
    auto *column = new QVBoxLayout;
    column->setSpacing(0);
    outer->addLayout(column);
    auto *row = new QHBoxLayout;
    row->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    row->setSpacing(-2);
    column->addLayout(row);
    for (int i = 0; i < kThumbnails; ++i) {
        auto *label = new _HDRExposureLabel(this);
        label->setScaledContents(true);
        row->addWidget(label);
        label->setFixedSize(44, 34);
        label->setLineWidth(0);
        label->SetCheckable(false);
        connect(label, &HDRExposureLabelBase::entered, this, &HDRBatchExposureWidget::labelEntered);
        connect(label, &HDRExposureLabelBase::left, this, &HDRBatchExposureWidget::labelLeft);
        m_aExposureLabels.append(label);
    }
    outer->addSpacing(81);
    m_pPreviewLabel = new HDRPreviewLabel(this);
    m_pPreviewLabel->setScaledContents(true);
    m_pPreviewLabel->setFixedSize(84, 68);
    m_pPreviewLabel->SetCheckable(false);
    m_pPreviewLabel->setStyleSheet(GetBatchHost()->ReplaceStyleSheetCodes(QLatin1String(kPreviewStyle)));
    outer->addWidget(m_pPreviewLabel);
    connect(m_pPreviewLabel, &HDRExposureLabelBase::entered, this, &HDRBatchExposureWidget::labelEntered);
    connect(m_pPreviewLabel, &HDRExposureLabelBase::left, this, &HDRBatchExposureWidget::labelLeft);
    connect(m_pPreviewLabel, &HDRPreviewLabel::SigDoubleClicked, this, &HDRBatchExposureWidget::OnPreviewDoubleClicked);

    const auto action = [this](const char *icon, const QString &text) {
        auto *a = new QAction(QIcon::fromTheme(QLatin1String(icon)), text, this);
        connect(a, &QAction::triggered, this, &HDRBatchExposureWidget::contextMenuClicked);
        return a;
    };
    m_pBatchSeriesLoadAction = action("BatchSeriesLoad", tr("Als Projekt öffnen"));
    m_pBatchSeriesDeactivateAction = action("BatchSeriesDeactivate", tr("Bild deaktivieren"));
    m_pBatchSeriesDeleteAction = action("BatchSeriesDelete", tr("Bild entfernen"));
    m_pBatchSeriesNewAction = action("BatchSeriesNew", tr("Bild in neue Reihe verschieben"));
    m_pBatchImageCutAction = action("BatchImageCut", tr("Bild ausschneiden"));
    m_pBatchImagePasteAction = action("BatchImagePaste", tr("Bild einfügen"));
    m_pBatchImageDeleteAction = action("BatchImageDelete", tr("Bild entfernen"));
}

HDRBatchExposureWidget::~HDRBatchExposureWidget() = default;

bool HDRBatchExposureWidget::AddExposureBatch(CExposureBatch *exposure)
{
    CExposureSeries *series = m_Job.Series();
    if (!series || !exposure)
        return false;
    const int before = series->GetNumExposures();
    series->AddExposure(exposure);
    if (series->GetNumExposures() == before)
        return false;
    RefreshExposureSeries(false);
    return true;
}

CExposure *HDRBatchExposureWidget::RemoveExposureBatch(HDRExposureLabelBase *label, bool destroy)
{
    CExposureSeries *series = m_Job.Series();
    if (!series || series->GetNumExposures() == 0)
        return nullptr;
    const int n = series->GetNumExposures();
    int index = -1;
    for (int i = 0; i < n && i < m_aExposureLabels.size(); ++i)
        if (m_aExposureLabels[i] == label)
            index = i;
    if (index < 0)
        return nullptr;
    CExposure *exposure = series->m_vecExposures[index];
    series->Remove(exposure, destroy, true);
    RefreshExposureSeries(false);
    return destroy ? nullptr : exposure;
}

void HDRBatchExposureWidget::RefreshExposureSeries(bool)
{
    for (int i = 0; i < 3; ++i) {
        HDRExposureLabelBase *label = m_aExposureLabels[i];
        label->setStyleSheet(QString());
        label->clear();
        label->setLineWidth(0);
        label->setVisible(i < 2);
    }
    CExposureSeries *series = m_Job.Series();
    const int n = series ? series->GetNumExposures() : 0;
    const QString style = GetBatchHost()->ReplaceStyleSheetCodes(QString::asprintf(kThumbStyle, 46, 46, 46));
    for (int i = 0; i < n && i < m_aExposureLabels.size(); ++i) {
        CExposure *e = series->m_vecExposures[i];
        HDRExposureLabelBase *label = m_aExposureLabels[i];
        label->setPixmap(e->CreatePixmap(e->m_iPreviewWidth, e->m_iPreviewHeight));
        label->setStyleSheet(style);
        label->setLineWidth(2);
        label->show();
    }
    if (n > 0) {
        m_Job.CalculateHDR(TakeCalcSnapshot(HDRBatchWindow::s_bDenoiseAutomatikChecked,
                                            HDRBatchWindow::s_iDenoiseAutomatikComboBoxIndex,
                                            HDRBatchWindow::s_uiCurrentPPPresetIdx));
        const bool preview = COptions::getInstance()->m_bPreviewMode;
        if ((preview ? series->m_pusPreviewBuffer : series->m_pusBuffer) && series->m_iPreviewWidth > 0 &&
            series->m_iPreviewHeight > 0) {
            const QPixmap picture = series->CreatePixmap(series->m_iPreviewWidth, series->m_iPreviewHeight);
            if (!picture.isNull())
                m_pPreviewLabel->setPixmap(picture);
        }
        GenerateFileName();
    }
}

void HDRBatchExposureWidget::RememberFilePaths() { m_Job.RememberFilePaths(); }

void HDRBatchExposureWidget::DeleteExposureSeries() { m_Job.DeleteSeries(); }

HDRExposureLabelBase *HDRBatchExposureWidget::FindExposureLabel(HDRExposureLabelBase *label) const
{
    if (!label)
        return nullptr;
    if (label == m_pPreviewLabel)
        return label;
    const int n = m_Job.Series() ? m_Job.Series()->GetNumExposures() : 0;
    for (int i = 0; i < n && i < m_aExposureLabels.size(); ++i)
        if (m_aExposureLabels[i] == label)
            return label;
    return nullptr;
}

void HDRBatchExposureWidget::GenerateFileName()
{
    CExposureSeries *series = m_Job.Series();
    if (!series || series->GetNumExposures() == 0)
        return;
    m_Job.m_strTitle = BatchNaming::SeriesTitle(series->m_vecExposures.front()->m_strFilePath);
    setTitle(m_Job.m_strTitle);
}

float HDRBatchExposureWidget::CalculateMatch(CExposureBatch *image) const
{
    return m_Job.Series() ? m_Job.Series()->CalcCongruence(image) : 0.0f;
}

void HDRBatchExposureWidget::CalculatePreview(bool recalcSeries, const SBatchCalcSnapshot &snapshot)
{
    CExposureSeries *series = m_Job.Series();
    if (!series || series->GetNumExposures() == 0 || !isVisible())
        return;
    if (recalcSeries)
        m_Job.CalculateHDR(snapshot);
    const bool preview = COptions::getInstance()->m_bPreviewMode;
    QPixmap picture;
    if (m_Job.CalculatePP(snapshot)) {
        CPostProcessing stack;
        picture = stack.CreatePixmap(false, preview);
    } else if (series->m_iPreviewWidth > 0 && series->m_iPreviewHeight > 0) {
        // No preset ran: the shared buffers hold another series' picture.
        picture = series->CreatePixmap(series->m_iPreviewWidth, series->m_iPreviewHeight);
    }
    if (!picture.isNull())
        m_pPreviewLabel->setPixmap(picture);
}

QList<QAction *> HDRBatchExposureWidget::MenuActions() const
{
    QList<QAction *> actions;
    if (m_bReady) {
        actions << m_pBatchSeriesLoadAction;
        if (m_iMode == 0)
            actions << m_pBatchSeriesDeactivateAction << m_pBatchSeriesDeleteAction;
    } else if (m_iMode == 0) {
        actions << m_pBatchSeriesDeactivateAction;
    }
    return actions;
}

void HDRBatchExposureWidget::contextMenuEvent(QContextMenuEvent *event)
{
    HDRBatchWindow::s_pCurrentExposureLabel = nullptr;
    HDRBatchWindow::s_bContextMenuOpen = true;
    if (isCheckable())
        setChecked(true);
    m_pContextExposureLabel = nullptr;
    if (m_bReady) {
        const int n = m_Job.Series() ? m_Job.Series()->GetNumExposures() : 0;
        for (int i = 0; i < n && i < m_aExposureLabels.size(); ++i)
            if (m_aExposureLabels[i]->underMouse()) {
                m_pContextExposureLabel = m_aExposureLabels[i];
                break;
            }
    }
    QMenu menu(this);
    const QList<QAction *> actions = MenuActions();
    for (int i = 0; i < actions.size(); ++i) {
        menu.addAction(actions[i]);
        if (i == 0 && m_bReady)
            menu.addSeparator();
    }
    if (!actions.isEmpty())
        menu.exec(event->globalPos());
    HDRBatchWindow::s_bContextMenuOpen = false;
    QGroupBox::contextMenuEvent(event);
}

void HDRBatchExposureWidget::contextMenuClicked()
{
    QObject *s = sender();
    if (s == m_pBatchSeriesLoadAction)
        emit openSeriesAsProject();
    else if (s == m_pBatchSeriesDeactivateAction)
        setChecked(false);
    else if (s == m_pBatchSeriesDeleteAction)
        emit removeSeries();
    else if (s == m_pBatchSeriesNewAction)
        emit createNewSeries(m_pContextExposureLabel);
    else if (s == m_pBatchImageCutAction)
        emit cutExposure(m_pContextExposureLabel);
    else if (s == m_pBatchImagePasteAction)
        emit pasteExposure();
    else if (s == m_pBatchImageDeleteAction)
        emit removeExposure(m_pContextExposureLabel);
}

void HDRBatchExposureWidget::labelEntered()
{
    if (!m_bReady || HDRBatchWindow::s_bContextMenuOpen || !HDRBatchWindow::s_pPreviewLabel)
        return;
    HDRExposureLabelBase *label = FindExposureLabel(qobject_cast<HDRExposureLabelBase *>(sender()));
    if (!label || label == HDRBatchWindow::s_pCurrentExposureLabel || label->pixmap().isNull())
        return;
    const QPixmap picture = label->pixmap();
    HDRBatchWindow::s_pPreviewLabel->setPixmap(picture);
    HDRBatchWindow::s_pPreviewLabel->setFixedSize(picture.size());
    HDRBatchWindow::s_pCurrentExposureLabel = label;
}

void HDRBatchExposureWidget::labelLeft()
{
    if (!m_bReady || HDRBatchWindow::s_bContextMenuOpen || !HDRBatchWindow::s_pPreviewLabel)
        return;
    HDRExposureLabelBase *label = FindExposureLabel(qobject_cast<HDRExposureLabelBase *>(sender()));
    if (label && label == HDRBatchWindow::s_pCurrentExposureLabel) {
        HDRBatchWindow::s_pPreviewLabel->clear();
        HDRBatchWindow::s_pPreviewLabel->setFixedSize(1, 1);
        HDRBatchWindow::s_pCurrentExposureLabel = nullptr;
    }
}

void HDRBatchExposureWidget::OnPreviewDoubleClicked()
{
    if (m_bReady)
        emit openSeriesAsProject();
}
