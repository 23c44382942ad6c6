// The colour-scheme window: the family and marker derived from the colour
// handed in, the field and preview as painted, the ways out of the window
// and what each answers, and the mouse on the field and on the preview.
#include "ui/windows/styleselectwindow.h"

#include "MP_colortemp.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

constexpr int kW = HDRStyleSelectWindow::kFieldWidth;
constexpr int kH = HDRStyleSelectWindow::kFieldHeight;

int channelSum(int colour) { return ((colour >> 16) & 0xFF) + ((colour >> 8) & 0xFF) + (colour & 0xFF); }

// The field as the engine paints it, with its colour under the marker.
std::vector<unsigned int> paintedField(bool bright, float x, float y, int *colour)
{
    std::vector<unsigned int> field(size_t(kW) * kH);
    *colour = MP_UI_paintStyleColorSelect(field.data(), kW, kH, kW, bright ? 1 : 0, x, y);
    return field;
}

QImage labelImage(const QLabel *label) { return label->pixmap().toImage().convertToFormat(QImage::Format_ARGB32); }

void sendMouse(QWidget *widget, QEvent::Type type, QPointF position, Qt::MouseButtons buttons)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, position, widget->mapToGlobal(position), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

class StyleSelectWindowTest : public ::testing::Test
{
protected:
    // Hands in the pair, shows the window and returns once it is on screen.
    void open(int colour, bool border)
    {
        m_window.SetData(colour, border);
        m_window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_window));
    }
    // Runs the window modally; `whileOpen` acts once it is on screen.
    void run(int colour, bool border, const std::function<void()> &whileOpen)
    {
        m_window.SetData(colour, border);
        QTimer::singleShot(0, &m_window, whileOpen);
        m_window.exec();
    }
    void clickField(QPoint position) { QTest::mouseClick(m_window.m_pColorSelectLabel, Qt::LeftButton, {}, position); }

    HDRStyleSelectWindow m_window;
};

TEST_F(StyleSelectWindowTest, FamilyAndMarkerFollowTheColourHandedIn)
{
    const struct {
        int colour;
        bool bright;
    } cases[] = {{0x7F7F81, false}, {0x808080, true}, {0x3F3F3F, false}, {0xBFBFBF, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.colour);
        open(c.colour, true);
        EXPECT_EQ(m_window.m_pBrightCheckBox->isChecked(), c.bright);
        float x = -1.0f, y = -1.0f;
        MP_UI_getStyleColorSelectPos(400, 100, c.colour, c.bright ? 1 : 0, &x, &y);
        EXPECT_EQ(m_window.m_fPosX, x);
        EXPECT_EQ(m_window.m_fPosY, y);

        int colour = 0;
        const std::vector<unsigned int> field = paintedField(c.bright, x, y, &colour);
        EXPECT_EQ(m_window.m_iCurrentColor, colour);
        const QImage shown = labelImage(m_window.m_pColorSelectLabel);
        ASSERT_EQ(shown.size(), QSize(kW, kH));
        const QImage expected(reinterpret_cast<const uchar *>(field.data()), kW, kH, kW * 4, QImage::Format_ARGB32);
        EXPECT_EQ(shown, expected);
        const QImage preview = labelImage(m_window.m_pColorLabel);
        ASSERT_EQ(preview.size(), QSize(150, 150));
        for (int row = 0; row < 150; ++row)
            for (int column = 0; column < 150; ++column)
                ASSERT_EQ(preview.pixel(column, row), 0xFF000000u | unsigned(colour)) << column << "," << row;
        m_window.close();
    }
}

TEST_F(StyleSelectWindowTest, OnlyConfirmTakesTheCurrentPair)
{
    // Taken at once: the grey is not in the field, so the nearest tinted colour comes back.
    run(0x3F3F3F, true, [this] { m_window.m_pConfirmButton->click(); });
    EXPECT_NE(m_window.m_iStyleColor, 0x3F3F3F);
    EXPECT_EQ(m_window.m_iStyleColor, m_window.m_iCurrentColor);
    EXPECT_LE(channelSum(m_window.m_iStyleColor), 306);
    EXPECT_TRUE(m_window.m_bStyleBorder);

    // Every other way out answers the pair handed in, after clicks in the field.
    const std::pair<const char *, std::function<void()>> exits[] = {
        {"Verwerfen", [this] { m_window.m_pDiscardButton->click(); }},
        {"close button", [this] { m_window.close(); }},
        {"Escape", [this] { QTest::keyClick(&m_window, Qt::Key_Escape); }},
    };
    for (const auto &[name, leave] : exits) {
        SCOPED_TRACE(name);
        int picked = 0;
        run(0x3F3F3F, true, [&] {
            clickField(QPoint(300, 20));
            m_window.m_pBorderCheckBox->click();
            picked = m_window.m_iCurrentColor;
            leave();
        });
        EXPECT_FALSE(m_window.isVisible());
        EXPECT_NE(picked, 0x3F3F3F);
        EXPECT_EQ(m_window.m_iStyleColor, 0x3F3F3F);
        EXPECT_TRUE(m_window.m_bStyleBorder);
    }

    // The round design: unticked and taken gives false; discarded, the flag handed in.
    run(0x3F3F3F, true, [this] {
        m_window.m_pBorderCheckBox->click();
        m_window.m_pConfirmButton->click();
    });
    EXPECT_FALSE(m_window.m_bStyleBorder);
    run(0x3F3F3F, true, [this] {
        m_window.m_pBorderCheckBox->click();
        m_window.m_pDiscardButton->click();
    });
    EXPECT_TRUE(m_window.m_bStyleBorder);
    run(0x3F3F3F, false, [this] { m_window.m_pConfirmButton->click(); });
    EXPECT_FALSE(m_window.m_bStyleBorder);
    EXPECT_FALSE(m_window.m_pBorderCheckBox->isChecked());
}

TEST_F(StyleSelectWindowTest, MouseOnTheField)
{
    open(0x3F3F3F, true);
    // The top-left corner: the marker sits on column 0 and row 0, clipped.
    sendMouse(m_window.m_pColorSelectLabel, QEvent::MouseButtonPress, QPointF(0, 0), Qt::LeftButton);
    EXPECT_FLOAT_EQ(m_window.m_fPosX, 0.001f);
    EXPECT_FLOAT_EQ(m_window.m_fPosY, 0.001f);
    QImage field = labelImage(m_window.m_pColorSelectLabel);
    EXPECT_EQ(field.pixel(0, 0), 0xFFE5E5E5u);
    EXPECT_EQ(field.pixel(2, 2), 0xFFE5E5E5u);
    EXPECT_EQ(field.pixel(3, 0), 0xFF191919u);
    EXPECT_EQ(field.pixel(0, 3), 0xFF191919u);
    EXPECT_NE(field.pixel(4, 4), 0xFF191919u);

    // Dragging out past the bottom-right corner keeps the marker on the last column and row.
    sendMouse(m_window.m_pColorSelectLabel, QEvent::MouseMove, QPointF(200, 100), Qt::LeftButton);
    EXPECT_FLOAT_EQ(m_window.m_fPosX, 200.0f / kW);
    sendMouse(m_window.m_pColorSelectLabel, QEvent::MouseMove, QPointF(kW + 80, kH + 40), Qt::LeftButton);
    EXPECT_FLOAT_EQ(m_window.m_fPosX, 0.999f);
    EXPECT_FLOAT_EQ(m_window.m_fPosY, 0.999f);
    sendMouse(m_window.m_pColorSelectLabel, QEvent::MouseButtonRelease, QPointF(kW + 80, kH + 40), Qt::NoButton);
    field = labelImage(m_window.m_pColorSelectLabel);
    EXPECT_EQ(field.pixel(kW - 1, kH - 1), 0xFFE5E5E5u);
    EXPECT_EQ(field.pixel(kW - 4, kH - 1), 0xFF191919u);
    int colour = 0;
    paintedField(false, 0.999f, 0.999f, &colour);
    EXPECT_EQ(m_window.m_iCurrentColor, colour);

    // The bright box keeps the marker and switches field, preview and colour to the other family.
    clickField(QPoint(120, 30));
    const float x = m_window.m_fPosX, y = m_window.m_fPosY;
    for (bool bright : {true, false}) {
        m_window.m_pBrightCheckBox->click();
        EXPECT_EQ(m_window.m_pBrightCheckBox->isChecked(), bright);
        EXPECT_EQ(m_window.m_fPosX, x);
        EXPECT_EQ(m_window.m_fPosY, y);
        const std::vector<unsigned int> painted = paintedField(bright, x, y, &colour);
        EXPECT_EQ(m_window.m_iCurrentColor, colour);
        EXPECT_EQ(bright, channelSum(colour) >= 393);
        EXPECT_EQ(labelImage(m_window.m_pColorSelectLabel).pixel(10, 140), painted[140 * kW + 10]);
        EXPECT_EQ(labelImage(m_window.m_pColorLabel).pixel(75, 75), 0xFF000000u | unsigned(colour));
    }

    // Clicks on the preview change nothing.
    const int current = m_window.m_iCurrentColor;
    QTest::mouseClick(m_window.m_pColorLabel, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(m_window.m_fPosX, x);
    EXPECT_EQ(m_window.m_fPosY, y);
    EXPECT_EQ(m_window.m_iCurrentColor, current);
}

TEST_F(StyleSelectWindowTest, StartValuesAndTexts)
{
    EXPECT_EQ(m_window.m_iStyleColor, 0x5F5F5F);
    EXPECT_TRUE(m_window.m_bStyleBorder);
    EXPECT_EQ(m_window.m_fPosX, 0.5f);
    EXPECT_EQ(m_window.windowTitle(), QStringLiteral("Interface Stil anpassen"));
    EXPECT_EQ(m_window.m_pConfirmButton->text(), QStringLiteral("Übernehmen"));
    EXPECT_EQ(m_window.m_pDiscardButton->text(), QStringLiteral("Verwerfen"));
    EXPECT_EQ(m_window.m_pConfirmButton->toolTip(), QStringLiteral("<H3><p>tooltip Übernehmen</p></H3><p></p>"));
    EXPECT_EQ(m_window.m_pColorSelectLabel->size(), QSize(kW, kH));
    EXPECT_EQ(m_window.m_pColorLabel->size(), QSize(150, 150));
}

} // namespace
