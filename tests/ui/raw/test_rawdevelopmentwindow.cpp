// The RAW development options dialog on its own: what is built and shown, and
// the white-balance group's list, field and colour strip.
#include "rawdevelopment_fixture.h"

#include "MP_colortemp.h"
#include "textroom.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/hdrslider.h"
#include "ui/widgets/textfitter.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include <set>

namespace {

using RawDevelopmentFixture::DevelopmentTest;

// The strip as the painting routine draws it for the position of t kelvin.
QImage paintedStrip(float t)
{
    QImage strip(100, 30, QImage::Format_ARGB32);
    MP_UI_paintColorTemperatur(reinterpret_cast<unsigned int *>(strip.bits()), 100, 30, 100, 1000.0f, 16500.0f,
                               (t - 1000.0f) / 15500.0f);
    return strip;
}

QImage shownStrip(const HDRRAWDevelopmentWindow &dialog)
{
    return dialog.m_pWhiteBalanceColorLabel->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
}

// The marker's column: two columns right of the first one that differs from
// the unmarked strip; -1 when the strip carries no marker.
int markerColumn(const QImage &strip)
{
    const QImage plain = paintedStrip(-100000.0f);
    for (int x = 0; x < strip.width(); ++x)
        if (strip.pixel(x, 10) != plain.pixel(x, 10))
            return x + 2;
    return -1;
}

int rowOf(const QListWidget *list, const QString &text)
{
    const QList<QListWidgetItem *> found = list->findItems(text, Qt::MatchExactly);
    return found.isEmpty() ? -1 : list->row(found.first());
}

TEST_F(DevelopmentTest, BuiltDialogIsTheGlobalOneAndShowsOnlyItsVisibleGroups)
{
    Build();
    EXPECT_EQ(g_pRAWDevelopment, dialog.get());
    EXPECT_EQ(dialog->focusWidget(), dialog->m_pConfirmButton);

    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    const HDRRAWDevelopmentWindow &d = *dialog;
    for (QWidget *shown : std::initializer_list<QWidget *>{
             d.m_pColorspaceGroupBox, d.m_pColorspaceComboBox, d.m_pWhiteBalanceGroupBox, d.m_pWhiteBalanceListWidget,
             d.m_pWhiteBalanceMinLabel, d.m_pWhiteBalanceTextLabel, d.m_pWhiteBalanceSpinBox, d.m_pWhiteBalanceMaxLabel,
             d.m_pWhiteBalanceColorLabel, d.m_pRAWOptionsGroupBox, d.m_pRAWOptimizeCheckBox, d.m_pOrientationCheckBox,
             d.m_pAlignmentGroupBox, d.m_pAlignmentQualityButton1, d.m_pAlignmentQualityButton2,
             d.m_pAlignmentQualityButton3, d.m_pAlignmentQualityButton4, d.m_pAlignmentReduceArtifactsComboBox,
             d.m_pDefaultButton, d.m_pShowAgainCheckBox, d.m_pConfirmButton})
        EXPECT_TRUE(shown->isVisible()) << shown->toolTip().toStdString();
    for (QWidget *hidden : std::initializer_list<QWidget *>{
             d.m_pImageTypeGroupBox, d.Typ1Button, d.Typ9Button, d.m_pScaleGroupBox, d.m_pScaleSpinBox,
             d.m_pScaleComboBox, d.m_pDenoiseGroupBox, d.m_pDenoiseQualityButton1, d.m_pDenoiseSlider,
             d.m_pOptimizeGroupBox, d.m_pOptimizeDarkGreyCheckBox, d.m_pAlignmentAutoCropCheckBox,
             d.m_pAlignmentDisplacementCheckBox, d.m_pAlignmentRotateCheckBox, d.m_pAlignmentZoomCheckBox,
             d.m_pAlignmentDetailCheckBox, d.m_pAlignmentMicroDetailsCheckBox, d.m_pAlignmentAccuracySlider,
             d.m_pAlignmentSearchRadiusSlider, d.m_pAlignmentAlignGeneticCheckBox, d.m_pDeGhostGroupBox,
             d.m_pDeGhostLocalComboBox, d.m_pDeGhostPanoramaCheckBox})
        EXPECT_FALSE(hidden->isVisible()) << hidden->toolTip().toStdString();

    // Inside the alignment group: the four quality buttons ("Qualität normal"
    // ticked), the interpolation row and two 5 x 5 spacers, nothing else.
    EXPECT_TRUE(d.m_pAlignmentQualityButton2->isChecked());
    EXPECT_EQ(d.m_pAlignmentQualityButton2->text(), QStringLiteral("Qualität normal"));
    QStringList visibleInAlignment;
    int spacers = 0;
    for (QWidget *child : d.m_pAlignmentGroupBox->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (!child->isVisible())
            continue;
        if (child->size() == QSize(5, 5) && QByteArray(child->metaObject()->className()) == "QWidget")
            ++spacers;
        else if (auto *label = qobject_cast<QLabel *>(child))
            visibleInAlignment << label->text();
        else
            visibleInAlignment << QString::fromLatin1(child->metaObject()->className());
    }
    EXPECT_EQ(spacers, 2);
    visibleInAlignment.sort();
    EXPECT_EQ(visibleInAlignment, (QStringList{"GUI::CComboBox", "Interpolation:", "QPushButton", "QPushButton",
                                               "QPushButton", "QPushButton"}));
    // The four quality texts are whole and readable inside the group's fixed
    // width, and so is every entry of the interpolation list, in whatever
    // font family the machine has.
    for (QPushButton *button : {d.m_pAlignmentQualityButton1, d.m_pAlignmentQualityButton2,
                                d.m_pAlignmentQualityButton3, d.m_pAlignmentQualityButton4}) {
        SCOPED_TRACE(button->text().toStdString());
        EXPECT_LE(TextRoom::textWidth(button, button->text()), TextRoom::of(button));
        EXPECT_GE(button->font().pointSizeF(), 7.0);
        EXPECT_TRUE(d.m_pAlignmentGroupBox->contentsRect().contains(button->geometry()));
    }
    const QComboBox *list = d.m_pAlignmentReduceArtifactsComboBox;
    for (int i = 0; i < list->count(); ++i)
        EXPECT_LE(TextRoom::textWidth(list, list->itemText(i)), TextRoom::of(list)) << list->itemText(i).toStdString();
    EXPECT_GE(list->font().pointSizeF(), 7.0);
}

// In a font too wide for the group even at the smallest size (a monospaced
// one, say), a quality text is shortened at its start: the end, where the
// qualities differ, stays.
TEST_F(DevelopmentTest, QualityTextsTooWideForAnySizeKeepTheirEnds)
{
    // Wide letters in the application's font (a font set on the dialog does
    // not reach buttons that carry a style sheet of their own).
    const QFont applicationFont = QApplication::font();
    struct Restore
    {
        QFont font;
        ~Restore() { QApplication::setFont(font); }
    } restore{applicationFont};
    QFont wide = applicationFont;
    wide.setLetterSpacing(QFont::AbsoluteSpacing, 3.0);
    QApplication::setFont(wide);
    Build();
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    QPushButton *button = dialog->m_pAlignmentQualityButton1;
    EXPECT_EQ(button->font().pointSizeF(), GUI::kSmallestTextPointSize);
    const QString shown = GUI::ShownText(button, button->text(), Qt::ElideLeft);
    ASSERT_TRUE(shown.startsWith(QChar(0x2026))) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QStringLiteral("schnell"))) << shown.toStdString();
    EXPECT_LE(TextRoom::textWidth(button, shown), TextRoom::of(button));

    // Painted as a button of the same look that carries the shortened text.
    QPushButton plain(shown, button->parentWidget());
    plain.setStyleSheet(button->styleSheet());
    plain.setCheckable(true);
    plain.setFont(button->font());
    plain.setGeometry(button->geometry().translated(0, 40));
    plain.show();
    EXPECT_EQ(button->grab().toImage(), plain.grab().toImage());
}

TEST_F(DevelopmentTest, ListsAndScaleFieldTakeTheirRanges)
{
    Build();
    dialog->show();
    EXPECT_EQ(dialog->m_pColorspaceComboBox->count(), 24);
    EXPECT_EQ(dialog->m_pColorspaceComboBox->maxVisibleItems(), 24);
    EXPECT_EQ(dialog->m_pColorspaceComboBox->itemText(1), QStringLiteral("Colorspace Adobe RGB"));
    EXPECT_EQ(dialog->m_pScaleComboBox->count(), 6);
    EXPECT_EQ(dialog->m_pScaleComboBox->maxVisibleItems(), 6);
    EXPECT_EQ(dialog->m_pAlignmentReduceArtifactsComboBox->count(), 7);
    EXPECT_EQ(dialog->m_pDeGhostLocalComboBox->count(), 4);
    EXPECT_EQ(dialog->m_pDeGhostLocalComboBox->maxVisibleItems(), 4);
    EXPECT_EQ(dialog->m_pDeGhostLocalComboBox->currentIndex(), 2);

    QDoubleSpinBox *scale = dialog->m_pScaleSpinBox;
    EXPECT_EQ(scale->minimum(), 25.0);
    EXPECT_EQ(scale->maximum(), 400.0);
    EXPECT_EQ(scale->singleStep(), 10.0);
    EXPECT_EQ(scale->decimals(), 0);
    EXPECT_EQ(scale->prefix(), QStringLiteral(" "));
    EXPECT_EQ(scale->suffix(), QStringLiteral(" %"));
    scale->setValue(1000.0);
    EXPECT_EQ(scale->value(), 400.0);

    EXPECT_EQ(dialog->m_pWhiteBalanceSpinBox->minimum(), 1000);
    EXPECT_EQ(dialog->m_pWhiteBalanceSpinBox->maximum(), 16500);
    EXPECT_EQ(dialog->m_pWhiteBalanceSpinBox->buttonSymbols(), QAbstractSpinBox::NoButtons);
    EXPECT_EQ(dialog->m_pWhiteBalanceColorLabel->size(), QSize(270, 30));
    EXPECT_EQ(dialog->m_pWhiteBalanceMinLabel->text(), QStringLiteral("1000K"));
    EXPECT_EQ(dialog->m_pWhiteBalanceMaxLabel->text(), QStringLiteral("16500K"));
}

TEST_F(DevelopmentTest, LightSourceRowsCarryTheirKelvinAndTint)
{
    Build();
    const QListWidget *list = dialog->m_pWhiteBalanceListWidget;
    ASSERT_EQ(list->count(), 15);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("automatisch"));
    EXPECT_EQ(list->item(0)->data(Qt::UserRole).toInt(), -1);
    EXPECT_EQ(list->item(0)->background().style(), Qt::NoBrush);
    const int kelvin[] = {-1, 1500, 2680, 2800, 3000, 3200, 4000, 5000, 5500, 5700, 7000, 8000, 9000, 15000, 0};
    for (int row = 1; row < 15; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(list->item(row)->data(Qt::UserRole).toInt(), kelvin[row]);
        float r = 0.0f, g = 0.0f, b = 0.0f;
        MP_UI_GetRGBFromTemperatur(&r, &g, &b, float(kelvin[row]));
        EXPECT_EQ(list->item(row)->background().color(),
                  QColor(int(r * 255.0f), int(g * 255.0f), int(b * 255.0f), 64));
        EXPECT_EQ(list->item(row)->isHidden(), row == 14);
    }
    EXPECT_EQ(list->item(14)->text(), QStringLiteral("###invisible###"));
}

TEST_F(DevelopmentTest, LightSourcesSetTemperatureFieldAndMarker)
{
    Build();
    dialog->m_pWhiteBalanceGroupBox->setChecked(true);
    QListWidget *list = dialog->m_pWhiteBalanceListWidget;
    const struct {
        const char *light;
        float kelvin;
        int column;
    } cases[] = {{"Mittagssonne", 5700.0f, 30}, {"Kerzenschein", 1500.0f, 3}, {"nördliches Himmelslicht", 15000.0f, 90}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.light);
        list->setCurrentRow(rowOf(list, QString::fromUtf8(c.light)));
        EXPECT_EQ(dialog->m_fWhiteBalanceTemperature, c.kelvin);
        EXPECT_EQ(dialog->m_pWhiteBalanceSpinBox->value(), int(c.kelvin));
        const QImage strip = shownStrip(*dialog);
        EXPECT_EQ(strip, paintedStrip(c.kelvin));
        EXPECT_EQ(markerColumn(strip), c.column);
        EXPECT_TRUE(dialog->m_pWhiteBalanceSpinBox->styleSheet().contains(QStringLiteral("QSpinBox { color: #")));
    }

    // A typed temperature selects the hidden row and keeps the black text.
    HDRWhiteBalanceSpinBox *field = dialog->m_pWhiteBalanceSpinBox;
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("6500"));
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(dialog->m_fWhiteBalanceTemperature, 6500.0f);
    EXPECT_EQ(markerColumn(shownStrip(*dialog)), 35);
    EXPECT_EQ(list->currentRow(), 14);
    EXPECT_TRUE(field->styleSheet().startsWith(QStringLiteral("QSpinBox { color: black; }")));

    // "automatisch": no marker, the number hidden, the field at its minimum.
    list->setCurrentRow(0);
    EXPECT_FLOAT_EQ(dialog->m_fWhiteBalanceTemperature, -0.99993896f);
    EXPECT_EQ(field->value(), 1000);
    EXPECT_EQ(markerColumn(shownStrip(*dialog)), -1);
    EXPECT_TRUE(field->styleSheet().startsWith(QStringLiteral("QSpinBox { color: transparent; }")));

    // The hidden row itself changes nothing.
    dialog->whiteBalanceSelected(14);
    EXPECT_FLOAT_EQ(dialog->m_fWhiteBalanceTemperature, -0.99993896f);
}

TEST_F(DevelopmentTest, StripPressAndDragGiveClampedTemperatures)
{
    Build();
    dialog->m_pWhiteBalanceGroupBox->setChecked(true);
    dialog->show();
    HDRWhiteBalanceLabel *strip = dialog->m_pWhiteBalanceColorLabel;
    ASSERT_EQ(strip->width(), 270);
    QTest::mousePress(strip, Qt::LeftButton, Qt::NoModifier, QPoint(137, 15));
    EXPECT_NEAR(dialog->m_fWhiteBalanceTemperature, 8864.8f, 0.05f);
    EXPECT_EQ(dialog->m_pWhiteBalanceSpinBox->value(), 8864);
    EXPECT_EQ(dialog->m_pWhiteBalanceListWidget->currentRow(), 14);

    const struct {
        int x;
        float kelvin;
    } drags[] = {{400, 16500.0f}, {-20, 1000.0f}, {0, 1000.0f}};
    for (const auto &drag : drags) {
        SCOPED_TRACE(drag.x);
        QMouseEvent move(QEvent::MouseMove, QPointF(drag.x, 15), strip->mapToGlobal(QPointF(drag.x, 15)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(strip, &move);
        EXPECT_EQ(dialog->m_fWhiteBalanceTemperature, drag.kelvin);
        EXPECT_EQ(dialog->m_pWhiteBalanceSpinBox->value(), int(drag.kelvin));
    }
    QTest::mouseRelease(strip, Qt::LeftButton, Qt::NoModifier, QPoint(0, 15));
}

TEST_F(DevelopmentTest, LocalMethodListFollowsGroupAndLocalBox)
{
    Build();
    const struct {
        bool group, local, enabled;
    } cases[] = {{true, true, true}, {true, false, false}, {false, true, false}, {false, false, false}};
    for (const auto &c : cases) {
        dialog->m_pDeGhostGroupBox->setChecked(c.group);
        dialog->m_pDeGhostLocalCheckBox->setChecked(c.local);
        dialog->deGhostLocalClicked();
        EXPECT_EQ(dialog->m_pDeGhostLocalComboBox->isEnabled(), c.enabled) << c.group << c.local;
    }
}

} // namespace
