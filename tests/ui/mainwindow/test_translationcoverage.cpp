// The shipped catalogues against what the program really looks up and shows:
// the real main window with a picture, each dock and dialog shown once, the
// catalogue behind a translator that records every text it has no wording for.
#include "mainwindowfixture.h"

#include "core/options.h"
#include "document/imagewriter.h"
#include "noisytiff.h"
#include "ui/panels/postprocessingdock.h"
#include "ui/stackeditor/positionpicker.h"
#include "ui/stackeditor/stacklistwidget.h"
#include "ui/widgets/collapsible.h"
#include "ui/widgets/hdrslider.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QDockWidget>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTextEdit>
#include <QTranslator>
#include <QTreeWidget>
#include <QXmlStreamReader>

#include <functional>
#include <map>
#include <set>

namespace {

// Qt's own texts (dialog buttons, file dialogs, shortcuts ...) come from Qt's
// catalogues, not from ours.
bool isQtContext(const char *context)
{
    return context && context[0] == 'Q' && context[1] >= 'A' && context[1] <= 'Z';
}

class RecordingTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *source, const char *disambiguation = nullptr,
                      int n = -1) const override
    {
        const QString wording = QTranslator::translate(context, source, disambiguation, n);
        // A text of blanks reads the same in every language.
        if (wording.isEmpty() && source && !QByteArray(source).trimmed().isEmpty() && !isQtContext(context))
            misses.insert(QString::fromUtf8(context) + QStringLiteral(" | ") + QString::fromUtf8(source));
        return wording;
    }
    mutable std::set<QString> misses;
};

// Data that happens to spell a catalogue source: shown as it is in every
// language (window class, text).
const std::pair<const char *, const char *> kDataTexts[] = {
    {"HDRRawformatWindow", "Pixel"}, // a camera model in the list of RAW formats
};

bool isDataText(const QString &window, const QString &text)
{
    for (const auto &[where, data] : kDataTexts)
        if (window.startsWith(QLatin1String(where) + QLatin1Char('/')) && text == QLatin1String(data))
            return true;
    return false;
}

// The sources of one locale's catalogue whose wording differs from them.
std::map<QString, QString> worded(const QString &locale)
{
    std::map<QString, QString> result;
    const QDir folder(QStringLiteral(TAVINOR_DATA_SOURCE_DIR "/translations"));
    for (const QString &name : folder.entryList({QStringLiteral("*_") + locale + QStringLiteral(".ts")})) {
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QXmlStreamReader reader(&file);
        QString context, source;
        while (!reader.atEnd()) {
            if (reader.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (reader.name() == u"name")
                context = reader.readElementText();
            else if (reader.name() == u"source")
                source = reader.readElementText();
            else if (reader.name() == u"translation") {
                const bool finished = reader.attributes().value(QStringLiteral("type")).isEmpty();
                const QString wording = reader.readElementText(QXmlStreamReader::IncludeChildElements);
                if (finished && !wording.isEmpty() && wording != source)
                    result.emplace(source, context);
            }
        }
    }
    return result;
}

// Every text a person can read in a widget: the whole text and its pieces
// between markup (tooltips wrap their key in a heading).
struct SShownText {
    QString text;
    QString window; // classes of the window and the widget that show it
};
using ShownTexts = QList<SShownText>;

void addText(ShownTexts &texts, const QString &text, const QWidget *widget)
{
    if (text.isEmpty())
        return;
    QString window = QString::fromLatin1(widget->window()->metaObject()->className()) + QLatin1Char('/')
                     + QString::fromLatin1(widget->metaObject()->className());
    if (!widget->objectName().isEmpty())
        window += QLatin1Char(' ') + widget->objectName();
    texts << SShownText{text, window};
    static const QRegularExpression markup(QStringLiteral("<[^>]*>"));
    if (text.contains(QLatin1Char('<')))
        for (const QString &piece : text.split(markup, Qt::SkipEmptyParts))
            texts << SShownText{piece.trimmed(), window};
    if (text.contains(QLatin1Char('\n')))
        for (const QString &line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            texts << SShownText{line.trimmed(), window};
}

void collectWidget(ShownTexts &texts, const QWidget *widget)
{
    addText(texts, widget->toolTip(), widget);
    if (widget->isWindow())
        addText(texts, widget->windowTitle(), widget);
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        addText(texts, label->text(), widget);
    else if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        addText(texts, button->text(), widget);
    else if (const auto *group = qobject_cast<const QGroupBox *>(widget))
        addText(texts, group->title(), widget);
    else if (const auto *dock = qobject_cast<const QDockWidget *>(widget))
        addText(texts, dock->windowTitle(), widget);
    else if (const auto *tabs = qobject_cast<const QTabWidget *>(widget)) {
        for (int i = 0; i < tabs->count(); ++i) {
            addText(texts, tabs->tabText(i), widget);
            addText(texts, tabs->tabToolTip(i), widget);
        }
    } else if (const auto *combo = qobject_cast<const QComboBox *>(widget)) {
        for (int i = 0; i < combo->count(); ++i)
            addText(texts, combo->itemText(i), widget);
    } else if (const auto *list = qobject_cast<const QListWidget *>(widget)) {
        for (int i = 0; i < list->count(); ++i) {
            addText(texts, list->item(i)->text(), widget);
            addText(texts, list->item(i)->toolTip(), widget);
        }
    } else if (const auto *tree = qobject_cast<const QTreeWidget *>(widget)) {
        for (QTreeWidgetItemIterator it(const_cast<QTreeWidget *>(tree)); *it; ++it)
            for (int c = 0; c < tree->columnCount(); ++c) {
                addText(texts, (*it)->text(c), widget);
                addText(texts, (*it)->toolTip(c), widget);
            }
    } else if (const auto *browser = qobject_cast<const QTextEdit *>(widget)) {
        addText(texts, browser->toPlainText(), widget);
    }
    for (const QAction *action : widget->actions()) {
        addText(texts, action->text(), widget);
        addText(texts, action->toolTip(), widget);
        if (action->menu()) {
            addText(texts, action->menu()->title(), widget);
            for (const QAction *entry : action->menu()->actions()) {
                addText(texts, entry->text(), widget);
                addText(texts, entry->toolTip(), widget);
            }
        }
    }
}

class TranslationCoverageTest : public MainWindowTest
{
protected:
    void TearDown() override
    {
        MainWindowTest::TearDown();
        QCoreApplication::removeTranslator(&m_translator);
    }

    // Builds the main window in the locale and loads a picture.
    void start(const char *locale)
    {
        EXPECT_TRUE(m_translator.load(COptions::translationsFolder() + QStringLiteral("/brelmont_") + QLatin1String(locale)));
        QCoreApplication::installTranslator(&m_translator);
        // As a start in that language: the options know it, and a new
        // document (which chooses the language again) finds it stored.
        EXPECT_TRUE(COptions::getInstance()->SetLocale(QLatin1String(locale)));
        build();
        m_window->show();
        const QString photo = NoisyTiff::write(m_home.path() + QStringLiteral("/photo.tif"), 320, 240, 9, 2000.0f);
        EXPECT_FALSE(photo.isEmpty());
        m_window->loadImage(photo, true);
        QCoreApplication::processEvents();
    }

    // start(), then every dock and dialog shown once; the texts that were
    // visible on the way.
    ShownTexts run(const char *locale)
    {
        start(locale);

        ShownTexts texts;
        auto collectVisible = [&](const QWidget *top) {
            if (top->isVisible())
                collectWidget(texts, top);
            for (const QWidget *widget : top->findChildren<QWidget *>())
                if (widget->isVisible())
                    collectWidget(texts, widget);
        };
        collectVisible(m_window.get());
        for (const QAction *action : m_window->menuBar()->actions())
            if (action->menu())
                collectWidget(texts, action->menu());
        ShowEachDockAndDialogOnce(*m_window, collectVisible);
        return texts;
    }

    static std::string listing(const std::set<QString> &entries)
    {
        std::map<QString, int> byContext;
        std::string text;
        for (const QString &entry : entries) {
            text += "  " + entry.toStdString() + "\n";
            ++byContext[entry.section(QStringLiteral(" | "), 0, 0)];
        }
        text += "per context:\n";
        for (const auto &[context, count] : byContext)
            text += "  " + std::to_string(count) + " " + context.toStdString() + "\n";
        return text;
    }

    KeptOptions m_kept;
    RecordingTranslator m_translator;
};

TEST_F(TranslationCoverageTest, EnglishHasWordingForEverythingShown)
{
    const ShownTexts texts = run("en_GB");
    EXPECT_TRUE(m_translator.misses.empty())
        << m_translator.misses.size() << " texts looked up without English wording:\n"
        << listing(m_translator.misses);

    // A German source or key on the screen although the catalogue words it.
    const std::map<QString, QString> sources = worded(QStringLiteral("en_GB"));
    ASSERT_FALSE(sources.empty());
    std::set<QString> shown;
    for (const SShownText &shownText : texts) {
        const auto found = sources.find(shownText.text);
        if (found != sources.end() && !isDataText(shownText.window, shownText.text))
            shown.insert(found->second + QStringLiteral(" | ") + shownText.text + QStringLiteral(" (shown in ")
                         + shownText.window + QStringLiteral(")"));
    }
    EXPECT_TRUE(shown.empty()) << shown.size() << " texts shown as their source:\n" << listing(shown);
}

// The progress lines of writing files, in English on the roads where the
// progress window stops for a failure and shows them all: a result that
// cannot be written (a full disk) and a project whose data file is damaged.
TEST_F(TranslationCoverageTest, EnglishProgressLinesOfSavesAndProjectLoads)
{
    ContinuingServices services;
    start("en_GB");
    ASSERT_NE(m_window->m_pExposureSeries, nullptr);

    // Nothing in the lines before the failure reads as done.
    SetFreeImageSaver([](FREE_IMAGE_FORMAT, FIBITMAP *, const QString &, int) { return false; });
    const QString result = m_home.path() + QStringLiteral("/result.tif");
    m_window->saveResultImage(result, true);
    SetFreeImageSaver({});
    ASSERT_EQ(services.errorLogs.size(), 1);
    QString log = services.errorLogs.takeFirst();
    EXPECT_TRUE(log.contains(result + QStringLiteral(" – saving as 8-bit .tif ..."))) << qPrintable(log);
    EXPECT_FALSE(log.contains(QStringLiteral("saved"))) << qPrintable(log);
    EXPECT_TRUE(log.contains(QStringLiteral("could not be created"))) << qPrintable(log);

    // A project whose picture data file is cut short.
    const QString project = m_home.path() + QStringLiteral("/p.tavinorProject");
    m_window->m_strProjectPath = project;
    ASSERT_TRUE(m_window->saveProjectFile());
    const QString data = m_home.path() + QStringLiteral("/p.tavinordata/CMap0000.dat");
    ASSERT_TRUE(QFile::resize(data, QFileInfo(data).size() / 2));
    m_window->m_pSaveProjectAct->setEnabled(false);
    m_window->openProject(project);
    ASSERT_FALSE(services.errorLogs.isEmpty());
    log = services.errorLogs.join(QLatin1Char('\n'));
    EXPECT_TRUE(log.contains(QStringLiteral("Decompressing exposure ... 1/1"))) << qPrintable(log);
    for (const char *source : {"Belichtungsreihenbild wird komprimiert", "Belichtungsreihenbild wird dekomprimiert"})
        EXPECT_EQ(m_translator.misses.count(QStringLiteral("CExposureSeries | ") + QString::fromUtf8(source)), 0u)
            << source;
}

// The tooltips of the catalogue and of an operator's controls on the stack
// name the operator and the control as the English catalogue shows them,
// and each list says what a double click in it does.
TEST_F(TranslationCoverageTest, EnglishTooltipsNameOperatorsAndControlsInEnglish)
{
    start("en_GB");
    HDRPostProcessingDockWidget *dock = m_window->m_pPostProcessingDock;
    ASSERT_NE(dock, nullptr);
    dock->ExpertModeButton()->click();
    dock->m_pPostProcessCollapsible->Collapse(true); // the catalogue opened
    QCoreApplication::processEvents();
    const auto indexOf = [&](const char *kernel) { return int(dock->Kernels().indexOf(QLatin1String(kernel))); };
    const int soften = indexOf("MP_calcPixelGradientSoften"), denoise = indexOf("MP_calcPixelDeNoiseLumHD");
    ASSERT_GE(soften, 0);
    ASSERT_GE(denoise, 0);

    // The pointer on the catalogue entry.
    QListWidgetItem *entry = dock->CatalogueItem(soften);
    QListWidget *catalogue = entry->listWidget();
    ASSERT_NE(catalogue, nullptr);
    catalogue->scrollToItem(entry);
    const QPoint at = catalogue->visualItemRect(entry).center();
    QMouseEvent move(QEvent::MouseMove, at, catalogue->viewport()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(catalogue->viewport(), &move);
    QCoreApplication::processEvents();
    // The catalogue says what a double click there does.
    for (const char *wording : {"The operator “Denoise (soften)” acts on the picture in stack order.",
                                "Double-click adds the operator to the stack."})
        EXPECT_TRUE(catalogue->toolTip().contains(QString::fromUtf8(wording))) << catalogue->toolTip().toStdString();

    // The operator on the stack: its controls and its stack entry.
    dock->addNewOperator(dock->CatalogueItem(denoise));
    QCoreApplication::processEvents();
    const auto &page = dock->ParameterSet(denoise);
    ASSERT_EQ(page.vpSliders.size(), 2);
    ASSERT_EQ(page.vpSplinePickers.size(), 1);
    const QString stackEntry = dock->StackList()->item(dock->StackList()->count() - 1)->toolTip();
    const std::pair<QString, const char *> shown[] = {
        {page.vpSliders[0]->toolTip(), "Sets the “Sharpness” control of the operator “Denoise luminance (HD)”."},
        {page.vpSliders[1]->toolTip(), "Sets the “Quality” control of the operator “Denoise luminance (HD)”."},
        {page.vpSplinePickers[0]->toolTip(), "Sets the “Masking” control of the operator “Denoise luminance (HD)”."},
        {stackEntry, "The operator “Denoise luminance (HD)” acts on the picture in stack order."},
        {stackEntry, "Double-click removes the operator from the stack."},
    };
    for (const auto &[tooltip, wording] : shown)
        EXPECT_TRUE(tooltip.contains(QString::fromUtf8(wording))) << tooltip.toStdString();
    // A double click on a stack row removes the operator: its tooltip, and
    // the one the stack list takes while the pointer is over that row, say
    // nothing of adding.
    QListWidget *stack = dock->StackList();
    QListWidgetItem *row = stack->item(stack->count() - 1);
    const QPoint onRow = stack->visualItemRect(row).center();
    QMouseEvent overRow(QEvent::MouseMove, onRow, stack->viewport()->mapToGlobal(onRow), Qt::NoButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(stack->viewport(), &overRow);
    QCoreApplication::processEvents();
    for (const QString &tooltip : {stackEntry, stack->toolTip()})
        EXPECT_FALSE(tooltip.contains(QStringLiteral("add"), Qt::CaseInsensitive)) << tooltip.toStdString();
}

TEST_F(TranslationCoverageTest, GermanHasWordingForEverythingLookedUp)
{
    run("de_DE");
    EXPECT_TRUE(m_translator.misses.empty())
        << m_translator.misses.size() << " texts looked up without German wording:\n"
        << listing(m_translator.misses);
}

} // namespace
