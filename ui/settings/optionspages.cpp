// The five pages of the settings dialog: layout, texts, tooltips and the
// first state of every control. Each control gets its first state before its
// signal is connected, so building the pages runs no slot.
#include "ui/settings/optionswindow.h"

#include "ui/widgets/controls.h"
#include "ui/widgets/hdrslider.h"
#include "ui/widgets/textfitter.h"

#include "core/options.h"
#include "core/progressservices.h"
#include "MP_calc.h"
#include "MP_runtime.h"
#include "platform/paths.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr int kPageWidth = 798;

QString tr(const char *key) { return HDROptionsWindow::tr(key); }
QString tip(const char *key) { return HDROptionsWindow::ToolTip(key); }

QWidget *newPage(const char *objectName)
{
    auto *page = new QWidget;
    page->setObjectName(QLatin1String(objectName));
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(20);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    page->setFixedWidth(kPageWidth);
    return page;
}

QGroupBox *addGroup(QWidget *page, const QString &title)
{
    auto *group = new QGroupBox(title, page);
    group->setFixedWidth(kPageWidth);
    page->layout()->addWidget(group);
    return group;
}

// The group's vertical layout, its item aligned left and vertically centred.
QVBoxLayout *groupColumn(QGroupBox *group, bool narrowMargins)
{
    auto *layout = new QVBoxLayout(group);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    if (narrowMargins)
        layout->setContentsMargins(12, 1, 12, 1);
    return layout;
}

QHBoxLayout *addRow(QBoxLayout *parent, Qt::Alignment alignment = {})
{
    auto *row = new QHBoxLayout;
    parent->addLayout(row);
    if (alignment)
        row->setAlignment(alignment);
    return row;
}

QLabel *addLabel(QBoxLayout *row, const QString &text, int width = -1)
{
    auto *label = new QLabel(text);
    if (width >= 0) {
        label->setFixedWidth(width);
        GUI::CTextFitter::Fit({label});
    }
    row->addWidget(label);
    return label;
}

QCheckBox *addCheckBox(QBoxLayout *row, const char *text, const char *tipKey, bool checked)
{
    auto *box = new QCheckBox(tr(text));
    if (tipKey)
        box->setToolTip(tip(tipKey));
    box->setChecked(checked);
    row->addWidget(box);
    return box;
}

GUI::CComboBox *addComboBox(QBoxLayout *row, std::initializer_list<const char *> entries, int width,
                            const char *tipKey)
{
    auto *combo = new GUI::CComboBox;
    for (const char *entry : entries)
        combo->addItem(tr(entry));
    combo->setFixedWidth(width);
    if (tipKey)
        combo->setToolTip(tip(tipKey));
    row->addWidget(combo);
    return combo;
}

GUI::QLineEditExt *addLineEdit(QBoxLayout *row, const QString &text, const char *tipKey, int width)
{
    auto *edit = new GUI::QLineEditExt(text);
    edit->setFixedSize(width, 24);
    if (tipKey)
        edit->setToolTip(tip(tipKey));
    edit->setContextMenuPolicy(Qt::NoContextMenu);
    row->addWidget(edit);
    return edit;
}

QDoubleSpinBox *addDoubleSpinBox(QBoxLayout *row, QSize size, const char *tipKey, int decimals, double min,
                                 double max, double step)
{
    auto *box = new QDoubleSpinBox;
    box->setFixedSize(size);
    box->setToolTip(tip(tipKey));
    box->setDecimals(decimals);
    box->setRange(min, max);
    box->setSingleStep(step);
    box->setAccelerated(true);
    box->setContextMenuPolicy(Qt::NoContextMenu);
    row->addWidget(box);
    return box;
}

// A labelled slider as the dialog uses them: snap 1, values taken while
// dragging, no centred mid area.
HDRSlider *addSlider(QBoxLayout *row, const char *name, const char *left, const char *right, const QString &unit,
                     int min, int max, int step, const char *stops, int centre, int width, const char *tipKey)
{
    auto *slider = new HDRSlider(nullptr, tr(name), left[0] ? tr(left) : QString(), right[0] ? tr(right) : QString(),
                                 unit, min, max, step, 1, true, QLatin1String(stops), false);
    slider->setFixedWidth(width);
    slider->setToolTip(tip(tipKey));
    slider->SetCenterValueInt(centre);
    row->addWidget(slider);
    return slider;
}

QPushButton *addButton(QBoxLayout *row, const QString &text, QSize size, const char *tipKey)
{
    auto *button = new QPushButton(text);
    button->setFixedSize(size);
    button->setToolTip(tip(tipKey));
    row->addWidget(button);
    return button;
}

// A preview square: no text, centred, inset border in the scheme's border
// colour around a dark ground.
QLabel *addPreviewSquare(QBoxLayout *row, QSize size, const char *tipKey)
{
    auto *label = new QLabel;
    label->setFixedSize(size);
    label->setAlignment(Qt::AlignCenter);
    label->setScaledContents(false);
    label->setToolTip(tip(tipKey));
    const QString sheet = QStringLiteral("border-style: inset; border-width: 2px; border-color: #STYLE_BORDERCOLOR; "
                                         "background: rgb(%1,%1,%1);")
                              .arg(46);
    label->setStyleSheet(ProgressServices::get().replaceStyleSheetCodes(sheet));
    row->addWidget(label);
    return label;
}

void addPlainSpacer(QBoxLayout *row, int width)
{
    row->addSpacerItem(new QSpacerItem(width, 1, QSizePolicy::Preferred, QSizePolicy::Fixed));
}

} // namespace

double HDROptionsWindow::UserVolumeSizeGB()
{
    double totalGB = -1.0;
    double freeGB = -1.0;
    const QByteArray folder = (Platform::userFolder() + QLatin1Char('/')).toUtf8();
    MP_UI_GetDiskSpaceInformationInGB(folder.constData(), &totalGB, &freeGB);
    return totalGB;
}

void HDROptionsWindow::SetExportNameWidgetsVisible(bool visible)
{
    for (QWidget *widget : std::initializer_list<QWidget *>{m_pExportPrefixLabel, m_pExportPrefixLineEdit,
                                                            m_pExportSuffixLabel, m_pExportSuffixLineEdit,
                                                            m_pSuffixInfoLabel})
        widget->setVisible(visible);
}

// --- "Programm" ------------------------------------------------------------

void HDROptionsWindow::BuildProgramPage()
{
    m_pProgramPage = newPage("properties_program");

    // Default folders.
    {
        QGroupBox *group = addGroup(m_pProgramPage, tr("Standardpfade"));
        auto *outer = new QHBoxLayout(group);
        outer->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        outer->setSizeConstraint(QLayout::SetFixedSize);
        auto *rows = new QVBoxLayout;
        rows->setSpacing(6);
        outer->addLayout(rows);
        outer->addSpacing(100);
        static const char *const names[kPathCount] = {QT_TRANSLATE_NOOP("HDROptionsWindow", "Projekte"), QT_TRANSLATE_NOOP("HDROptionsWindow", "Belichtungsreihen"), QT_TRANSLATE_NOOP("HDROptionsWindow", "Einzelbilder"),
                                                      QT_TRANSLATE_NOOP("HDROptionsWindow", "Ergebnisbilder"), QT_TRANSLATE_NOOP("HDROptionsWindow", "Voreinstellungen")};
        static const char *const tips[kPathCount] = {QT_TRANSLATE_NOOP("HDROptionsWindow", "PATH_PROJECTS"), QT_TRANSLATE_NOOP("HDROptionsWindow", "PATH_SERIES"), QT_TRANSLATE_NOOP("HDROptionsWindow", "PATH_SINGLE"), QT_TRANSLATE_NOOP("HDROptionsWindow", "PATH_RESULTS"),
                                                     QT_TRANSLATE_NOOP("HDROptionsWindow", "PATH_PRESETS")};
        for (int i = 0; i < kPathCount; ++i) {
            QHBoxLayout *row = addRow(rows);
            row->setSpacing(10);
            row->setContentsMargins(0, 0, 0, 0);
            m_pPathLabels[i] = addLabel(row, tr(names[i]), 194);
            m_pPathLineEdits[i] = addLineEdit(row, QString(), tips[i], 400);
            m_pPathButtons[i] = addButton(row, QStringLiteral("..."), QSize(64, 24), QT_TRANSLATE_NOOP("HDROptionsWindow", "Pfad auswählen"));
            m_pPathButtons[i]->setFlat(true);
            row->setAlignment(m_pPathButtons[i], Qt::AlignRight | Qt::AlignVCenter);
            connect(m_pPathLineEdits[i], &QLineEdit::textChanged, this, &HDROptionsWindow::anythingChanged);
            connect(m_pPathButtons[i], &QPushButton::clicked, this, &HDROptionsWindow::selectPathClicked);
        }
        m_pPathLabels[PATH_SERIES]->hide();
        m_pPathLineEdits[PATH_SERIES]->hide();
        m_pPathButtons[PATH_SERIES]->hide();
    }

    // HDR gamma (kept hidden).
    {
        QGroupBox *group = addGroup(m_pProgramPage, tr("Gamma Optionen"));
        QHBoxLayout *row = addRow(groupColumn(group, true));
        addLabel(row, tr("HDR Gamma-Wert"), 157);
        m_pGammaSpinBox = addDoubleSpinBox(row, QSize(50, 24), QT_TRANSLATE_NOOP("HDROptionsWindow", "Tooltip HDR Gamma Wert"), 1, 0.1, 9.9, 0.1);
        row->addSpacing(107);
        addLabel(row, tr("Wird nur bei Fließkomma-Bildformaten genutzt."));
        m_pGammaViewCheckBox = addCheckBox(row, QT_TRANSLATE_NOOP("HDROptionsWindow", "HDR-Gamma in der Bildanzeige"), QT_TRANSLATE_NOOP("HDROptionsWindow", "Tooltip HDR Gamma View"), false);
        connect(m_pGammaSpinBox, &QDoubleSpinBox::valueChanged, this, &HDROptionsWindow::anythingChanged);
        connect(m_pGammaViewCheckBox, &QCheckBox::toggled, this, &HDROptionsWindow::anythingChanged);
        m_pGammaViewCheckBox->hide();
        group->hide();
    }

    // Language.
    {
        QGroupBox *group = addGroup(m_pProgramPage, tr("Sprache"));
        QHBoxLayout *row = addRow(groupColumn(group, true));
        m_pLanguageLabel = addLabel(row, tr("Anzeigesprache"), 160);
        m_pLanguageComboBox = addComboBox(row, {}, 150, nullptr);
        const COptions *options = COptions::getInstance();
        for (int i = 0; i < 8; ++i) {
            const QString locale = QLatin1String(COptions::LOCALES[i]);
            if (options->IsLocaleAvailable(locale))
                m_pLanguageComboBox->addItem(tr(LOCALE_NAMES[i]), locale);
        }
        if (m_pLanguageComboBox->count() == 0) {
            for (int i = 0; i < 8; ++i)
                if (QLatin1String(COptions::LOCALES[i]) == QLatin1String("en_GB"))
                    m_pLanguageComboBox->addItem(tr(LOCALE_NAMES[i]), QLatin1String(COptions::LOCALES[i]));
        }
        FromLocale();
        row->addSpacing(10);
        m_pRestartLabel = addLabel(row, tr("Erfordert einen Neustart des Programms."));
        connect(m_pLanguageComboBox, &QComboBox::currentIndexChanged, this, &HDROptionsWindow::anythingChanged);
    }

    // GPU acceleration (kept hidden).
    {
        QGroupBox *group = addGroup(m_pProgramPage, tr("GPU Beschleunigung"));
        QHBoxLayout *row = addRow(groupColumn(group, true));
        m_pOpenCLCheckBox = addCheckBox(row, QT_TRANSLATE_NOOP("HDROptionsWindow", "OpenCL verwenden"), QT_TRANSLATE_NOOP("HDROptionsWindow", "OpenCL aktivieren/deaktivieren"), false);
        // Only while the engine is not forced onto the processor.
        m_pOpenCLCheckBox->setEnabled(MP_UI_GetCalcForceMode() == 0);
        if (!m_pOpenCLCheckBox->isEnabled())
            group->setTitle(group->title() + QStringLiteral(" (") + tr("OpenCL nicht verfügbar")
                            + QStringLiteral(")"));
        connect(m_pOpenCLCheckBox, &QCheckBox::toggled, this, &HDROptionsWindow::anythingChanged);
        group->hide();
    }

    // Tooltips.
    {
        QGroupBox *group = addGroup(m_pProgramPage, tr("Groupbox ToolTips"));
        auto *row = new QHBoxLayout(group);
        m_pToolTipsCheckBox = addCheckBox(row, QT_TRANSLATE_NOOP("HDROptionsWindow", "ToolTips Aktivieren"), QT_TRANSLATE_NOOP("HDROptionsWindow", "ToolTips aktivieren/deaktivieren"), true);
        connect(m_pToolTipsCheckBox, &QCheckBox::toggled, this, &HDROptionsWindow::anythingChanged);
        group->show();
    }

    // Progress window.
    {
        QGroupBox *group = addGroup(m_pProgramPage, tr("Fortschrittsanzeige"));
        QHBoxLayout *row = addRow(groupColumn(group, true));
        m_pProgressBarLabel = addLabel(row, tr("Fortschrittsbalken:"), 160);
        m_pProgressBarComboBox = addComboBox(row,
                                             {QT_TRANSLATE_NOOP("HDROptionsWindow", "ProgressBar Nie"), QT_TRANSLATE_NOOP("HDROptionsWindow", "ProgressBar nach 1/2 Sekunden"),
                                              QT_TRANSLATE_NOOP("HDROptionsWindow", "ProgressBar nach 1 Sekunden"), QT_TRANSLATE_NOOP("HDROptionsWindow", "ProgressBar Immer")},
                                             250, QT_TRANSLATE_NOOP("HDROptionsWindow", "tooltip ProgressBar ComboBox"));
        m_pProgressBarComboBox->setCurrentIndex(3);
        connect(m_pProgressBarComboBox, &QComboBox::currentIndexChanged, this, &HDROptionsWindow::anythingChanged);
    }

    // Project compression (kept hidden).
    {
        QGroupBox *group = addGroup(m_pProgramPage, tr("Projekte"));
        QHBoxLayout *row = addRow(groupColumn(group, true));
        addLabel(row, tr("Kompression"), 157);
        m_pCompressionSlider = addSlider(row, QT_TRANSLATE_NOOP("HDROptionsWindow", "Stufe"), QT_TRANSLATE_NOOP("HDROptionsWindow", "aus"), QT_TRANSLATE_NOOP("HDROptionsWindow", "hoch"), QStringLiteral(" "), 0, 5, 1,
                                         "stop:0 #2f2f2f, stop:0.5 #7f7f7f, stop:1 #dfdfdf", 2, 220,
                                         QT_TRANSLATE_NOOP("HDROptionsWindow", "Tooltip Projektkompression"));
        row->addSpacing(107);
        connect(m_pCompressionSlider, &HDRSlider::valueUpdated, this, &HDROptionsWindow::CompressionLevelChanged);
        group->hide();
    }

    // Undo.
    {
        QGroupBox *group = addGroup(m_pProgramPage, tr("Undo"));
        QVBoxLayout *column = groupColumn(group, true);
        QHBoxLayout *first = addRow(column);
        addLabel(first, tr("Undo-Speicherung"), 157);
        m_pUndoSaveCheckBox = addCheckBox(first, QT_TRANSLATE_NOOP("HDROptionsWindow", "Undo Stufen in Projekten speichern"),
                                          QT_TRANSLATE_NOOP("HDROptionsWindow", "Tooltip Undo in Projekten speichern"), true);
        first->addSpacing(107);
        connect(m_pUndoSaveCheckBox, &QCheckBox::clicked, this, &HDROptionsWindow::UndoSaveChanged);

        QHBoxLayout *second = addRow(column, Qt::AlignLeft | Qt::AlignVCenter);
        addLabel(second, QString(), 157);
        addLabel(second, tr("maximale Undo-Stufen"), 152);
        m_pUndoMaxAmount = addComboBox(second, {QT_TRANSLATE_NOOP("HDROptionsWindow", "1"), QT_TRANSLATE_NOOP("HDROptionsWindow", "5"), QT_TRANSLATE_NOOP("HDROptionsWindow", "10"), QT_TRANSLATE_NOOP("HDROptionsWindow", "20"), QT_TRANSLATE_NOOP("HDROptionsWindow", "50"), QT_TRANSLATE_NOOP("HDROptionsWindow", "beliebig")}, 115,
                                       QT_TRANSLATE_NOOP("HDROptionsWindow", "tooltip m_pUndoMaxAmount"));
        connect(m_pUndoMaxAmount, &QComboBox::currentIndexChanged, this, &HDROptionsWindow::anythingChanged);
        addLabel(second, QString(), 20);
        addLabel(second, tr("minimal freier Speicherplatz"), 197);

        // 1 .. the whole gigabytes of the volume holding the per-user folder.
        const double totalGB = UserVolumeSizeGB();
        const double maximum = totalGB >= 1.0 ? std::floor(totalGB) : 1.0;
        m_pUndoSafetySpinBox = addDoubleSpinBox(second, QSize(70, 24), QT_TRANSLATE_NOOP("HDROptionsWindow", "Tooltip UndoSafetySpeicherplatz"), 0, 1.0,
                                                maximum, 1.0);
        m_pUndoSafetySpinBox->setSuffix(tr(" GB"));
        connect(m_pUndoSafetySpinBox, &QDoubleSpinBox::valueChanged, this, &HDROptionsWindow::anythingChanged);
    }

    // Preview size (kept hidden).
    {
        QGroupBox *group = addGroup(m_pProgramPage, tr("Groupbox Previewgröße"));
        QHBoxLayout *row = addRow(groupColumn(group, true));
        addLabel(row, tr("Previewgröße"), 157);
        m_pPreviewOneToOneButton = addButton(row, tr("1:1 Pixel"), QSize(120, 18), QT_TRANSLATE_NOOP("HDROptionsWindow", "Tooltip 1:1 Pixel"));
        m_pPreviewFastButton = addButton(row, tr("schnell"), QSize(120, 18), QT_TRANSLATE_NOOP("HDROptionsWindow", "Tooltip Schnell"));
        for (QPushButton *button : {m_pPreviewOneToOneButton, m_pPreviewFastButton}) {
            button->setCheckable(true);
            connect(button, &QPushButton::clicked, this, &HDROptionsWindow::previewSizeClicked);
        }
        row->addSpacing(30);
        addLabel(row, QString());
        m_pPreviewSizeSpinBox = addDoubleSpinBox(row, QSize(150, 24), QT_TRANSLATE_NOOP("HDROptionsWindow", "Tooltip HDR Preview Size"), 2, 0.3, 2.5, 0.1);
        m_pPreviewSizeSpinBox->setSuffix(QStringLiteral(" ") + tr("Megapixel"));
        connect(m_pPreviewSizeSpinBox, &QDoubleSpinBox::valueChanged, this, &HDROptionsWindow::anythingChanged);
        group->hide();
    }
}

// --- "Export" --------------------------------------------------------------

void HDROptionsWindow::BuildExportPage()
{
    m_pExportPage = newPage("properties_program");
    m_strExternalNames[0] = tr("Bildbearbeiter");
    m_strExternalNames[1] = tr("Bildbearbeiter CS6");
    m_strExternalNames[2] = tr("Bildbearbeiter LR4");
    m_strExternalNames[3] = tr("Bildbearbeiter ELE11");

    QGroupBox *group = addGroup(m_pExportPage, tr("Externe Programme"));
    auto *outer = new QHBoxLayout(group);
    outer->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    outer->setSizeConstraint(QLayout::SetFixedSize);
    auto *column = new QVBoxLayout;
    outer->addLayout(column);
    outer->addSpacing(100);

    QHBoxLayout *formatRow = addRow(column, Qt::AlignLeft | Qt::AlignVCenter);
    m_pExportFormatLabel = addLabel(formatRow, tr("Exportformat:"), 208);
    m_pExportFormatComboBox = addComboBox(formatRow, {}, 155, QT_TRANSLATE_NOOP("HDROptionsWindow", "tooltip Exportformat"));
    m_pExportFormatComboBox->addItem(tr("TIF 8-Bit (*.tif)"), QStringLiteral(".tif"));
    m_pExportFormatComboBox->addItem(tr("Jpeg 8-Bit (*.jpg)"), QStringLiteral(".jpg"));
    m_pExportFormatComboBox->addItem(tr("TIFF 16-Bit (*.tiff)"), QStringLiteral(".tiff"));
    m_pExportFormatComboBox->setCurrentIndex(2);
    addPlainSpacer(formatRow, 1);
    m_pUseOriginalPathCheckBox = addCheckBox(formatRow, QT_TRANSLATE_NOOP("HDROptionsWindow", "Exportdateien im Originalpfad speichern"),
                                             QT_TRANSLATE_NOOP("HDROptionsWindow", "Tooltip im Originalpfad speichern"), false);
    connect(m_pExportFormatComboBox, &QComboBox::currentIndexChanged, this, &HDROptionsWindow::anythingChanged);
    connect(m_pUseOriginalPathCheckBox, &QCheckBox::clicked, this, &HDROptionsWindow::anythingChanged);

    column->addSpacing(10);

    QHBoxLayout *nameRow = addRow(column, Qt::AlignLeft | Qt::AlignVCenter);
    m_pExportPrefixLabel = addLabel(nameRow, tr("Datei-Prefix:"), 90);
    m_pExportPrefixLineEdit = addLineEdit(nameRow, QStringLiteral("Export"), QT_TRANSLATE_NOOP("HDROptionsWindow", "Prefix eingeben"), 110);
    nameRow->addSpacing(20);
    m_pExportSuffixLabel = addLabel(nameRow, tr("Datei-Suffix:"), 90);
    m_pExportSuffixLineEdit = addLineEdit(nameRow, QString(), QT_TRANSLATE_NOOP("HDROptionsWindow", "Suffix eingeben"), 110);
    nameRow->addSpacing(20);
    m_pSuffixInfoLabel = addLabel(nameRow, QString(), 210);
    m_pSuffixInfoLabel->setToolTip(tip(QT_TRANSLATE_NOOP("HDROptionsWindow", "Suffix Extend on FileExist")));
    connect(m_pExportPrefixLineEdit, &QLineEdit::textChanged, this, &HDROptionsWindow::anythingChanged);
    connect(m_pExportSuffixLineEdit, &QLineEdit::textChanged, this, &HDROptionsWindow::anythingChanged);
    SetExportNameWidgetsVisible(m_pUseOriginalPathCheckBox->isChecked());

    column->addSpacing(10);

    auto *editors = new QVBoxLayout;
    editors->setSpacing(0);
    column->addLayout(editors);
    for (int k = 0; k < kExternalCount; ++k) {
        QHBoxLayout *row = addRow(editors);
        row->setSpacing(10);
        row->setContentsMargins(0, 0, 0, 0);
        m_pExternalCheckBoxes[k] = new QCheckBox(m_strExternalNames[k]);
        m_pExternalCheckBoxes[k]->setFixedWidth(204);
        row->addWidget(m_pExternalCheckBoxes[k]);
        m_pExternalLineEdits[k] = addLineEdit(row, QString(), k == 0 ? QT_TRANSLATE_NOOP("HDROptionsWindow", "EXTERNAL_EDITOR") : nullptr, 400);
        m_pExternalButtons[k] = addButton(row, QStringLiteral("..."), QSize(64, 24), QT_TRANSLATE_NOOP("HDROptionsWindow", "Programm auswählen"));
        row->setAlignment(m_pExternalButtons[k], Qt::AlignRight | Qt::AlignVCenter);
        connect(m_pExternalCheckBoxes[k], &QCheckBox::clicked, this, &HDROptionsWindow::selectExternalCheckboxClicked);
        connect(m_pExternalLineEdits[k], &QLineEdit::textChanged, this, &HDROptionsWindow::anythingChanged);
        connect(m_pExternalButtons[k], &QPushButton::clicked, this, &HDROptionsWindow::selectExternalClicked);
    }
    group->show();
}

// --- calculation page (never shown) ----------------------------------------

void HDROptionsWindow::BuildCalcPage()
{
    m_pCalcPage = newPage("properties_calc");

    // Quality.
    {
        QGroupBox *group = addGroup(m_pCalcPage, tr("Qualität"));
        auto *outer = new QHBoxLayout(group);
        outer->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        outer->setSizeConstraint(QLayout::SetFixedSize);
        auto *column = new QVBoxLayout;
        outer->addLayout(column);
        outer->addSpacing(131);
        column->addWidget(new QLabel(tr("Warnung CalcOptions")), 0, Qt::AlignLeft);
        auto *gap = new QLabel(QStringLiteral(" "));
        gap->setFixedSize(10, 6);
        column->addWidget(gap);
        QHBoxLayout *row = addRow(column);
        auto *sliders = new QVBoxLayout;
        row->addLayout(sliders);
        const char *grey = "stop:0 #3f3f3f, stop:1 #bfbfbf";
        m_pQualitySlider = addSlider(sliders, QT_TRANSLATE_NOOP("HDROptionsWindow", "Berechnungsqualität"), QT_TRANSLATE_NOOP("HDROptionsWindow", "minimal"), QT_TRANSLATE_NOOP("HDROptionsWindow", "maximal"), QStringLiteral("%"), 1,
                                     200, 5, grey, 100, 320, QT_TRANSLATE_NOOP("HDROptionsWindow", "m_pQualitySlider"));
        m_pSuperquadricSlider = addSlider(sliders, QT_TRANSLATE_NOOP("HDROptionsWindow", "Superquadrik"), QT_TRANSLATE_NOOP("HDROptionsWindow", "klein"), QT_TRANSLATE_NOOP("HDROptionsWindow", "groß"), QStringLiteral("%"), 1, 100, 5,
                                          grey, 50, 320, QT_TRANSLATE_NOOP("HDROptionsWindow", "m_pSuperquadricSlider"));
        row->addSpacing(10);
        m_pQualityLabel = addPreviewSquare(row, QSize(101, 101), QT_TRANSLATE_NOOP("HDROptionsWindow", "m_pQualityLabel"));
        row->addSpacing(10);
        auto *rates = new QVBoxLayout;
        rates->setSpacing(13);
        row->addLayout(rates);
        auto *title = new QLabel(tr("Abtastrate"));
        title->setFixedSize(160, 18);
        rates->addWidget(title, 0, Qt::AlignTop);
        static const char *const names[kSampleRateCount] = {QT_TRANSLATE_NOOP("HDROptionsWindow", "niedrig"), QT_TRANSLATE_NOOP("HDROptionsWindow", "normal"), QT_TRANSLATE_NOOP("HDROptionsWindow", "hoch"),
                                                            QT_TRANSLATE_NOOP("HDROptionsWindow", "ultra"),   QT_TRANSLATE_NOOP("HDROptionsWindow", "extrem"), QT_TRANSLATE_NOOP("HDROptionsWindow", "ultimativ")};
        for (int i = 0; i < kSampleRateCount; ++i) {
            m_pSampleRateButtons[i] = addButton(rates, tr(names[i]), QSize(181, 18), QT_TRANSLATE_NOOP("HDROptionsWindow", "Tooltip Abtastrate low"));
            m_pSampleRateButtons[i]->setCheckable(true);
            rates->setAlignment(m_pSampleRateButtons[i], Qt::AlignLeft);
        }
        for (int i = 4; i < kSampleRateCount; ++i) {
            m_pSampleRateButtons[i]->setFlat(true);
            m_pSampleRateButtons[i]->hide();
        }
        connect(m_pQualitySlider, &HDRSlider::valueUpdated, this, &HDROptionsWindow::qualityChanged);
        connect(m_pSuperquadricSlider, &HDRSlider::valueUpdated, this, &HDROptionsWindow::qualityChanged);
        for (QPushButton *button : m_pSampleRateButtons)
            connect(button, &QPushButton::clicked, this, &HDROptionsWindow::sampleRateClicked);
        group->hide();
    }

    // HDR options.
    {
        QGroupBox *group = addGroup(m_pCalcPage, tr("HDR Optionen"));
        QVBoxLayout *column = groupColumn(group, false);
        QHBoxLayout *first = addRow(column, Qt::AlignLeft | Qt::AlignVCenter);
        m_pBlurModeLabel = addLabel(first, tr("Glättungsmodus"), 160);
        m_pBlurModeComboBox = addComboBox(first, {}, 150, QT_TRANSLATE_NOOP("HDROptionsWindow", "m_pBlurModeComboBox"));
        static const char *const modes[] = {QT_TRANSLATE_NOOP("HDROptionsWindow", "Linear"), QT_TRANSLATE_NOOP("HDROptionsWindow", "Bilinear"), QT_TRANSLATE_NOOP("HDROptionsWindow", "Trilinear"), QT_TRANSLATE_NOOP("HDROptionsWindow", "Quadlinear")};
        for (int i = 0; i < 4; ++i)
            m_pBlurModeComboBox->addItem(tr(modes[i]), i);
        connect(m_pBlurModeComboBox, &QComboBox::currentIndexChanged, this, &HDROptionsWindow::anythingChanged);
        column->addSpacing(5);
        auto *separator = new QWidget;
        separator->setFixedHeight(1);
        separator->setStyleSheet(
            ProgressServices::get().replaceStyleSheetCodes(QStringLiteral("border: 1px solid #STYLE_BORDERCOLOR+3;")));
        column->addWidget(separator);
        column->addSpacing(5);
        QHBoxLayout *second = addRow(column);
        m_pOptimizeSlider = addSlider(second, QT_TRANSLATE_NOOP("HDROptionsWindow", "Belichtungskurve"), QT_TRANSLATE_NOOP("HDROptionsWindow", "dunkel"), QT_TRANSLATE_NOOP("HDROptionsWindow", "hell"), QStringLiteral("%"), -100, 100, 5,
                                      "stop:0 #0f0f0f, stop:1 #efefef", 0, 320, QT_TRANSLATE_NOOP("HDROptionsWindow", "m_pOptimizeSlider"));
        second->addSpacing(10);
        m_pOptimizeLabel = addPreviewSquare(second, QSize(101, 51), QT_TRANSLATE_NOOP("HDROptionsWindow", "m_pOptimizeLabel"));
        connect(m_pOptimizeSlider, &HDRSlider::valueUpdated, this, &HDROptionsWindow::optimizeChanged);
        group->hide();
    }

    // Tone mapping.
    {
        QGroupBox *group = addGroup(m_pCalcPage, tr("Tonemapping Optionen"));
        QVBoxLayout *column = groupColumn(group, false);
        m_pTM3dRSlider = addSlider(column, QT_TRANSLATE_NOOP("HDROptionsWindow", "Iterationen"), QT_TRANSLATE_NOOP("HDROptionsWindow", "keine"), QT_TRANSLATE_NOOP("HDROptionsWindow", "maximal"), QStringLiteral(" "), 0, 20, 1,
                                   "stop:0 #1f1f1f, stop:1 #dfdfdf", 0, 320, QT_TRANSLATE_NOOP("HDROptionsWindow", "Tooltip Options m_pTM3dRSlider"));
        connect(m_pTM3dRSlider, &HDRSlider::valueUpdated, this, &HDROptionsWindow::TM3dChanged);
        group->hide();
    }

    // Luminance conversion.
    {
        QGroupBox *group = addGroup(m_pCalcPage, tr("Luminanzkonvertierung"));
        auto *column = new QVBoxLayout(group);
        QHBoxLayout *first = addRow(column, Qt::AlignLeft | Qt::AlignVCenter);
        m_pLuminancePresetsLabel = addLabel(first, tr("Voreinstellungen"), 160);
        m_pLuminancePresetsComboBox = addComboBox(first, {}, 150, QT_TRANSLATE_NOOP("HDROptionsWindow", "m_pLuminancePresetsComboBox"));
        m_pLuminancePresetsComboBox->addItem(tr("Benutzer"), -1);
        m_pLuminancePresetsComboBox->addItem(tr("Linear"), 1);
        m_pLuminancePresetsComboBox->addItem(tr("SDTV"), 3);
        m_pLuminancePresetsComboBox->addItem(tr("HDTV"), 2);
        connect(m_pLuminancePresetsComboBox, &QComboBox::currentIndexChanged, this,
                &HDROptionsWindow::luminancePresetSelected);

        QHBoxLayout *second = addRow(column, Qt::AlignLeft | Qt::AlignVCenter);
        auto *sliders = new QVBoxLayout;
        second->addLayout(sliders);
        m_pLuminanceRSlider = addSlider(sliders, QT_TRANSLATE_NOOP("HDROptionsWindow", "Rot"), "", "", QStringLiteral("%"), 0, 100, 5,
                                        "stop:0 #080000, stop:1 #f80000", 50, 320, QT_TRANSLATE_NOOP("HDROptionsWindow", "m_pLuminanceRSlider"));
        m_pLuminanceGSlider = addSlider(sliders, QT_TRANSLATE_NOOP("HDROptionsWindow", "Grün"), "", "", QStringLiteral("%"), 0, 100, 5,
                                        "stop:0 #000800, stop:1 #00f800", 50, 320, QT_TRANSLATE_NOOP("HDROptionsWindow", "m_pLuminanceGSlider"));
        m_pLuminanceBSlider = addSlider(sliders, QT_TRANSLATE_NOOP("HDROptionsWindow", "Blau"), "", "", QStringLiteral("%"), 0, 100, 5,
                                        "stop:0 #000008, stop:1 #0000f8", 50, 320, QT_TRANSLATE_NOOP("HDROptionsWindow", "m_pLuminanceBSlider"));
        for (HDRSlider *slider : {m_pLuminanceRSlider, m_pLuminanceGSlider, m_pLuminanceBSlider})
            connect(slider, &HDRSlider::valueUpdated, this, &HDROptionsWindow::luminanceSliderUpdated);
        second->addSpacing(10);
        m_pLuminanceColorLabel = addPreviewSquare(second, QSize(101, 101), QT_TRANSLATE_NOOP("HDROptionsWindow", "m_pLuminanceColorLabel"));
        second->addSpacing(10);
        m_pLuminanceArrowLabel = new QLabel;
        m_pLuminanceArrowLabel->setFixedSize(34, 101);
        m_pLuminanceArrowLabel->setAlignment(Qt::AlignCenter);
        m_pLuminanceArrowLabel->setScaledContents(false);
        m_pLuminanceArrowLabel->setPixmap(
            QIcon::fromTheme(QStringLiteral("PfeilRechts")).pixmap(QSize(32, 16), QIcon::Normal, QIcon::Off));
        second->addWidget(m_pLuminanceArrowLabel);
        second->addSpacing(10);
        m_pLuminanceGrayLabel = addPreviewSquare(second, m_pLuminanceColorLabel->size(), QT_TRANSLATE_NOOP("HDROptionsWindow", "m_pLuminanceGrayLabel"));
        group->hide();
    }
}

// --- "Speicherformate" -----------------------------------------------------

void HDROptionsWindow::BuildFileFormatPage()
{
    m_pFileFormatPage = newPage("properties_fileformat");

    {
        QGroupBox *group = addGroup(m_pFileFormatPage, tr("Jpeg"));
        QHBoxLayout *row = addRow(groupColumn(group, false));
        m_pFFjpgQualitySlider = addSlider(row, QT_TRANSLATE_NOOP("HDROptionsWindow", "Qualität"), QT_TRANSLATE_NOOP("HDROptionsWindow", "kleine Datei"), QT_TRANSLATE_NOOP("HDROptionsWindow", "hoch"), QStringLiteral("%"), 10, 100, 1,
                                          "stop:0 #bf3f3f, stop:1 #3fbf3f", 95, 250, QT_TRANSLATE_NOOP("HDROptionsWindow", "Tooltip jpg qualität"));
        addPlainSpacer(row, 10);
        m_pFFjpgOptimizeCheckBox = addCheckBox(row, QT_TRANSLATE_NOOP("HDROptionsWindow", "Optimiertes Jpeg"), QT_TRANSLATE_NOOP("HDROptionsWindow", "Tooltip Jpeg optimize"), false);
        addPlainSpacer(row, 10);
        m_pFFjpgProgressiveCheckBox = addCheckBox(row, QT_TRANSLATE_NOOP("HDROptionsWindow", "Progressive Jpeg speichern"), QT_TRANSLATE_NOOP("HDROptionsWindow", "Tooltip Jpeg progressive"),
                                                  false);
        addPlainSpacer(row, 10);
        connect(m_pFFjpgQualitySlider, &HDRSlider::valueUpdated, this, &HDROptionsWindow::anythingChanged);
        connect(m_pFFjpgOptimizeCheckBox, &QCheckBox::toggled, this, &HDROptionsWindow::anythingChanged);
        connect(m_pFFjpgProgressiveCheckBox, &QCheckBox::toggled, this, &HDROptionsWindow::anythingChanged);
    }
    {
        QGroupBox *group = addGroup(m_pFileFormatPage, tr("Tiff"));
        QHBoxLayout *row = addRow(groupColumn(group, false));
        m_pFFtifCompressionLabel = addLabel(row, tr("Kompression"), 120);
        m_pFFtifCompressionComboBox = addComboBox(row, {QT_TRANSLATE_NOOP("HDROptionsWindow", "nicht komprimiert"), QT_TRANSLATE_NOOP("HDROptionsWindow", "Packbits"), QT_TRANSLATE_NOOP("HDROptionsWindow", "Deflate"), QT_TRANSLATE_NOOP("HDROptionsWindow", "LZW")}, 200,
                                                  QT_TRANSLATE_NOOP("HDROptionsWindow", "Tooltip Fileformat Tif Compression Type"));
        connect(m_pFFtifCompressionComboBox, &QComboBox::currentIndexChanged, this,
                &HDROptionsWindow::anythingChanged);
    }
    {
        QGroupBox *group = addGroup(m_pFileFormatPage, tr("Png"));
        QHBoxLayout *row = addRow(groupColumn(group, false));
        m_pFFpngCompressionLabel = addLabel(row, tr("Kompression"), 120);
        m_pFFpngCompressionComboBox = addComboBox(
            row, {QT_TRANSLATE_NOOP("HDROptionsWindow", "nicht komprimiert"), QT_TRANSLATE_NOOP("HDROptionsWindow", "png compress schnell"), QT_TRANSLATE_NOOP("HDROptionsWindow", "png compress normal"), QT_TRANSLATE_NOOP("HDROptionsWindow", "png compress maximal")}, 200,
            QT_TRANSLATE_NOOP("HDROptionsWindow", "Tooltip Fileformat Png Compression Type"));
        addPlainSpacer(row, 10);
        m_pFFpngInterlaceCheckBox = addCheckBox(row, QT_TRANSLATE_NOOP("HDROptionsWindow", "Interlaced"), QT_TRANSLATE_NOOP("HDROptionsWindow", "Tooltip png interlace"), false);
        addPlainSpacer(row, 10);
        connect(m_pFFpngCompressionComboBox, &QComboBox::currentIndexChanged, this,
                &HDROptionsWindow::anythingChanged);
        connect(m_pFFpngInterlaceCheckBox, &QCheckBox::toggled, this, &HDROptionsWindow::anythingChanged);
    }
}

// --- "Automatiken" ---------------------------------------------------------

void HDROptionsWindow::BuildAutomaticsPage()
{
    m_pAutomaticsPage = newPage("properties_automatics");

    {
        QGroupBox *group = addGroup(m_pAutomaticsPage, tr("Primäre Anzeige"));
        QHBoxLayout *row = addRow(groupColumn(group, false));
        m_pAutoFirstImageLabel = addLabel(row, tr("Erste Bildanzeige:"), 150);
        m_pAutoFirstImageComboBox = addComboBox(row, {QT_TRANSLATE_NOOP("HDROptionsWindow", "HDR-Bild"), QT_TRANSLATE_NOOP("HDROptionsWindow", "Tonemapping/Post-Processing")}, 300,
                                                QT_TRANSLATE_NOOP("HDROptionsWindow", "Tooltip AutoFirstImage ComboBox"));
        connect(m_pAutoFirstImageComboBox, &QComboBox::currentIndexChanged, this,
                &HDROptionsWindow::anythingChanged);
        group->hide();
    }

    // Each box is named after its member, which is also its key in options.ini.
    struct Box {
        QCheckBox **member;
        const char *name;
        const char *text;
        const char *tipKey;
    };
    auto addBoxGroup = [this](const char *title, int spacing, std::initializer_list<Box> boxes) {
        QGroupBox *group = addGroup(m_pAutomaticsPage, tr(title));
        QVBoxLayout *column = groupColumn(group, false);
        if (spacing > 0)
            column->setSpacing(spacing);
        for (const Box &box : boxes) {
            *box.member = addCheckBox(column, box.text, box.tipKey, false);
            (*box.member)->setObjectName(QLatin1String(box.name));
            connect(*box.member, &QCheckBox::toggled, this, &HDROptionsWindow::anythingChanged);
        }
        return group;
    };
    addBoxGroup(QT_TRANSLATE_NOOP("HDROptionsWindow", "Entrauschungsverhalten"), 0,
                {{&m_pAutoDenoiseCheckBox, "m_pAutoDenoiseCheckBox", QT_TRANSLATE_NOOP("HDROptionsWindow", "Automatische Entrauschungsoptimierung aktiv"),
                  QT_TRANSLATE_NOOP("HDROptionsWindow", "tooltip Automatische Entrauschungsoptimierung aktivieren")}});
    addBoxGroup(QT_TRANSLATE_NOOP("HDROptionsWindow", "Post-Processing Automatik Groupbox"), 0,
                {{&m_pResetGrainEngineCheckBox, "m_pResetGrainEngineCheckBox", QT_TRANSLATE_NOOP("HDROptionsWindow", "Körnungs-Engine auf Standardwerte zurücksetzen"),
                  QT_TRANSLATE_NOOP("HDROptionsWindow", "tooltip Körnungs-Engine zurücksetzen")}});
    addBoxGroup(QT_TRANSLATE_NOOP("HDROptionsWindow", "Sicherheitsabfragen"), 0,
                {{&m_pAutoSafeBoxCheckBox, "m_pAutoSafeBoxCheckBox", QT_TRANSLATE_NOOP("HDROptionsWindow", "Sicherheitsabfragen immer anzeigen"), QT_TRANSLATE_NOOP("HDROptionsWindow", "Tooltip Sicherheitsabfragen CheckBox")},
                 {&m_pAutoInfoBoxCheckBox, "m_pAutoInfoBoxCheckBox", QT_TRANSLATE_NOOP("HDROptionsWindow", "Informationsdialoge immer anzeigen"),
                  QT_TRANSLATE_NOOP("HDROptionsWindow", "Tooltip Informationsdialoge CheckBox")}});
    addBoxGroup(QT_TRANSLATE_NOOP("HDROptionsWindow", "automatische Undo-Punkte"), 20,
                {{&m_pAutoUndoRAWCheckBox, "m_pAutoUndoRAWCheckBox", QT_TRANSLATE_NOOP("HDROptionsWindow", "automatischen Undo-Punkt vor der RAW-Entwicklung"),
                  QT_TRANSLATE_NOOP("HDROptionsWindow", "Tooltip AutoUndoRAW CheckBox")},
                 {&m_pAutoUndoHDRpaintCheckBox, "m_pAutoUndoHDRpaintCheckBox", QT_TRANSLATE_NOOP("HDROptionsWindow", "automatischen Undo-Punkt vor dem HDR-Painter"),
                  QT_TRANSLATE_NOOP("HDROptionsWindow", "Tooltip AutoUndoHDRpaint CheckBox")},
                 {&m_pAutoUndoStencilCheckBox, "m_pAutoUndoStencilCheckBox", QT_TRANSLATE_NOOP("HDROptionsWindow", "automatischen Undo-Punkt vor der Sensorfehlerkorrektur"),
                  QT_TRANSLATE_NOOP("HDROptionsWindow", "Tooltip AutoUndoStencil CheckBox")},
                 {&m_pAutoUndoSelectivePaintCheckBox, "m_pAutoUndoSelectivePaintCheckBox", QT_TRANSLATE_NOOP("HDROptionsWindow", "automatischen Undo-Punkt vor dem selektiven Zeichnen"),
                  QT_TRANSLATE_NOOP("HDROptionsWindow", "Tooltip AutoUndoSelectivePaint CheckBox")}});
    m_pAutoUndoHDRpaintCheckBox->hide();
    addBoxGroup(QT_TRANSLATE_NOOP("HDROptionsWindow", "Bildvorbereitung"), 0,
                {{&m_pAutoRawDevOnImportCheckBox, "m_pAutoRawDevOnImportCheckBox", QT_TRANSLATE_NOOP("HDROptionsWindow", "Bildvorbereitung bei Import anzeigen"),
                  QT_TRANSLATE_NOOP("HDROptionsWindow", "Tooltip BildvorbereitungImport CheckBox")}});
    QGroupBox *saving = addBoxGroup(QT_TRANSLATE_NOOP("HDROptionsWindow", "Bildspeicherung"), 20,
                                    {{&m_pAutoSaveImageCropWindowCheckBox, "m_pAutoSaveImageCropWindowCheckBox", QT_TRANSLATE_NOOP("HDROptionsWindow", "Beim Speichern CropWindow anzeigen"),
                                      QT_TRANSLATE_NOOP("HDROptionsWindow", "Tooltip AutoSaveImageCropWindowCheckBox CheckBox")}});
    saving->show();
    addBoxGroup(QT_TRANSLATE_NOOP("HDROptionsWindow", "Bilddatenbrowser / Stapelverarbeitung"), 20,
                {{&m_pBatchAutoLoadCheckBox, "m_pBatchAutoLoadCheckBox",
                  QT_TRANSLATE_NOOP("HDROptionsWindow", "den Bilddatenbrowser automatisch mit dem zuletzt genutzten Verzeichnis starten"),
                  QT_TRANSLATE_NOOP("HDROptionsWindow", "Tooltip BatchAutoLoad CheckBox")},
                 {&m_pBatchRecsursiveCheckBox, "m_pBatchRecsursiveCheckBox",
                  QT_TRANSLATE_NOOP("HDROptionsWindow", "im Bilddatenbrowser / Stapelverarbeitung 'Unterordner einbeziehen'' aktivieren"),
                  QT_TRANSLATE_NOOP("HDROptionsWindow", "Tooltip BatchRecursive CheckBox")}});
}
