#include "ui/widgets/infodialog.h"

#include "fakewidgethost.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

constexpr int kNoAnswer = -99;

// Runs the dialog's exec() while a zero-time timer acts on it; a second timer
// ends a dialog that the action left open.
template <typename Dialog, typename Action>
int execWith(Dialog &dialog, Action action)
{
    QTimer::singleShot(0, &dialog, [&dialog, action] { action(dialog); });
    QTimer::singleShot(5000, &dialog, [&dialog] { dialog.done(kNoAnswer); });
    return dialog.exec();
}

template <typename Dialog>
int execWithKey(Dialog &dialog, Qt::Key key)
{
    return execWith(dialog, [key](Dialog &d) { QTest::keyClick(&d, key); });
}

TEST(HDRMessageBoxTest, NoticeHasOnlyTheNoButtonAsDefault)
{
    HDRMessageBox box(nullptr, QMessageBox::Information, "Titel", "Nachricht", QString(), "Ok");
    EXPECT_EQ(box.m_pYesButton, nullptr);
    ASSERT_EQ(box.buttons().size(), 1);
    EXPECT_EQ(box.buttons().first(), box.m_pNoButton);
    EXPECT_EQ(box.defaultButton(), box.m_pNoButton);
    EXPECT_EQ(box.m_pNoButton->text(), QStringLiteral("Ok"));
    EXPECT_TRUE(box.windowFlags().testFlag(Qt::MSWindowsFixedSizeDialogHint));

    EXPECT_NE(execWithKey(box, Qt::Key_Return), kNoAnswer);
    EXPECT_EQ(box.clickedButton(), box.m_pNoButton);
    EXPECT_FALSE(box.YesClicked());
}

TEST(HDRMessageBoxTest, QuestionAnswersByKey)
{
    struct Case {
        const char *name;
        bool bYesIsDefault;
        Qt::Key key;
        bool bYes;
    };
    const Case cases[] = {
        {"return on the default no", false, Qt::Key_Return, false},
        {"return on yes made default", true, Qt::Key_Return, true},
        {"escape", true, Qt::Key_Escape, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        HDRMessageBox box(nullptr, QMessageBox::Question, "Frage", "Laden?", "Ja", "Nein");
        ASSERT_NE(box.m_pYesButton, nullptr);
        EXPECT_EQ(box.defaultButton(), box.m_pNoButton);
        if (c.bYesIsDefault)
            box.SetYesIsStandardButton();
        EXPECT_NE(execWithKey(box, c.key), kNoAnswer);
        EXPECT_EQ(box.YesClicked(), c.bYes);
    }
}

TEST(HDRInputDialogTest, LabelIsPaddedAndTheEditedTextIsReturned)
{
    HDRInputDialog dialog(nullptr, "Umbenennen", "Name", "Alt", "OK", "Abbrechen");
    EXPECT_EQ(dialog.labelText(), QStringLiteral("Name") + QString(50, QLatin1Char(' ')));
    EXPECT_EQ(dialog.textValue(), QStringLiteral("Alt"));
    const int result = execWith(dialog, [](HDRInputDialog &d) {
        QLineEdit *edit = d.findChild<QLineEdit *>();
        ASSERT_NE(edit, nullptr);
        edit->selectAll();
        QTest::keyClicks(edit, "Neu");
        QTest::keyClick(edit, Qt::Key_Return);
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(dialog.textValue(), QStringLiteral("Neu"));
}

class ToolWindow : public HDRInfoDialog
{
public:
    explicit ToolWindow(QWidget *parent = nullptr, bool withInfoArea = true) : HDRInfoDialog(parent)
    {
        auto *content = new QLabel(QStringLiteral("Inhalt"), this);
        content->setFixedSize(201, 99);
        m_pMainLayout->addWidget(content);
        if (withInfoArea)
            CreateInfoArea();
    }
    using HDRInfoDialog::m_pInfoBrowser;
    using HDRInfoDialog::m_pInfoButton;
};

// A parent that takes the help button's state itself.
class MainWindowLike : public QWidget
{
    Q_OBJECT
public slots:
    void showInfoClickedExternal(bool bShow) { received << bShow; }

public:
    QList<bool> received;
};

QPoint centredOn(const QRect &host, const QRect &frame)
{
    return host.topLeft() + QPoint(host.width() / 2, host.height() / 2) - QPoint(frame.width() / 2, frame.height() / 2);
}

TEST(HDRInfoDialogTest, ShowsTheDockHelpCentredAndHandsTheStateBack)
{
    FakeWidgetHost host;
    host.actionChecked = true;
    host.dockHtml = QStringLiteral("<p>Hilfe</p>");

    ToolWindow window;
    EXPECT_EQ(window.windowModality(), Qt::WindowModal);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(window.m_pInfoButton->isChecked());
    EXPECT_TRUE(window.m_pInfoBrowser->isVisible());
    EXPECT_EQ(window.m_pInfoBrowser->toPlainText(), QStringLiteral("Hilfe"));
    EXPECT_EQ(host.dockVisible, QList<bool>{false});
    EXPECT_EQ(window.frameGeometry().topLeft(), centredOn(host.geometry, window.frameGeometry()));
    EXPECT_TRUE(window.m_pInfoButton->toolTip().contains(QStringLiteral("Informationen")));

    window.done(1);
    EXPECT_EQ(window.result(), 1);
    EXPECT_EQ(host.actionSet, QList<bool>{true});

    // The main window moved: the next showing centres on its new place.
    host.actionChecked = false;
    host.geometry = QRect(-300, 20, 640, 481);
    window.show();
    EXPECT_FALSE(window.m_pInfoBrowser->isVisible());
    EXPECT_FALSE(window.m_pInfoButton->isChecked());
    EXPECT_EQ(window.frameGeometry().topLeft(), centredOn(host.geometry, window.frameGeometry()));
    window.done(0);
    EXPECT_EQ(host.actionSet, (QList<bool>{true, false}));
}

TEST(HDRInfoDialogTest, HelpButtonStateGoesToTheParentSlotOrElseToTheHost)
{
    FakeWidgetHost host;
    host.actionChecked = true;

    ToolWindow orphan;
    orphan.show();
    ASSERT_TRUE(orphan.m_pInfoBrowser->isVisible());
    orphan.m_pInfoButton->click(); // unchecks
    EXPECT_FALSE(orphan.m_pInfoBrowser->isVisible());
    EXPECT_EQ(host.actionClicked, QList<bool>{false});

    MainWindowLike parent;
    ToolWindow child(&parent);
    child.show();
    child.m_pInfoButton->click();
    EXPECT_EQ(parent.received, QList<bool>{false});
    EXPECT_EQ(host.actionClicked, QList<bool>{false}); // not the host this time
    child.done(0);
    orphan.done(0);
}

TEST(HDRInfoDialogTest, WindowWithoutInformationAreaLeavesTheHelpAlone)
{
    FakeWidgetHost host;
    host.actionChecked = true;
    ToolWindow window(nullptr, false);
    window.show();
    EXPECT_EQ(window.frameGeometry().topLeft(), centredOn(host.geometry, window.frameGeometry()));
    window.done(1);
    EXPECT_TRUE(host.dockVisible.isEmpty());
    EXPECT_TRUE(host.actionSet.isEmpty());
}

TEST(HDRInfoDialogTest, DefaultHostCentresOnThePrimaryScreen)
{
    ToolWindow window;
    window.show();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(window.frameGeometry().topLeft(), centredOn(screen, window.frameGeometry()));
    EXPECT_FALSE(window.m_pInfoBrowser->isVisible());
    window.done(0);
}

} // namespace

#include "test_infodialog.moc"
