// The application style sheet as a person sees it in the real windows: the
// search fields show their magnifier once, unticked check boxes show their
// box, the DeNoise panel's buttons keep clear of each other with their texts
// whole, and ticked menu entries show their tick in every colour scheme.
#include "mainwindowfixture.h"

#include "noisytiff.h"
#include "textroom.h"
#include "ui/batch/batchwindow.h"
#include "ui/mainwindow/imagepreview.h"
#include "ui/panels/postprocessingdock.h"
#include "ui/presets/hdrpresetsdockwidget.h"
#include "ui/widgets/controls.h"

#include <QDir>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <cmath>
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

// Relative luminance after WCAG, and the contrast ratio of two colours
// (1 for equal colours, 21 for black on white).
double luminance(QRgb c)
{
    auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour most pixels of the image have.
QRgb commonest(const QImage &image)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb best = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            best = it.key();
        }
    return best;
}

// The seven fixed colour schemes of the style menu.
std::vector<QAction *> fixedSchemes(const HDRMainWindow &window)
{
    return {window.m_pStyleSheet1Act, window.m_pStyleSheet2Act, window.m_pStyleSheet3Act, window.m_pStyleSheet4Act,
            window.m_pStyleSheet5Act, window.m_pStyleSheet6Act, window.m_pStyleSheet7Act};
}

// A mark of a control can be seen from 3:1 on.
constexpr double kVisibleMark = 3.0;

// A narrow window's tool bars put what no longer fits behind their overflow
// button; in every colour scheme the button shows a mark that stands out
// from the tool bar and from the button's own face.
TEST_F(FlatStyleTest, ToolBarOverflowButtonIsVisibleInEveryScheme)
{
    m_window->loadImage(NoisyTiff::write(m_home.path() + QStringLiteral("/photo.tif"), 640, 480, 5, 1500.0f), true);
    m_window->resize(900, 800);
    for (QAction *scheme : fixedSchemes(*m_window)) {
        SCOPED_TRACE(scheme->text().toStdString());
        scheme->trigger();
        QCoreApplication::processEvents();
        int seen = 0;
        for (QToolBar *bar : {m_window->m_pToolBar, m_window->m_pImageToolBar}) {
            auto *overflow = bar->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"));
            if (!overflow || !overflow->isVisible())
                continue;
            ++seen;
            // The bar with its children, cut to the button (a child's own grab
            // leaves out what shines through from the bar).
            const QImage around = bar->grab().toImage();
            const QImage face = around.copy(overflow->geometry());
            // The bar just left of the button.
            const QRgb background = around.pixel(std::max(0, overflow->x() - 2), overflow->geometry().center().y());
            const QRgb buttonFace = commonest(face);
            int mark = 0;
            for (int y = 0; y < face.height(); ++y)
                for (int x = 0; x < face.width(); ++x)
                    mark += contrast(face.pixel(x, y), background) >= 3.0 && contrast(face.pixel(x, y), buttonFace) >= 3.0;
            EXPECT_GE(mark, 12) << qPrintable(bar->objectName()) << ": the overflow button cannot be seen";
        }
        EXPECT_GT(seen, 0) << "no tool bar overflows at 900 pixels";
    }
}

// At the default window size the status bar keeps every label whole: the
// path gives way in its middle, and follows the window's width.
TEST_F(FlatStyleTest, StatusBarShortensThePathAndKeepsTheOtherLabels)
{
    const QString folder = m_home.path()
                           + QStringLiteral("/Fotos aus dem Urlaub am Meer im Sommer des Jahres zweitausendzwanzig"
                                            "/Tag drei am Strand mit den Kindern und den Großeltern"
                                            "/Nachmittags bei Regen unter dem Sonnenschirm");
    ASSERT_TRUE(QDir().mkpath(folder));
    m_window->resize(1280, 800);
    m_window->loadImage(NoisyTiff::write(folder + QStringLiteral("/RainDrops_noisy.tif"), 640, 480, 5, 1500.0f), true);
    ASSERT_NE(m_window->m_pExposureSeries, nullptr);
    HDRImagePreview *preview = m_window->m_pImagePreview;
    preview->updateStatusBar(QPoint(10, 10), qRgb(12, 34, 56));

    for (int width : {1280, 1000, 1600, 1280}) {
        SCOPED_TRACE(width);
        m_window->resize(width, 800);
        QCoreApplication::processEvents();
        QLabel *const labels[] = {preview->m_pFileLabel,        preview->m_pCameraLabel, preview->m_pPositionLabel,
                                  preview->m_pCoordinatesLabel, preview->m_pRedLabel,    preview->m_pGreenLabel,
                                  preview->m_pBlueLabel};
        for (QLabel *label : labels) {
            EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width())
                << "clipped: " << label->text().toStdString();
        }
        const QString file = preview->m_pFileLabel->text();
        if (width >= 1280)
            EXPECT_TRUE(file.startsWith(m_home.path().left(8))) << "no room for the path: " << file.toStdString();
        EXPECT_TRUE(file.endsWith(QStringLiteral(" - 640x480 Pixel (0.31 Abkürzung Megapixel)"))) << file.toStdString();
        EXPECT_TRUE(file.contains(QChar(0x2026))) << "the whole path cannot fit: " << file.toStdString();
        EXPECT_EQ(preview->m_pPositionLabel->text(), QStringLiteral("Position"));
    }
}

// In every colour scheme each ticked entry of the menu bar's menus shows its
// tick: its check area (where the icon sits) looks plainly different from the
// same entry unticked. The chosen scheme's entry in "Styles..." is one of them.
TEST_F(FlatStyleTest, TickedMenuEntriesShowTheirTickInEveryScheme)
{
    QList<QMenu *> menus;
    for (QAction *entry : m_window->menuBar()->actions())
        if (entry->menu())
            menus << entry->menu();
    for (int i = 0; i < menus.size(); ++i)
        for (QAction *entry : menus[i]->actions())
            if (entry->menu())
                menus << entry->menu();

    for (QAction *scheme : fixedSchemes(*m_window)) {
        SCOPED_TRACE(scheme->text().toStdString());
        scheme->trigger();
        QCoreApplication::processEvents();
        ASSERT_TRUE(scheme->isChecked());
        int ticks = 0;
        for (QMenu *menu : menus) {
            menu->popup(QPoint(40, 40));
            QCoreApplication::processEvents();
            for (QAction *entry : menu->actions()) {
                if (!entry->isCheckable() || !entry->isVisible())
                    continue;
                const bool was = entry->isChecked();
                const QSignalBlocker quiet(entry);
                entry->setChecked(true);
                const QImage ticked = menu->grab().toImage();
                entry->setChecked(false);
                const QImage unticked = menu->grab().toImage();
                entry->setChecked(was);
                // The check area: the item's left padding, in front of the text.
                const QRect item = menu->actionGeometry(entry);
                const QRect area(item.left(), item.top(), 28, item.height());
                int mark = 0;
                for (int y = area.top(); y <= area.bottom(); ++y)
                    for (int x = area.left(); x <= area.right(); ++x)
                        mark += contrast(ticked.pixel(x, y), unticked.pixel(x, y)) >= kVisibleMark;
                EXPECT_GE(mark, 30) << menu->title().toStdString() << " / " << entry->text().toStdString()
                                    << ": the tick does not show";
                ++ticks;
            }
            menu->hide();
        }
        EXPECT_GE(ticks, 11) << "the styles and the font sizes at least";
    }
}

} // namespace
