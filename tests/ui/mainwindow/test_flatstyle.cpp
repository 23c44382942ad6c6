// The application style sheet as a person sees it in the real windows: the
// search fields show their magnifier once, unticked check boxes show their
// box, and the DeNoise panel's buttons keep clear of each other with their
// texts whole.
#include "mainwindowfixture.h"

#include "noisytiff.h"
#include "textroom.h"
#include "ui/batch/batchwindow.h"
#include "ui/panels/postprocessingdock.h"
#include "ui/presets/hdrpresetsdockwidget.h"
#include "ui/widgets/controls.h"

#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <cstdlib>

namespace {

int distance(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

class FlatStyleTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        build();
        m_window->resize(1600, 1000);
        m_window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
    }
};

// Right of the magnifier an empty field is plain: along each row its colour
// does not change (the field's gradient runs from top to bottom).
TEST_F(FlatStyleTest, SearchFieldsShowTheirMagnifierOnce)
{
    QLineEdit *fields[] = {m_window->m_pPresetsDock->SearchLineEdit(),
                           m_window->m_pPostProcessingDock->m_pFilterSearchEdit};
    for (QLineEdit *field : fields) {
        ASSERT_NE(field, nullptr);
        field->clear();
        const QImage image = field->grab().toImage();
        ASSERT_GT(image.width(), 80);
        int largest = 0;
        for (int y = 3; y < image.height() - 3; ++y)
            for (int x = 26; x < image.width() - 4; ++x)
                largest = std::max(largest, distance(image.pixel(x, y), image.pixel(26, y)));
        EXPECT_LT(largest, 16) << qPrintable(field->objectName()) << " width " << image.width();
    }
}

// Every unticked box of the settings dialog and the batch window stands out
// from the background it sits on.
TEST_F(FlatStyleTest, UntickedCheckBoxesShowTheirBox)
{
    QWidget *windows[] = {m_window->m_pOptionsWindow, m_window->m_pBatchWindow};
    for (QWidget *window : windows) {
        ASSERT_NE(window, nullptr);
        int seen = 0;
        for (QCheckBox *box : window->findChildren<QCheckBox *>()) {
            if (box->isChecked() || !box->isEnabled())
                continue;
            QStyleOptionButton option;
            option.initFrom(box);
            const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
            const QImage image = box->grab().toImage();
            if (indicator.isEmpty() || image.isNull())
                continue;
            // The background just left of the box (or above it at the edge).
            const QPoint outside = indicator.left() >= 2 ? QPoint(indicator.left() - 2, indicator.center().y())
                                                         : QPoint(indicator.center().x(), 0);
            const QRgb background = image.pixel(outside);
            int standingOut = 0;
            for (int y = indicator.top(); y <= indicator.bottom(); ++y)
                for (int x = indicator.left(); x <= indicator.right(); ++x)
                    standingOut += distance(image.pixel(x, y), background) > 30;
            EXPECT_GE(standingOut, 20) << qPrintable(window->objectName()) << ": " << qPrintable(box->text());
            ++seen;
        }
        EXPECT_GT(seen, 0) << qPrintable(window->objectName());
    }
}

// No two buttons of the DeNoise panel lie over each other, and the frame
// buttons show their whole text ("Darkframe", not "Darkfram").
TEST_F(FlatStyleTest, DeNoiseButtonsKeepClearAndShowTheirTexts)
{
    // The panel shows with a photograph.
    m_window->loadImage(NoisyTiff::write(m_home.path() + QStringLiteral("/photo.tif"), 640, 480, 5, 1500.0f), true);
    HDRPostProcessingDockWidget *panel = m_window->m_pPostProcessingDock;
    QGroupBox *group = panel->m_pDeNoiseGroupBox;
    ASSERT_TRUE(group->isVisible());
    panel->m_pDeNoiseDarkButton->setEnabled(true);
    panel->m_pDeNoiseFlatButton->setEnabled(true);
    QCoreApplication::processEvents();

    QList<QPushButton *> buttons;
    for (QPushButton *b : group->findChildren<QPushButton *>())
        if (b->isVisible())
            buttons << b;
    ASSERT_GE(buttons.size(), 30);
    for (int i = 0; i < buttons.size(); ++i) {
        EXPECT_TRUE(group->contentsRect().contains(buttons[i]->geometry()))
            << qPrintable(buttons[i]->toolTip()) << " leaves the frame";
        for (int j = i + 1; j < buttons.size(); ++j)
            EXPECT_FALSE(buttons[i]->geometry().intersects(buttons[j]->geometry()))
                << qPrintable(buttons[i]->toolTip()) << " / " << qPrintable(buttons[j]->toolTip());
    }
    for (QPushButton *b : {panel->m_pDeNoiseDarkButton, panel->m_pDeNoiseFlatButton})
        EXPECT_LE(TextRoom::textWidth(b, b->text()), TextRoom::of(b)) << qPrintable(b->text());
}

} // namespace
