#include "ui/shell/shortcuthelper.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QShortcut>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

namespace {

using Modifier = CShortcutHelper::EModifier;
constexpr Modifier kNone = CShortcutHelper::MODIFIER_NONE;
constexpr Modifier kShift = CShortcutHelper::MODIFIER_SHIFT;
constexpr Modifier kCtrl = CShortcutHelper::MODIFIER_CTRL;

class ShortcutHelperTest : public ::testing::Test
{
protected:
    // A shortcut file with the given contents. Every call writes a new file:
    // QSettings caches a file by its path, size and time, so rewriting one
    // path with contents of the same length could read back the old values.
    QString file(const QByteArray &contents)
    {
        const QString path = dir.path() + QStringLiteral("/shortcuts%1.ini").arg(++files);
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(contents);
        return path;
    }

    QTemporaryDir dir;
    int files = 0;
};

TEST_F(ShortcutHelperTest, ArrowEntryGivesThreeVariantsUnderOneName)
{
    CShortcutHelper helper(file("[CropWindow]\nmoveLeft=Qt::Key_Left\n"));
    const QString crop = QStringLiteral("CropWindow"), moveLeft = QStringLiteral("moveLeft");
    EXPECT_TRUE(helper.GetShortcut(moveLeft).isEmpty()); // no category yet
    helper.SetCategory(crop);

    EXPECT_EQ(helper.GetShortcut(moveLeft, kNone), QKeySequence(Qt::Key_Left));
    EXPECT_EQ(helper.GetShortcut(moveLeft, kShift), QKeySequence(Qt::SHIFT | Qt::Key_Left));
    EXPECT_EQ(helper.GetShortcut(moveLeft, kCtrl), QKeySequence(Qt::CTRL | Qt::Key_Left));
    EXPECT_EQ(helper.GetShortcut(moveLeft, kShift), QKeySequence(Qt::SHIFT | Qt::Key_Left)); // recorded once

    ASSERT_EQ(helper.GetNumberOfShortcuts(crop, moveLeft), 3);
    EXPECT_EQ(helper.GetShortcut(crop, moveLeft, 0).toString(), QStringLiteral("Left"));
    EXPECT_EQ(helper.GetShortcut(crop, moveLeft, 1).toString(), QStringLiteral("Shift+Left"));
    EXPECT_EQ(helper.GetShortcut(crop, moveLeft, 2).toString(), QStringLiteral("Ctrl+Left"));
    EXPECT_TRUE(helper.GetShortcut(crop, moveLeft, 3).isEmpty());
    EXPECT_TRUE(helper.GetShortcut(crop, moveLeft, -1).isEmpty());
    EXPECT_TRUE(helper.GetShortcut(QStringLiteral("Other"), moveLeft, 0).isEmpty());
    EXPECT_EQ(helper.GetNumberOfShortcuts(crop, QStringLiteral("moveRight")), 0);

    testing::internal::CaptureStdout();
    helper.PrintShortcutList();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "\nList of registered shortcuts\n\nCropWindow\n  moveLeft\n    Left\n    Shift+Left\n    Ctrl+Left\n\n");

    helper.DestroyShortcutList();
    EXPECT_TRUE(helper.Categories().isEmpty());
    EXPECT_EQ(helper.GetNumberOfShortcuts(crop, moveLeft), 0);
}

TEST_F(ShortcutHelperTest, ValueFormsAndModifiers)
{
    const struct {
        const char *value;
        Modifier modifier;
        QKeySequence expected; // empty: left out and not recorded
    } cases[] = {
        {"QKeySequence::Open", kShift, QKeySequence(QKeySequence::Open)}, // the modifier does not apply
        {"QKeySequence::HelpContents", kNone, QKeySequence(Qt::Key_F1)},
        {"QKeySequence::open", kNone, QKeySequence()},
        {"QKeySequence::FullScreen", kNone, QKeySequence()}, // not one of the recognised names
        {"QKeySequence::QKeySequence::Open", kNone, QKeySequence()},
        {"Qt::Key_Space", kNone, QKeySequence(Qt::Key_Space)},
        {"Qt::Key_Enter", kCtrl, QKeySequence(Qt::CTRL | Qt::Key_Enter)},
        {"Qt::Key_Minus", kShift, QKeySequence(Qt::SHIFT | Qt::Key_Minus)},
        {"Qt::Key_Bogus", kShift, QKeySequence(Qt::SHIFT)}, // an unknown key leaves the bare modifier
        {"Qt::Key_Bogus", kCtrl, QKeySequence(Qt::CTRL)},
        {"Qt::Key_Bogus", kNone, QKeySequence()},
        {"qt::Key_Left", kNone, QKeySequence()},   // not the prefix: text naming no key
        {"F5", kNone, QKeySequence(Qt::Key_F5)},
        {"F5", kShift, QKeySequence(Qt::SHIFT | Qt::Key_F5)},
        {"F5", kCtrl, QKeySequence(Qt::CTRL | Qt::Key_F5)},
        {"Ctrl+Shift+Z", kNone, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
        {"Ctrl+K, Ctrl+C", kNone, QKeySequence(Qt::CTRL | Qt::Key_K, Qt::CTRL | Qt::Key_C)},
        {"", kNone, QKeySequence()},
    };
    for (const auto &c : cases) {
        CShortcutHelper helper(file(QByteArray("[W]\nname=") + c.value + "\n"));
        helper.SetCategory(QStringLiteral("W"));
        EXPECT_EQ(helper.GetShortcut(QStringLiteral("name"), c.modifier), c.expected)
            << c.value << " " << c.modifier;
        EXPECT_EQ(helper.GetNumberOfShortcuts(QStringLiteral("W"), QStringLiteral("name")), c.expected.isEmpty() ? 0 : 1)
            << c.value;
    }
}

TEST_F(ShortcutHelperTest, MissingOrDamagedEntriesGiveNoShortcut)
{
    // Binary bytes and a 100 KB line among readable groups.
    QByteArray damaged("[W]\nlong=");
    damaged += QByteArray(100 * 1024, 'x');
    damaged += "\nbinary=";
    for (int i = 1; i < 256; ++i)
        damaged += char(i == '\n' ? 'n' : i);
    damaged += "\n";
    damaged += QByteArray(100 * 1024, '[');
    damaged += "\n[X]\nfine=F2\n";

    CShortcutHelper helper(file(damaged));
    helper.SetCategory(QStringLiteral("W"));
    QWidget widget;
    for (const char *name : {"long", "binary", "absent"}) {
        EXPECT_TRUE(helper.GetShortcut(QString::fromLatin1(name)).isEmpty()) << name;
        EXPECT_EQ(helper.CreateShortcut(&widget, QString::fromLatin1(name)), nullptr) << name;
    }
    EXPECT_TRUE(helper.Categories().isEmpty());

    CShortcutHelper missing(dir.path() + QStringLiteral("/none.ini"));
    missing.SetCategory(QStringLiteral("X"));
    EXPECT_TRUE(missing.GetShortcut(QStringLiteral("fine")).isEmpty());
}

TEST_F(ShortcutHelperTest, CreatedShortcutBelongsToItsWidget)
{
    CShortcutHelper helper(file("[W]\nzoom=QKeySequence::ZoomIn\n"));
    helper.SetCategory(QStringLiteral("W"));
    QWidget widget;
    QShortcut *shortcut = helper.CreateShortcut(&widget, QStringLiteral("zoom"));
    ASSERT_NE(shortcut, nullptr);
    EXPECT_EQ(shortcut->parent(), &widget);
    EXPECT_EQ(shortcut->key(), QKeySequence(QKeySequence::ZoomIn));
    EXPECT_EQ(shortcut->context(), Qt::WindowShortcut);
    EXPECT_EQ(helper.CreateShortcut(nullptr, QStringLiteral("zoom")), nullptr);
}

// How the windows read the shipped file: every name, the moves (and the mask
// opacity toggle) with several modifiers.
TEST(ShippedShortcutsTest, EveryNameIsBoundAndNoWindowUsesASequenceTwice)
{
    const std::vector<Modifier> plain{kNone};
    const std::vector<Modifier> steps{kNone, kShift, kCtrl};
    const QStringList moves{QStringLiteral("moveLeft"), QStringLiteral("moveRight"), QStringLiteral("moveUp"),
                            QStringLiteral("moveDown")};
    const struct {
        const char *category;
        const char *names;
        bool movesInSteps;
    } windows[] = {
        {"HDRAlgorithmBrowser", "zoomIn zoomOut moveLeft moveRight moveUp moveDown toStart toCenter select", false},
        {"CropWindow", "", true},
        {"GeometryPainter", "deleteSelected selectPrevious selectNext displayNone displaySelected displayAll", true},
        {"HistoryViewer", "previousPage nextPage toStart toEnd toPrev toNext", false},
        {"RawModule", "zoomIn zoomOut", false},
        {"StencilPainter",
         "zoomIn zoomOut enableStencils newStencil deleteSelected sizePlus sizeMinus selectPrevious selectNext", true},
        {"SelectivePainter",
         "undo toggleMaskOpacity zoomIn zoomOut zoom1To1 paintModeAdd paintModeAddClip paintModeSubtract "
         "paintModeSubtractClip paintModeSmooth paintModePick paintModeFill brushModeFill brushModeRaycast "
         "brushSizePlusA brushSizeMinusA brushSizePlusB brushSizeMinusB brushOpacityPlus brushOpacityMinus "
         "brushEdgeDetectPlus brushEdgeDetectMinus brushSoftnessPlus brushSoftnessMinus",
         false},
        {"SRCompareWindow", "toggleZoom", false},
    };

    const QString path = CShortcutHelper::ShippedFilePath();
    ASSERT_TRUE(QFileInfo::exists(path)) << path.toStdString();
    CShortcutHelper helper(path);
    QWidget widget;
    for (const auto &w : windows) {
        const QString category = QString::fromLatin1(w.category);
        helper.SetCategory(category);
        std::vector<std::pair<QString, std::vector<Modifier>>> reads;
        for (const QString &name : QString::fromLatin1(w.names).split(QLatin1Char(' '), Qt::SkipEmptyParts))
            reads.emplace_back(name, plain);
        if (w.movesInSteps) {
            for (const QString &move : moves)
                reads.emplace_back(move, steps);
        }
        if (category == QLatin1String("SelectivePainter"))
            reads.emplace_back(QStringLiteral("toggleMaskOpacity"), std::vector<Modifier>{kShift});

        QSet<QString> seen;
        for (const auto &[name, modifiers] : reads) {
            for (Modifier modifier : modifiers) {
                const QShortcut *shortcut = helper.CreateShortcut(&widget, name, modifier);
                ASSERT_NE(shortcut, nullptr) << w.category << "/" << name.toStdString() << " " << modifier;
                const QString text = shortcut->key().toString(QKeySequence::PortableText);
                EXPECT_FALSE(seen.contains(text)) << w.category << "/" << name.toStdString() << " repeats "
                                                  << text.toStdString();
                seen.insert(text);
            }
        }
    }
}

} // namespace
