// The application style sheet as a person sees it in the real windows: the
// search fields show their magnifier once, unticked check boxes show their
// box, the DeNoise panel's buttons keep clear of each other with their texts
// whole, ticked menu entries show their tick, and links and texts stand out
// from their background in every colour scheme.
#include "mainwindowfixture.h"

#include "filedialogdrive.h"
#include "noisytiff.h"
#include "textroom.h"
#include "ui/batch/batchwindow.h"
#include "ui/batch/benchmarkwindow.h"
#include "ui/mainwindow/aboutwindows.h"
#include "ui/mainwindow/hdroperatordock.h"
#include "ui/mainwindow/imagepreview.h"
#include "ui/mainwindow/infodock.h"
#include "ui/panels/postprocessingdock.h"
#include "ui/presets/hdrpresetsdockwidget.h"
#include "ui/widgets/controls.h"
#include "ui/windows/welcomewindow.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QSettings>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextLayout>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include <QTreeView>

#include <cmath>
#include <cstdlib>

namespace {

int distance(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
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

// Normal text is readable from 4.5:1 on, a mark of a control from 3:1 on.
constexpr double kReadable = 4.5;
constexpr double kVisibleMark = 3.0;

// How far the strongest ink of the area stands out from the colour most of
// the area has: the cores of a text's glyphs carry the text's colour, so this
// is the contrast of a text against its background.
double inkContrast(const QImage &image, const QRect &area)
{
    const QImage part = image.copy(area & image.rect());
    const QRgb background = commonest(part);
    double strongest = 1.0;
    for (int y = 0; y < part.height(); ++y)
        for (int x = 0; x < part.width(); ++x)
            strongest = std::max(strongest, contrast(part.pixel(x, y), background));
    return strongest;
}

// The lines of a rendered text: bands of rows in which some pixel stands out
// from the row's own commonest colour.
QList<QRect> textLines(const QImage &image)
{
    QList<QRect> lines;
    int top = -1;
    for (int y = 0; y <= image.height(); ++y) {
        bool ink = false;
        if (y < image.height()) {
            const QImage row = image.copy(0, y, image.width(), 1);
            const QRgb background = commonest(row);
            for (int x = 0; x < row.width() && !ink; ++x)
                ink = contrast(row.pixel(x, 0), background) >= 1.5;
        }
        if (ink && top < 0)
            top = y;
        if (!ink && top >= 0) {
            lines << QRect(0, top, image.width(), y - top);
            top = -1;
        }
    }
    return lines;
}

// Every line of text in the image reaches kReadable; gives the number of lines.
int expectReadableLines(const QImage &image, const std::string &where)
{
    const QList<QRect> lines = textLines(image);
    for (const QRect &line : lines)
        EXPECT_GE(inkContrast(image, line), kReadable) << where << ", line at " << line.y();
    return int(lines.size());
}

// Each run of a rich-text pane (a stretch of one format: plain, bold, a link)
// where it shows on its first line, in the pane's viewport.
struct TextRun {
    QRect rect;
    QString text;
    bool link;
};

QList<TextRun> visibleRuns(const QTextEdit *pane)
{
    QList<TextRun> runs;
    const QTextDocument *document = pane->document();
    const QPoint scrolled(pane->horizontalScrollBar()->value(), pane->verticalScrollBar()->value());
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QTextLayout *layout = block.layout();
        const QPointF origin = document->documentLayout()->blockBoundingRect(block).topLeft();
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.charFormat().isImageFormat() || fragment.text().trimmed().isEmpty())
                continue;
            // From its first visible character (a line break may lead).
            const QString text = fragment.text();
            qsizetype lead = 0;
            while (text.at(lead).isSpace())
                ++lead;
            const int start = fragment.position() - block.position() + int(lead);
            const QTextLine line = layout->lineForTextPosition(start);
            if (!line.isValid())
                continue;
            const int end = std::min(fragment.position() - block.position() + fragment.length(),
                                     line.textStart() + line.textLength());
            const qreal left = line.cursorToX(start), right = line.cursorToX(end);
            const QRect rect = QRectF(origin.x() + std::min(left, right), origin.y() + line.y(),
                                      std::abs(right - left), line.height())
                                   .toAlignedRect()
                                   .translated(-scrolled);
            if (pane->viewport()->rect().contains(rect))
                runs << TextRun{rect, fragment.text(), fragment.charFormat().isAnchor()};
        }
    }
    return runs;
}

// Every run that the pane shows reaches kReadable; gives the number of links among them.
int expectReadableRuns(QTextEdit *pane, const std::string &where)
{
    const QImage image = pane->viewport()->grab().toImage();
    const QList<TextRun> runs = visibleRuns(pane);
    EXPECT_FALSE(runs.isEmpty()) << where << ": no text shows";
    int links = 0;
    for (const TextRun &run : runs) {
        EXPECT_GE(inkContrast(image, run.rect), kReadable)
            << where << (run.link ? ", link \"" : ", text \"") << run.text.left(40).toStdString() << '"';
        links += run.link;
    }
    return links;
}

// Answers the boxes as the fixture's host does; while measuring, it shows
// each box instead and expects every line of its text to be readable. The
// dialog for several files answers with the files given.
class BoxReadingHost : public BoxAnsweringHost
{
public:
    void ExecMessageBox(HDRMessageBox &box) override
    {
        if (!measure) {
            BoxAnsweringHost::ExecMessageBox(box);
            return;
        }
        box.show();
        QCoreApplication::processEvents();
        const QLabel *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        ASSERT_NE(label, nullptr);
        lines += expectReadableLines(box.grab(label->geometry()).toImage(), label->text().left(60).toStdString());
        box.hide();
    }
    QStringList GetOpenFileNames(QWidget *, const QString &, const QString &, const QString &, QString *) override
    {
        return openFiles;
    }

    bool measure = false;
    int lines = 0;
    QStringList openFiles;
};

class FlatStyleTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // The window answers its boxes through the host it finds when it is built.
        SetWidgetHost(&m_boxes);
        build();
        showWindow();
    }
    void TearDown() override
    {
        MainWindowTest::TearDown();
        if (m_bTranslated) {
            QCoreApplication::removeTranslator(&COptions::getInstance()->m_translator);
            COptions::destroy();
        }
    }
    void showWindow()
    {
        m_window->resize(1600, 1000);
        m_window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
    }
    // The window built again as a start in English makes it, so that the
    // pages show their shipped texts with their links.
    void startInEnglish()
    {
        m_window.reset();
        QSettings(userFolder() + QStringLiteral("language.ini"), QSettings::IniFormat)
            .setValue(QStringLiteral("locale"), QStringLiteral("en_GB"));
        COptions::getInstance()->init();
        QCoreApplication::installTranslator(&COptions::getInstance()->m_translator);
        m_bTranslated = true;
        build();
        showWindow();
    }

    BoxReadingHost m_boxes;
    bool m_bTranslated = false;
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

// The start page with "Tavinor on the web", the about window with the home
// page, the welcome window and the benchmark report: in every colour scheme
// each of their texts and links stands out from the pane's background.
TEST_F(FlatStyleTest, PagesShowTheirLinksAndTextsReadablyInEveryScheme)
{
    startInEnglish();
    HDRAboutWindow *about = m_window->m_pAboutWindow;
    HDRWelcomeWindow *welcome = m_window->m_pWelcomeWindow;
    HDRBenchmarkWindow *benchmark = m_window->m_pBenchmarkWindow;
    ASSERT_TRUE(about && welcome && benchmark);
    for (QDialog *dialog : std::initializer_list<QDialog *>{about, welcome, benchmark}) {
        dialog->setModal(false);
        dialog->show();
    }
    // The report as it stands in the third phase, the running one marked.
    benchmark->Timer()->stop();
    for (int phase = 0; phase < 3; ++phase)
        benchmark->SetTally(phase, 10.0f, 1000.0f);
    benchmark->SetElapsedTime(12000.0);

    for (QAction *scheme : fixedSchemes(*m_window)) {
        SCOPED_TRACE(scheme->text().toStdString());
        scheme->trigger();
        benchmark->SetText(); // as each tick of a run does
        QCoreApplication::processEvents();
        EXPECT_EQ(expectReadableRuns(m_window->m_pInfoDockWidgetStart->Browser(), "start page"), 1);
        int aboutLinks = 0;
        for (QTextBrowser *pane : about->findChildren<QTextBrowser *>())
            aboutLinks += expectReadableRuns(pane, "about window");
        EXPECT_EQ(aboutLinks, 1);
        EXPECT_EQ(expectReadableRuns(welcome->m_pTextBrowser, "welcome window"), 1);
        expectReadableRuns(benchmark->ReportBrowser(), "benchmark report");
    }
}

// "Updateprüfung" in every colour scheme: without a version file, with a
// current one and with a newer version and its link, each line of the box
// stands out from the box.
TEST_F(FlatStyleTest, UpdateNoticesAreReadableInEveryScheme)
{
    m_boxes.measure = true;
    startInEnglish();
    const QString cache = userFolder() + QStringLiteral("versiondownload.ini");
    const QString prefix = HDRMainWindow::VersionKeyPrefix();

    for (QAction *scheme : fixedSchemes(*m_window)) {
        SCOPED_TRACE(scheme->text().toStdString());
        scheme->trigger();
        QCoreApplication::processEvents();
        m_boxes.lines = 0;
        QFile::remove(cache);
        m_window->m_bVersionChecked = false;
        m_window->EvaluateVersionCache();
        m_window->updateCheckOnMenu();
        m_window->m_bVersionChecked = true;
        m_window->updateCheckOnMenu();
        {
            QSettings newer(cache, QSettings::IniFormat);
            newer.setValue(prefix + QStringLiteral("_major"), 9);
            newer.setValue(prefix + QStringLiteral("_mac_url"), m_window->m_strHomepageURL + QStringLiteral("download"));
        }
        m_window->EvaluateVersionCache();
        ASSERT_TRUE(m_window->m_strUpdateText.contains(QStringLiteral("<a href=")));
        m_window->updateCheckOnMenu();
        EXPECT_GE(m_boxes.lines, 2 + 4);
    }
}

// Texts in colour in every colour scheme: the add-on information box (what
// takes effect at the next start, in yellow, green and red) and the report
// of a preset import (the imported file in green, the refused one in red).
TEST_F(FlatStyleTest, ColouredStatusTextsAreReadableInEveryScheme)
{
    m_window->m_listAddonMenuImport = {QStringLiteral("alpha.orbaddon")};
    m_window->m_listAddonMenuRemove = {QStringLiteral("beta.orbaddon")};
    auto *import = m_window->m_pPresetsDock->findChild<QPushButton *>(QStringLiteral("presetImportButton"));
    ASSERT_NE(import, nullptr);
    const QByteArray operatorGroup = "\n[Operator_000000]\nKernel=MP_calcPixelColorVibrance\neType=4\nbActive=true\n";
    auto write = [](const QString &path, const QByteArray &text) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    };
    const QString refused = m_home.path() + QStringLiteral("/refused.ini");
    write(refused, "[General]\nDisplayName=Schlecht\n" + operatorGroup);
    m_boxes.measure = true;
    int n = 0;
    for (QAction *scheme : fixedSchemes(*m_window)) {
        SCOPED_TRACE(scheme->text().toStdString());
        scheme->trigger();
        QCoreApplication::processEvents();
        m_boxes.lines = 0;
        m_window->m_pAddonInfoAct->trigger();
        EXPECT_EQ(m_boxes.lines, 3);

        const QString fresh = m_home.path() + QStringLiteral("/fresh%1.ini").arg(++n);
        write(fresh, "[General]\nTimeStamp=" + QByteArray::number(70 + n) + "\nDisplayName=Neu" + QByteArray::number(n)
                         + "\nCategory=user\n" + operatorGroup);
        m_boxes.openFiles = {fresh, refused};
        m_boxes.lines = 0;
        import->click();
        EXPECT_GE(m_boxes.lines, 4);
    }
}

// The tooltips of the operator catalogue (the post-processing dock's
// parameters) and of the operator dock's parameters stand out from their
// background in every colour scheme.
TEST_F(FlatStyleTest, CatalogueTooltipsAreReadableInEveryScheme)
{
    m_window->loadImage(NoisyTiff::write(m_home.path() + QStringLiteral("/photo.tif"), 640, 480, 5, 1500.0f), true);
    auto withTooltip = [](QWidget *parent) -> QWidget * {
        for (QWidget *widget : parent->findChildren<QWidget *>())
            if (!widget->toolTip().isEmpty())
                return widget;
        return nullptr;
    };
    const struct {
        const char *name;
        QWidget *widget;
    } places[] = {
        {"catalogue", withTooltip(m_window->m_pPostProcessingDock->ParameterStack())},
        {"operator dock", withTooltip(m_window->m_pHDROperatorDockWidget->m_pParameterStack)},
    };
    for (QAction *scheme : fixedSchemes(*m_window)) {
        SCOPED_TRACE(scheme->text().toStdString());
        scheme->trigger();
        QCoreApplication::processEvents();
        for (const auto &place : places) {
            ASSERT_NE(place.widget, nullptr) << place.name;
            QToolTip::showText(m_window->mapToGlobal(QPoint(300, 300)), place.widget->toolTip(), place.widget);
            QCoreApplication::processEvents();
            QWidget *tip = nullptr;
            for (QWidget *window : QApplication::topLevelWidgets())
                if (window->inherits("QTipLabel") && window->isVisible())
                    tip = window;
            ASSERT_NE(tip, nullptr) << place.name;
            const QImage image = tip->grab().toImage().copy(tip->contentsRect());
            EXPECT_GE(expectReadableLines(image, place.name), 1);
            QToolTip::hideText();
            QCoreApplication::processEvents();
        }
    }
}

// Qt's own file dialog, as "Tavinor Einzelbild laden" opens it: the titles of
// its columns stand out from the header in every colour scheme.
TEST_F(FlatStyleTest, FileDialogColumnTitlesAreReadableInEveryScheme)
{
    for (QAction *scheme : fixedSchemes(*m_window)) {
        SCOPED_TRACE(scheme->text().toStdString());
        scheme->trigger();
        QCoreApplication::processEvents();
        int titles = 0;
        OnFileDialog([&](QFileDialog *dialog) {
            auto *view = dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
            ASSERT_NE(view, nullptr);
            view->show();
            QCoreApplication::processEvents();
            QHeaderView *header = view->header();
            const QImage image = header->grab().toImage();
            for (int i = 0; i < header->count(); ++i) {
                if (header->isSectionHidden(i))
                    continue;
                const QRect section(header->sectionViewportPosition(i), 0, header->sectionSize(i), header->height());
                EXPECT_GE(inkContrast(image, section.adjusted(3, 3, -3, -3)), kReadable)
                    << header->model()->headerData(i, Qt::Horizontal).toString().toStdString();
                ++titles;
            }
            dialog->reject();
        });
        m_window->m_pLoadImageAct->trigger();
        EXPECT_GE(titles, 4);
    }
}

} // namespace

// The status bar's read-out of the pixel under the pointer (coordinates and
// its red, green and blue values, each in its channel's colour) stands out
// from the status bar in every colour scheme.
TEST_F(FlatStyleTest, PixelReadoutIsReadableInEveryScheme)
{
    m_window->loadImage(NoisyTiff::write(m_home.path() + QStringLiteral("/readout.tif"), 320, 240, 7, 1500.0f), true);
    ASSERT_NE(m_window->m_pExposureSeries, nullptr);
    HDRImagePreview *preview = m_window->m_pImagePreview;
    for (QAction *scheme : fixedSchemes(*m_window)) {
        SCOPED_TRACE(scheme->text().toStdString());
        scheme->trigger();
        preview->updateStatusBar(QPoint(10, 10), qRgb(128, 128, 128));
        QCoreApplication::processEvents();
        for (QLabel *label : {preview->m_pCoordinatesLabel, preview->m_pRedLabel, preview->m_pGreenLabel,
                              preview->m_pBlueLabel}) {
            // The status bar draws the background behind the label.
            const QRect area(label->mapTo(m_window.get(), QPoint(0, 0)), label->size());
            const QImage image = m_window->grab(area).toImage();
            EXPECT_EQ(expectReadableLines(image, label->text().toStdString()), 1) << label->text().toStdString();
        }
    }
}
