// One series of the batch list: a framed box with a thumbnail per image, a
// preview of the series' result and a context menu. The widget owns its
// series job (the document and its file list); the window owns the widget.
#ifndef TAVINOR_UI_BATCH_BATCHEXPOSUREWIDGET_H
#define TAVINOR_UI_BATCH_BATCHEXPOSUREWIDGET_H

#include "ui/batch/batchseriesjob.h"
#include "ui/widgets/exposurelabel.h"

#include <QGroupBox>
#include <QLabel>
#include <QVarLengthArray>

class CExposure;
class CExposureBatch;
class QAction;

// A picture label of a series (thumbnails and preview): the exposure label
// with the toolkit's plain label look, whose frame and size the batch
// widget sets itself. Not checkable, a click only reports itself.
class HDRExposureLabelBase : public HDRExposureLabel
{
    Q_OBJECT
public:
    explicit HDRExposureLabelBase(QWidget *parent = nullptr);
    void SetCheckable(bool checkable) { m_bCheckable = checkable; }
    bool IsCheckable() const { return m_bCheckable; }
};

class _HDRExposureLabel : public HDRExposureLabelBase
{
    Q_OBJECT
public:
    using HDRExposureLabelBase::HDRExposureLabelBase;
    // Where a picture of that size is drawn in a label of that size.
    static QRect PictureRect(const QSize &picture, const QSize &label);

protected:
    void paintEvent(QPaintEvent *event) override;
};

class HDRPreviewLabel : public _HDRExposureLabel
{
    Q_OBJECT
public:
    using _HDRExposureLabel::_HDRExposureLabel;
signals:
    void SigDoubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
};

class HDRBatchExposureWidget : public QGroupBox
{
    Q_OBJECT
public:
    static constexpr int kThumbnails = 15;

    explicit HDRBatchExposureWidget(int iMode);
    ~HDRBatchExposureWidget() override;

    bool AddExposureBatch(CExposureBatch *exposure);
    CExposure *RemoveExposureBatch(HDRExposureLabelBase *label, bool destroy);
    void RefreshExposureSeries(bool force);
    void RememberFilePaths();
    void DeleteExposureSeries();
    HDRExposureLabelBase *FindExposureLabel(HDRExposureLabelBase *label) const;
    void GenerateFileName();
    float CalculateMatch(CExposureBatch *image) const;
    void CalculatePreview(bool recalcSeries, const SBatchCalcSnapshot &snapshot);

    CExposureSeries *Series() const { return m_Job.Series(); }
    CBatchSeriesJob &Job() { return m_Job; }
    const VecSExp &Files() const { return m_Job.m_vecFiles; }
    HDRPreviewLabel *PreviewLabel() const { return m_pPreviewLabel; }
    HDRExposureLabelBase *Thumbnail(int i) const { return m_aExposureLabels[i]; }
    // The actions the context menu shows now (ready state and mode decide).
    QList<QAction *> MenuActions() const;

    bool m_bReady = false;
    int m_iMode = 0;

signals:
    void openSeriesAsProject();
    void removeSeries();
    void createNewSeries(HDRExposureLabelBase *pExposureLabel);
    void cutExposure(HDRExposureLabelBase *);
    void pasteExposure();
    void removeExposure(HDRExposureLabelBase *);

public slots:
    void contextMenuClicked();
    void labelEntered();
    void labelLeft();
    void OnPreviewDoubleClicked();

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    QVarLengthArray<HDRExposureLabelBase *, 256> m_aExposureLabels;
    HDRPreviewLabel *m_pPreviewLabel = nullptr;
    CBatchSeriesJob m_Job;
    HDRExposureLabelBase *m_pContextExposureLabel = nullptr;
    QAction *m_pBatchSeriesLoadAction = nullptr;
    QAction *m_pBatchSeriesDeactivateAction = nullptr;
    QAction *m_pBatchSeriesDeleteAction = nullptr;
    QAction *m_pBatchSeriesNewAction = nullptr;
    QAction *m_pBatchImageCutAction = nullptr;
    QAction *m_pBatchImagePasteAction = nullptr;
    QAction *m_pBatchImageDeleteAction = nullptr;
};

#endif
