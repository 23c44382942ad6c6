// The main window's side of the post-processing dock: its key group in the
// project files the window writes, the window link the dock reaches the
// window through, and the dock's share of a new project.
#include "mainwindowfixture.h"

#include "document/exposureseries.h"
#include "ui/panels/dockwindowlink.h"
#include "ui/panels/postprocessingdock.h"
#include "ui/panels/radarlabel.h"

#include <QSettings>

namespace {

class DockWindowSideTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        build();
        dock = m_window->m_pPostProcessingDock;
        ASSERT_NE(dock, nullptr);
    }
    HDRPostProcessingDockWidget *dock = nullptr;
};

TEST_F(DockWindowSideTest, ProjectFilesCarryTheDockGroup)
{
    const QString path = m_home.path() + QStringLiteral("/dock.tavproj");
    dock->m_pDeNoiseDarkButton->setChecked(true);
    ASSERT_TRUE(m_window->WriteProjectFile(path, 8, true, false));
    QSettings project(path, QSettings::IniFormat);
    project.beginGroup(QStringLiteral("PostProcessingDock"));
    EXPECT_EQ(project.allKeys().size(), 141); // the window holds no stencils yet
    EXPECT_TRUE(project.value(QStringLiteral("DeNoiseDarkButton")).toBool());
}

TEST_F(DockWindowSideTest, LinkAnswersForTheWindowAndNewProjectResetsTheMagnifier)
{
    IDockWindowLink *link = GetDockWindowLink();
    m_window->m_pOptionsWindow->m_pAutoUndoStencilCheckBox->setChecked(true);
    EXPECT_TRUE(link->IsAutoUndoStencilChecked());
    m_window->m_pOptionsWindow->m_pAutoUndoStencilCheckBox->setChecked(false);
    EXPECT_FALSE(link->IsAutoUndoStencilChecked());

    dock->m_iRadarMode = 1;
    dock->m_bRadarLocked = true;
    dock->SetRadarPosition(0.1f, 0.2f);
    dock->m_pSelectivePainterActiveButton->setChecked(false);
    m_window->m_pExposureSeries = new CExposureSeries; // a document to leave
    EXPECT_TRUE(m_window->newProject());
    EXPECT_EQ(dock->m_iRadarMode, 0);
    EXPECT_FALSE(dock->m_bRadarLocked);
    EXPECT_EQ(dock->m_fRadarActualX, 0.5f);
    EXPECT_EQ(dock->m_pRadarLabel->pixmap().size(), QSize(262, 196)); // the empty picture
    EXPECT_TRUE(dock->m_pSelectivePainterActiveButton->isChecked());

    m_window.reset();
    EXPECT_EQ(GetDockWindowLink()->IsAutoUndoStencilChecked(), false); // the window's link is gone
}

TEST_F(DockWindowSideTest, StencilKeysOfAProjectReachTheStencilWindow)
{
    IDockWindowLink *link = GetDockWindowLink();
    SStencilData d;
    d.fRadiusRel = 0.05f;
    d.DstPosRel = QPointF(0.25, 0.5);
    d.SrcPosRel = QPointF(0.75, 0.5);
    link->SetStencilData(0, d);
    link->SetStencilData(500, d); // outside the slots: ignored
    EXPECT_EQ(link->GetNumStencils(), 1);
    EXPECT_FLOAT_EQ(link->GetStencilData(0).fRadiusRel, 0.05f);
    EXPECT_EQ(link->GetStencilData(0).DstPosRel, QPointF(0.25, 0.5));

    const QString path = m_home.path() + QStringLiteral("/stencils.tavproj");
    ASSERT_TRUE(m_window->WriteProjectFile(path, 8, true, false));
    QSettings project(path, QSettings::IniFormat);
    project.beginGroup(QStringLiteral("PostProcessingDock"));
    EXPECT_EQ(project.allKeys().size(), 141 + 7);

    link->ClearStencils();
    EXPECT_EQ(link->GetNumStencils(), 0);
    EXPECT_FALSE(link->ShowStencilPainter(nullptr, 0, 0));
}

} // namespace
