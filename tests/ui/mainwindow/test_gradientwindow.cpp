// The gradient preset window of the real main window: every button shows the
// picture of the preset it applies.
#include "mainwindowfixture.h"

#include "ui/mainwindow/aboutwindows.h"
#include "ui/stackeditor/gradientpresets.h"

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QMap>
#include <QRegularExpression>
#include <QTextStream>

namespace {

// The drawing arguments of each "GradientNN" line of the shipped icon map:
// centre x, centre y, half width, half height, softness, shape, add|sub.
QMap<QString, QStringList> GradientIconArguments()
{
    QMap<QString, QStringList> lines;
    QFile file(QStringLiteral(TAVINOR_DATA_SOURCE_DIR "/icons/silk.map"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return lines;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QStringList words = in.readLine().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        // GradientNN @mask SIZE CX CY HW HH SOFT SHAPE add|sub
        if (words.size() == 10 && words[0].startsWith(QLatin1String("Gradient")) && words[1] == QLatin1String("@mask"))
            lines.insert(words[0], words.mid(3));
    }
    return lines;
}

QImage Picture(const QIcon &icon) { return icon.pixmap(QSize(64, 64)).toImage().convertToFormat(QImage::Format_ARGB32); }

} // namespace

TEST_F(MainWindowTest, EveryGradientButtonShowsThePresetItApplies)
{
    build();
    HDRGradientWindow *window = m_window->m_pGradientWindow;
    ASSERT_NE(window, nullptr);
    const QMap<QString, QStringList> arguments = GradientIconArguments();
    ASSERT_EQ(arguments.size(), GradientPresets::kCount);

    // The theme's pictures, to tell which one a button shows.
    QMap<QString, QImage> pictures;
    for (auto it = arguments.cbegin(); it != arguments.cend(); ++it) {
        pictures.insert(it.key(), Picture(QIcon::fromTheme(it.key())));
        ASSERT_FALSE(pictures.last().isNull()) << qPrintable(it.key());
    }

    for (int i = 0; i < HDRGradientWindow::kPresets; ++i) {
        SCOPED_TRACE(i);
        QPushButton *button = window->m_pGradientButtons[i];
        const QImage shown = Picture(button->icon());
        ASSERT_FALSE(shown.isNull()) << "the button has no picture";
        const QString name = pictures.key(shown);
        ASSERT_FALSE(name.isEmpty()) << "the button shows no preset picture";

        // The picture is drawn from the values of the preset the button applies.
        float r[GradientPresets::kRecordValues];
        ASSERT_TRUE(GradientPresets::Record(i, r));
        const QStringList drawn = arguments.value(name);
        EXPECT_FLOAT_EQ(drawn[0].toFloat(), r[6]) << qPrintable(name) << " centre x";
        EXPECT_FLOAT_EQ(drawn[1].toFloat(), r[7]) << qPrintable(name) << " centre y";
        EXPECT_FLOAT_EQ(drawn[2].toFloat(), r[1]) << qPrintable(name) << " half width";
        EXPECT_FLOAT_EQ(drawn[3].toFloat(), r[2]) << qPrintable(name) << " half height";
        EXPECT_FLOAT_EQ(drawn[4].toFloat(), r[3]) << qPrintable(name) << " softness";
        EXPECT_FLOAT_EQ(drawn[5].toFloat(), r[4]) << qPrintable(name) << " shape";
        EXPECT_EQ(drawn[6], r[0] == 2.0f ? QStringLiteral("sub") : QStringLiteral("add")) << qPrintable(name);

        window->show();
        button->click();
        EXPECT_EQ(window->m_iSelected, i);
    }
}
