#include "ui/windows/shortcutwindow.h"

#include "ui/shell/shortcuthelper.h"
#include "ui/widgets/htmlpage.h"

#include <QKeySequence>
#include <QPushButton>
#include <QTextBrowser>

namespace {

struct SCategory {
    const char *name;
    const char *heading; // translation key
};

const SCategory kCategories[] = {
    {"Menu", QT_TRANSLATE_NOOP("HDRShortcutWindow", "Category [Menu]")},
    {"Other", QT_TRANSLATE_NOOP("HDRShortcutWindow", "Category [Other]")},
    {"RawModule", QT_TRANSLATE_NOOP("HDRShortcutWindow", "Category [RawModule]")},
    {"HistoryViewer", QT_TRANSLATE_NOOP("HDRShortcutWindow", "Category [HistoryViewer]")},
    {"SelectivePainter", QT_TRANSLATE_NOOP("HDRShortcutWindow", "Category [SelectivePainter]")},
    {"StencilPainter", QT_TRANSLATE_NOOP("HDRShortcutWindow", "Category [StencilPainter]")},
    {"GeometryPainter", QT_TRANSLATE_NOOP("HDRShortcutWindow", "Category [GeometryPainter]")},
    {"CropWindow", QT_TRANSLATE_NOOP("HDRShortcutWindow", "Category [CropWindow]")},
};

// The rows of the page in page order: registry category and name, and the
// label's translation key.
struct SRow {
    const char *category;
    const char *name;
    const char *label;
};

const SRow kRows[] = {
    // Menu
    {"Menu", "helpAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]helpAct")},
    {"Menu", "htmlhelpAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]htmlhelpAct")},
    {"Menu", "newProjectAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]newprojectact")},
    {"Menu", "openProjectAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]openProjectAct")},
    {"Menu", "saveProjectAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]saveProjectAct")},
    {"Menu", "saveProjectAsAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]saveProjectAsAct")},
    {"Menu", "loadImageAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]loadImageAct")},
    {"Menu", "loadExposureLatitudeAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]loadExposureLatitudeAct")},
    {"Menu", "saveResultImageAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]saveResultImageAct")},
    {"Menu", "sendResultImageToAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]sendResultImageToAct")},
    {"Menu", "exportExposureSeriesAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]exportExposureSeriesAct")},
    {"Menu", "createExposureSeriesAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]createExposureSeriesAct")},
    {"Menu", "setUndoAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]setUndoAct")},
    {"Menu", "getUndoAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]getUndoAct")},
    {"Menu", "timelineWindowAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]timelineWindowAct")},
    {"Menu", "exitAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]exitAct")},
    {"Menu", "rawModuleAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]rawModuleAct")},
    {"Menu", "postProcessingAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]postProcessingAct")},
    {"Menu", "rawDevelopmentAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]rawDevelopmentAct")},
    {"Menu", "restoreDefaultWindowStateAct",
     QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]restoreDefaultWindowStateAct")},
    {"Menu", "propertiesAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]propertiesAct")},
    {"Menu", "batchProcessingAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]batchProcessingAct")},
    {"Menu", "homepageAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]homepageAct")},
    {"Menu", "aboutAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]aboutAct")},
    {"Menu", "showExifAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]showExifAct")},
    {"Menu", "showHistogramMenuAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]showHistogramMenuAct")},
    {"Menu", "showFullscreenAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]showFullscreenAct")},
    {"Menu", "frameColorAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]frameColorAct")},
    // Other
    {"Other", "zoomIn", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Other]zoomIn")},
    {"Other", "zoomOut", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Other]zoomOut")},
    {"Other", "zoomActualSize", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Other]zoomActualSize")},
    {"Other", "magnifierLock", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Other]magnifierLock")},
    // RawModule
    {"RawModule", "zoomIn", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[RawModule]zoomIn")},
    {"RawModule", "zoomOut", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[RawModule]zoomOut")},
    // HistoryViewer
    {"HistoryViewer", "previousPage", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HistoryViewer]previousPage")},
    {"HistoryViewer", "nextPage", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HistoryViewer]nextPage")},
    {"HistoryViewer", "toStart", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HistoryViewer]toStart")},
    {"HistoryViewer", "toEnd", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HistoryViewer]toEnd")},
    {"HistoryViewer", "toPrev", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HistoryViewer]toPrev")},
    {"HistoryViewer", "toNext", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HistoryViewer]toNext")},
    // SelectivePainter
    {"SelectivePainter", "zoomIn", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]zoomIn")},
    {"SelectivePainter", "zoomOut", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]zoomOut")},
    {"SelectivePainter", "zoom1To1", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]zoom1To1")},
    {"SelectivePainter", "paintModeAdd", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]paintModeAdd")},
    {"SelectivePainter", "paintModeAddClip",
     QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]paintModeAddClip")},
    {"SelectivePainter", "paintModeSubtract",
     QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]paintModeSubtract")},
    {"SelectivePainter", "paintModeSubtractClip",
     QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]paintModeSubtractClip")},
    {"SelectivePainter", "paintModeSmooth",
     QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]paintModeSmooth")},
    {"SelectivePainter", "paintModePick", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]paintModePick")},
    {"SelectivePainter", "paintModeFill", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]paintModeFill")},
    {"SelectivePainter", "brushModeFill", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]brushModeFill")},
    {"SelectivePainter", "brushModeRaycast",
     QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]brushModeRaycast")},
    {"SelectivePainter", "brushSizeMinusB",
     QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]brushSizeMinusB")},
    {"SelectivePainter", "brushSizePlusB", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]brushSizePlusB")},
    {"SelectivePainter", "brushOpacityMinus",
     QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]brushOpacityMinus")},
    {"SelectivePainter", "brushOpacityPlus",
     QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]brushOpacityPlus")},
    {"SelectivePainter", "brushEdgeDetectMinus",
     QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]brushEdgeDetectMinus")},
    {"SelectivePainter", "brushEdgeDetectPlus",
     QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]brushEdgeDetectPlus")},
    {"SelectivePainter", "brushSoftnessMinus",
     QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]brushSoftnessMinus")},
    {"SelectivePainter", "brushSoftnessPlus",
     QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]brushSoftnessPlus")},
    {"SelectivePainter", "undo", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]undo")},
    {"SelectivePainter", "toggleMaskOpacity",
     QT_TRANSLATE_NOOP("HDRShortcutWindow", "[SelectivePainter]toggleMaskOpacity")},
    // StencilPainter
    {"StencilPainter", "zoomIn", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[StencilPainter]zoomIn")},
    {"StencilPainter", "zoomOut", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[StencilPainter]zoomOut")},
    {"StencilPainter", "moveLeft", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[StencilPainter]moveLeft")},
    {"StencilPainter", "moveRight", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[StencilPainter]moveRight")},
    {"StencilPainter", "moveUp", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[StencilPainter]moveUp")},
    {"StencilPainter", "moveDown", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[StencilPainter]moveDown")},
    {"StencilPainter", "selectPrevious", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[StencilPainter]selectPrevious")},
    {"StencilPainter", "selectNext", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[StencilPainter]selectNext")},
    {"StencilPainter", "enableStencils", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[StencilPainter]enableStencils")},
    {"StencilPainter", "newStencil", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[StencilPainter]newStencil")},
    {"StencilPainter", "deleteSelected", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[StencilPainter]deleteSelected")},
    {"StencilPainter", "sizePlus", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[StencilPainter]sizePlus")},
    {"StencilPainter", "sizeMinus", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[StencilPainter]sizeMinus")},
    // GeometryPainter
    {"GeometryPainter", "moveLeft", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[GeometryPainter]moveLeft")},
    {"GeometryPainter", "moveRight", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[GeometryPainter]moveRight")},
    {"GeometryPainter", "moveUp", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[GeometryPainter]moveUp")},
    {"GeometryPainter", "moveDown", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[GeometryPainter]moveDown")},
    {"GeometryPainter", "selectPrevious", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[GeometryPainter]selectPrevious")},
    {"GeometryPainter", "selectNext", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[GeometryPainter]selectNext")},
    {"GeometryPainter", "deleteSelected", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[GeometryPainter]deleteSelected")},
    {"GeometryPainter", "displayNone", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[GeometryPainter]displayNone")},
    {"GeometryPainter", "displaySelected", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[GeometryPainter]displaySelected")},
    {"GeometryPainter", "displayAll", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[GeometryPainter]displayAll")},
    // CropWindow
    {"CropWindow", "moveLeft", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[CropWindow]moveLeft")},
    {"CropWindow", "moveRight", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[CropWindow]moveRight")},
    {"CropWindow", "moveUp", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[CropWindow]moveUp")},
    {"CropWindow", "moveDown", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[CropWindow]moveDown")},
};

} // namespace

HDRShortcutWindow::HDRShortcutWindow(QWidget *parent) : HDRInfoDialog(parent)
{
    setWindowTitle(tr("Shortcut Window Title"));
    const QSize viewSize = GUI::PageViewSizeOfPrimaryScreen();
    m_iTextWidth = viewSize.width();
    m_iTextHeight = viewSize.height();

    auto *layout = new QVBoxLayout;
    layout->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_pMainLayout->addLayout(layout);

    const GUI::SPageWidgets page =
        GUI::AddPageWidgets(this, layout, viewSize, tr("im Browser öffnen"), tr("Tooltip im Browser öffnen"),
                            tr("Schließen"), tr("Shortcut Window verlassen"));
    m_pTextBrowser = page.pView;
    m_pBrowserButton = page.pBrowserButton;
    m_pConfirmButton = page.pCloseButton;

    connect(m_pBrowserButton, &QPushButton::clicked, this, &HDRShortcutWindow::browserClicked);
    connect(m_pConfirmButton, &QPushButton::clicked, this, &HDRShortcutWindow::confirmClicked);
}

HDRShortcutWindow::~HDRShortcutWindow() = default;

void HDRShortcutWindow::CreateText(CShortcutHelper *helper)
{
    m_strText.clear();
    if (!helper)
        return;
    m_strText += QStringLiteral("<center><p><font size=6><b>") + tr("Shortcut Title") +
                 QStringLiteral("</b></font></p></center>");
    m_strText += GUI::PageVersionLine();
    for (const SCategory &category : kCategories) {
        m_strText += QStringLiteral("<br><center><p><font size=6><u>") + tr(category.heading) +
                     QStringLiteral("</u></font></p></center>");
        for (const SRow &row : kRows)
            if (qstrcmp(row.category, category.name) == 0)
                AddShortcutEntryToText(QLatin1String(row.category), QLatin1String(row.name), tr(row.label), helper);
    }
    m_strText += QStringLiteral("<br>");
    m_pTextBrowser->setHtml(m_strText);
}

void HDRShortcutWindow::AddShortcutEntryToText(QString category, QString name, QString label, CShortcutHelper *helper)
{
    const int count = helper ? helper->GetNumberOfShortcuts(category, name) : 0;
    if (count <= 0)
        return;
    QStringList keys;
    for (int i = 0; i < count; ++i)
        keys << KeySequenceText(helper->GetShortcut(category, name, i));
    m_strText += QStringLiteral("<center><p><font size=5>") + label + QStringLiteral("</font><br><font size=4><b>") +
                 keys.join(QStringLiteral(", ")) + QStringLiteral("</b></font></p></center>");
}

QString HDRShortcutWindow::KeySequenceText(const QKeySequence &sequence)
{
    // In this order, each over the whole text and ignoring case: the
    // placeholders of the page keys contain neither "Up" nor "Down", so
    // "PgUp" and "PgDown" reach their own translations whole.
    const std::pair<QString, QString> steps[] = {
        {QStringLiteral("Ctrl+"), QStringLiteral("Ctrl ")},
        {QStringLiteral("Shift+"), QStringLiteral("Shift ")},
        {QStringLiteral("Alt+"), QStringLiteral("Alt ")},
        {QStringLiteral("Cmd+"), QStringLiteral("Cmd ")},
        {QStringLiteral("PgUp"), QStringLiteral("KEY_PgU")},
        {QStringLiteral("PgDown"), QStringLiteral("KEY_PgD")},
        {QStringLiteral("Up"), QStringLiteral("KEY_Up")},
        {QStringLiteral("Down"), QStringLiteral("KEY_Down")},
        {QStringLiteral("Left"), QStringLiteral("KEY_Left")},
        {QStringLiteral("Right"), QStringLiteral("KEY_Right")},
        {QStringLiteral("KEY_PgU"), tr("KEY_PgU")},
        {QStringLiteral("KEY_PgD"), tr("KEY_PgD")},
        {QStringLiteral("KEY_Up"), tr("KEY_Up")},
        {QStringLiteral("KEY_Down"), tr("KEY_Down")},
        {QStringLiteral("KEY_Left"), tr("KEY_Left")},
        {QStringLiteral("KEY_Right"), tr("KEY_Right")},
        {QStringLiteral("Shift"), tr("KEY_Shift")},
        {QStringLiteral("Alt"), tr("KEY_Alt")},
        {QStringLiteral("Ctrl"), tr("KEY_Ctrl")},
        {QStringLiteral("Del"), tr("KEY_Del")},
        {QStringLiteral("Space"), tr("KEY_Space")},
        {QStringLiteral("Enter"), tr("KEY_Enter")},
        {QStringLiteral("Home"), tr("KEY_Home")},
        {QStringLiteral("End"), tr("KEY_End")},
    };
    QString text = sequence.toString(QKeySequence::PortableText);
    for (const auto &[find, replacement] : steps)
        text.replace(find, replacement, Qt::CaseInsensitive);
    return text;
}

void HDRShortcutWindow::CloseControlled() { reject(); }

void HDRShortcutWindow::browserClicked() { GUI::ExportPageToBrowser(QStringLiteral("shortcuts.html"), m_strText, this); }

void HDRShortcutWindow::confirmClicked() { close(); }

void HDRShortcutWindow::done(int r) { QDialog::done(r); }

void HDRShortcutWindow::showEvent(QShowEvent *event) { QDialog::showEvent(event); }
