// The painter windows inside the real main window: both dialogs are built and
// hidden, the window answers for them (stencils and the selective painter in
// the processing run, the mask writer) and lets go of them when it closes.
#include "mainwindowfixture.h"

#include "painter/MP_stencil.h"
#include "stack/processinghost.h"
#include "ui/painter/selectivepainter.h"
#include "ui/painter/sepa_host.h"
#include "ui/painter/stencilpainter.h"

#include <FreeImage.h>

#include <QShortcut>

#include <vector>

namespace {

// Answers the save dialog with a fixed path and records the offer.
class SavingHost : public BoxAnsweringHost
{
public:
    QString GetSaveFileName(QWidget *, const QString &caption, const QString &suggested, const QString &filter,
                            QString *selectedFilter) override
    {
        offers << caption << suggested << filter << (selectedFilter ? *selectedFilter : QString());
        return answer;
    }
    QString answer;
    QStringList offers;
};

class PaintersTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        SetWidgetHost(&m_saving);
    }
    CStencilPainter *Stencils() const
    {
        return m_window->findChild<CStencilPainter *>(QStringLiteral("stencil_painter_window"));
    }
    SavingHost m_saving;
};

TEST_F(PaintersTest, WindowBuildsBothDialogsAndAppliesTheStencilsToARun)
{
    build();
    CStencilPainter *stencils = Stencils();
    ASSERT_NE(stencils, nullptr);
    auto *painter = m_window->findChild<CSelectivePainter *>(QStringLiteral("selective_painter_window"));
    ASSERT_NE(painter, nullptr);
    EXPECT_TRUE(stencils->isHidden());
    EXPECT_TRUE(painter->isHidden());
    EXPECT_NE(m_window->m_pSelectivePainter, nullptr);
    EXPECT_NE(stencils->Shortcut(QStringLiteral("zoomIn")), nullptr); // from the shipped file
    EXPECT_NE(dynamic_cast<IStencilPainterHost *>(GetSePaHost()), nullptr);

    const int w = 64, h = 48;
    std::vector<unsigned short> buffer(std::size_t(w) * h * 3);
    for (std::size_t i = 0; i < buffer.size(); ++i)
        buffer[i] = (unsigned short)((i * 2654435761u) >> 16);
    SStencilData d;
    d.fRadiusRel = 0.1f;
    d.DstPosRel = QPointF(0.3, 0.4);
    d.SrcPosRel = QPointF(0.7, 0.6);
    stencils->SetStencilData(0, d);
    d.DstPosRel = QPointF(0.55, 0.5);
    stencils->SetStencilData(1, d);

    std::vector<unsigned short> expected = buffer;
    SStencilRawData raw = stencils->GetStencilRawData();
    MP_UI_StencilCopyAll(int(raw.uiCount), raw.afDstX, raw.afDstY, raw.afRadiusRel, raw.afSrcX, raw.afSrcY, w, h,
                         expected.data(), expected.data());
    ASSERT_NE(expected, buffer);
    EXPECT_TRUE(GetProcessingHost()->ApplyStencils(buffer.data(), QSize(w, h)));
    EXPECT_EQ(buffer, expected);
    // Without a document there is no reference picture for the painter's
    // effects and no result to open the stencil window on.
    EXPECT_FALSE(GetProcessingHost()->ApplySelectivePainter(buffer.data(), QSize(w, h)));
    EXPECT_FALSE(GetWidgetHost()->ShowStencilPainter());
    EXPECT_TRUE(stencils->isHidden());

    m_window.reset();
    EXPECT_EQ(dynamic_cast<IStencilPainterHost *>(GetSePaHost()), nullptr);
}

TEST_F(PaintersTest, MaskWriterWithoutDocumentAsksNothing)
{
    // The painter's mask writer is the window's grey-map writer (its formats and
    // output are checked with the series exports); without a document it refuses
    // without a dialog.
    build();
    const int w = 6, h = 4;
    std::vector<unsigned short> mask(std::size_t(w) * h, 1000);
    m_saving.answer = m_home.path() + QStringLiteral("/mask.png");
    GetSePaHost()->SaveGrey16BufferToImage(w, h, mask.data());
    EXPECT_TRUE(m_saving.offers.isEmpty());
    EXPECT_FALSE(QFile::exists(m_saving.answer));
}

} // namespace
