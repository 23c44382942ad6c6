// Texts fitted to the room of their widgets: a row of buttons shared by what
// its texts need, a list box and a fixed label, each narrower than its texts
// at the window's font in whatever family the machine has; wide letter
// spacing stands in for a family too wide for the room.
#include "ui/widgets/textfitter.h"

#include "textroom.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

const QString kEllipsis = QString(QChar(0x2026));

int buttonRoom(const QPushButton *button) { return TextRoom::of(button); }
int fieldRoom(const QComboBox *box) { return TextRoom::of(box); }
int textWidth(const QWidget *widget, const QString &text) { return TextRoom::textWidth(widget, text); }

// The widgets are given 85 % of the room their texts need at 9 points (90 %
// for the label), measured in the machine's own font: they fit only with a
// smaller font, and fit again at 7 points whatever the family.
class TextFitterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QFont font = window.font();
        font.setPointSizeF(9.0);
        window.setFont(font);
        auto *column = new QVBoxLayout(&window);
        row = new QHBoxLayout;
        row->setSpacing(2);
        column->addLayout(row);
        int rowWidth = column->contentsMargins().left() + column->contentsMargins().right() + 2 * 2 + 8;
        for (const char *text : {"Qualität schnell", "hoch", "Qualität normal"}) {
            auto *button = new QPushButton(QString::fromUtf8(text), &window);
            button->setFixedHeight(22);
            row->addWidget(button);
            buttons.push_back(button);
            button->resize(100, 22);
            rowWidth += textWidth(button, button->text()) * 85 / 100 + 100 - buttonRoom(button);
        }
        window.setFixedWidth(rowWidth);
        list = new QComboBox(&window);
        list->addItems({QStringLiteral("Interpolation keine"), QStringLiteral("Interpolation S-Kurve quadratisch")});
        list->resize(300, list->height());
        list->setFixedWidth(textWidth(list, list->itemText(1)) * 85 / 100 + 300 - fieldRoom(list));
        column->addWidget(list);
        label = new QLabel(QStringLiteral("Ergebnisbild-Rauschen:"), &window);
        label->setFixedWidth(textWidth(label, label->text()) * 90 / 100);
        column->addWidget(label);
        GUI::CTextFitter::FitRow(row, {buttons[0], buttons[1], buttons[2]});
        GUI::CTextFitter::Fit({list});
        GUI::CTextFitter::Fit({label});
    }

    void setLetterSpacing(qreal pixels)
    {
        QFont font = window.font();
        font.setLetterSpacing(QFont::AbsoluteSpacing, pixels);
        window.setFont(font);
    }

    void show()
    {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Every text whole at a font not larger than the window's (smaller when
    // asked), but not below 7 points.
    void expectFitted(bool smaller = true)
    {
        for (const QPushButton *button : buttons)
            EXPECT_LE(textWidth(button, button->text()), buttonRoom(button)) << button->text().toStdString();
        for (int i = 0; i < list->count(); ++i)
            EXPECT_LE(textWidth(list, list->itemText(i)), fieldRoom(list)) << list->itemText(i).toStdString();
        EXPECT_LE(textWidth(label, label->text()), label->contentsRect().width());
        for (const QWidget *widget : std::initializer_list<const QWidget *>{buttons[0], list, label}) {
            EXPECT_GE(widget->font().pointSizeF(), GUI::kSmallestTextPointSize);
            EXPECT_LE(widget->font().pointSizeF(), smaller ? 8.5 : 9.0);
        }
    }

    QWidget window;
    QHBoxLayout *row = nullptr;
    std::vector<QPushButton *> buttons;
    QComboBox *list = nullptr;
    QLabel *label = nullptr;
};

TEST_F(TextFitterTest, TextsFitTheirRoomAtAReadableSize)
{
    show();
    expectFitted();
    // The row shares one font and gives the long texts more of its width.
    EXPECT_EQ(buttons[1]->font(), buttons[0]->font());
    EXPECT_GT(buttons[0]->width(), buttons[1]->width() + 20);
    EXPECT_GT(buttons[2]->width(), buttons[1]->width() + 20);
}

// A dialog lays itself out when it is built and may be painted before it is
// ever shown (a picture of it, an offscreen run).
TEST_F(TextFitterTest, FirstLayoutOfAWindowNeverShownFits)
{
    window.adjustSize();
    (void)window.grab();
    expectFitted();
}

// Too wide even at the smallest size: the text is painted shortened with an
// ellipsis (the button keeps its whole text); with room again it grows back.
TEST_F(TextFitterTest, TooWideAtTheSmallestSizeIsShortenedAndGrowsBackWithRoom)
{
    setLetterSpacing(4.0);
    show();
    QPushButton *button = buttons[0];
    EXPECT_EQ(button->font().pointSizeF(), GUI::kSmallestTextPointSize);
    EXPECT_EQ(button->text(), QStringLiteral("Qualität schnell"));
    const QString shown = GUI::ShownText(button, button->text());
    ASSERT_TRUE(shown.endsWith(kEllipsis)) << shown.toStdString();
    EXPECT_LE(textWidth(button, shown), buttonRoom(button));

    // Painted as a button that carries the shortened text.
    QPushButton plain(shown, &window);
    plain.setFont(button->font());
    plain.setGeometry(0, 100, button->width(), button->height());
    plain.show();
    EXPECT_EQ(button->grab().toImage(), plain.grab().toImage());
    const QString entry = GUI::ShownText(list, list->itemText(1));
    EXPECT_TRUE(entry.endsWith(kEllipsis)) << entry.toStdString();

    window.setFixedWidth(1400);
    QCoreApplication::processEvents();
    EXPECT_EQ(button->font().pointSizeF(), 9.0);
    EXPECT_EQ(GUI::ShownText(button, button->text()), button->text());
}

// A text changed after the fit is fitted once it is painted.
TEST_F(TextFitterTest, ChangedTextIsFittedAgain)
{
    show();
    const int before = buttons[1]->width();
    buttons[0]->setText(QStringLiteral("schnell"));
    buttons[1]->setText(QStringLiteral("Qualität"));
    list->addItem(QStringLiteral("Interpolation S-Kurve quadratisch!"));
    label->setText(QStringLiteral("Ergebnisbild-Rauschen: 3"));
    for (int i = 0; i < 20 && buttons[1]->width() <= before; ++i)
        QTest::qWait(10);
    EXPECT_GT(buttons[1]->width(), before + 20);
    QTest::qWait(20);
    expectFitted(false);
}

TEST_F(TextFitterTest, PixelSizedFontsShrinkByPixels)
{
    QFont font = window.font();
    font.setPixelSize(12);
    window.setFont(font);
    show();
    EXPECT_EQ(buttons[0]->font().pointSizeF(), -1.0);
    EXPECT_LT(buttons[0]->font().pixelSize(), 12);
    // 7 points at the offscreen screen's 96 dots per inch, rounded up.
    EXPECT_GE(buttons[0]->font().pixelSize(), 10);
}

// The parent's font is followed: wider letters are fitted again, and a
// bolder weight reaches the fitted widgets.
TEST_F(TextFitterTest, ParentFontChangesAreFollowed)
{
    show();
    const qreal before = buttons[0]->font().pointSizeF();
    QFont font = window.font();
    font.setLetterSpacing(QFont::PercentageSpacing, 110.0);
    font.setBold(true);
    window.setFont(font);
    QCoreApplication::processEvents();
    for (const QWidget *widget : std::initializer_list<const QWidget *>{buttons[2], list, label}) {
        EXPECT_TRUE(widget->font().bold());
        EXPECT_EQ(widget->font().letterSpacing(), window.font().letterSpacing());
    }
    const qreal after = buttons[0]->font().pointSizeF();
    EXPECT_TRUE(after < before || after == GUI::kSmallestTextPointSize) << before << " -> " << after;
}

} // namespace
