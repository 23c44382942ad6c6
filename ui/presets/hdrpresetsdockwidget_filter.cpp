// The presets dock's category buttons, search field and tag list.
#include "ui/presets/hdrpresetsdockwidget.h"

#include "MP_calc.h"
#include "stack/postprocessing.h"
#include "ui/presets/presetshost.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/guihelpers.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <cstdio>

namespace {

struct SCategory {
    const char *label;
    const char *key;
    int height;
};

// The buttons in creation order; other windows address them by index.
const SCategory kCategories[] = {
    {QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Alle"), "", 20},
    {QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Benutzer"), "user", 20},
    {QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Prozentual"), "percent", -1},
    {QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Schärfen"), "sharpen", -1},
    {QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "APS-C"), "jpg", -1},
    {QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Vollformat"), "raw", -1},
    {QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Mobile"), "mobile", -1},
    {QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Web"), "web", -1},
    {QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Nachtaufnahme"), "nightshot", -1},
    {QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Astronomie"), "astro", -1},
    {QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Favouriten"), "favourites", 18},
};

QHBoxLayout *newRow(QVBoxLayout *parent)
{
    auto *row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(16);
    parent->addLayout(row);
    return row;
}

} // namespace

QWidget *HDRPresetsDockWidget::CreateTitleWidget()
{
    auto *widget = new QWidget(this);
    auto *column = new QVBoxLayout(widget);
    column->setContentsMargins(2, 0, 2, 2);
    column->setSpacing(2);
    column->setSizeConstraint(QLayout::SetFixedSize);

    QHBoxLayout *row = nullptr;
    int i = 0;
    for (const SCategory &category : kCategories) {
        if (i % 2 == 0)
            row = newRow(column);
        row->addWidget(CreateCategoryButton(widget, tr(category.label), QLatin1String(category.key),
                                            category.height));
        ++i;
    }
    m_iFavouritesButton = m_FilterButtons.size() - 1;
    _QPushButton *favourites = m_FilterButtons[m_iFavouritesButton];
    favourites->setFixedWidth(m_FilterButtons[0]->width() * 2 + 4);
    favourites->setFixedHeight(18);
    favourites->setIcon(QIcon::fromTheme(QStringLiteral("PresetFavourite"), QIcon()));

    const int buttonWidth = m_FilterButtons[0]->width() - 18;
    row = newRow(column);
    row->setAlignment(Qt::AlignLeft);
    auto *import = new QPushButton(tr("Preset Import"), widget);
    import->setToolTip(PresetToolTip(tr("Tooltip Preset Import")));
    import->setFixedSize(buttonWidth, 28);
    import->setObjectName(QStringLiteral("presetImportButton"));
    connect(import, &QPushButton::clicked, this, &HDRPresetsDockWidget::importButtonClicked);
    auto *shop = new QPushButton(widget);
    shop->setIcon(QIcon::fromTheme(QStringLiteral("ShopPage"), QIcon()));
    shop->setToolTip(PresetToolTip(tr("Tooltip Shop")));
    shop->setFixedSize(32, 32);
    shop->setObjectName(QStringLiteral("presetShopButton"));
    connect(shop, &QPushButton::clicked, this, &HDRPresetsDockWidget::shopButtonClicked);
    auto *exportButton = new QPushButton(tr("Preset Export"), widget);
    exportButton->setToolTip(PresetToolTip(tr("Tooltip Preset Export")));
    exportButton->setFixedSize(buttonWidth, 28);
    exportButton->setObjectName(QStringLiteral("presetExportButton"));
    connect(exportButton, &QPushButton::clicked, this, &HDRPresetsDockWidget::exportButtonClicked);
    row->addWidget(import);
    row->addWidget(shop);
    row->addWidget(exportButton);

    row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    column->addLayout(row);
    m_pSearchLineEdit = new GUI::QLineEditExt(this);
    m_pSearchLineEdit->setToolTip(PresetToolTip(tr("Tooltip PP Preset Suchfilter")));
    m_pSearchLineEdit->setTextMargins(20, 1, 5, 1);
    m_pSearchLineEdit->setMaxLength(100);
    m_pSearchLineEdit->setFixedWidth(142);
    m_pSearchLineEdit->setContextMenuPolicy(Qt::NoContextMenu);
    SetDynamicStyleSheets();
    connect(m_pSearchLineEdit, &QLineEdit::textChanged, this, &HDRPresetsDockWidget::updateSearchFilterList);
    row->addWidget(m_pSearchLineEdit);
    row->addSpacing(2);
    m_pSearchTagComboBox = new GUI::CComboBox(this);
    m_pSearchTagComboBox->setToolTip(PresetToolTip(tr("Tooltip PP Preset SearchTag Combobox")));
    m_pSearchTagComboBox->setMaxVisibleItems(20);
    m_pSearchTagComboBox->setFixedWidth(142);
    m_pSearchTagComboBox->setStyleSheet(QStringLiteral("font: 10px;"));
    connect(m_pSearchTagComboBox, &QComboBox::currentIndexChanged, this,
            &HDRPresetsDockWidget::filterTagComboBoxIndexChanged);
    row->addWidget(m_pSearchTagComboBox);
    return widget;
}

void HDRPresetsDockWidget::SetDynamicStyleSheets()
{
    if (m_pSearchLineEdit)
        m_pSearchLineEdit->setStyleSheet(
            GetPresetsHost()->ReplaceStyleSheetCodes(QLatin1String(GUI::kFilterSearchFieldStyle)));
}

_QPushButton *HDRPresetsDockWidget::CreateCategoryButton(QWidget *parent, const QString &label, const QString &key,
                                                         int height)
{
    auto *button = new _QPushButton(label, parent);
    button->m_strKey = key;
    button->m_strLabel = label;
    button->setFixedWidth(140);
    button->setCheckable(true);
    button->setChecked(m_FilterButtons.isEmpty());
    if (MP_UI_GetShowExecuteKernelOutput()) {
        std::printf(" Create Preset Category: %s\n", label.toLatin1().constData());
        std::fflush(stdout);
    }
    if (height > 0)
        button->setFixedHeight(height);
    connect(button, &QPushButton::clicked, this, &HDRPresetsDockWidget::filterButtonClicked);
    m_FilterButtonTexts.append(label);
    m_FilterButtons.append(button);
    return button;
}

void HDRPresetsDockWidget::filterButtonClicked()
{
    auto *sender = qobject_cast<_QPushButton *>(QObject::sender());
    if (sender && !m_FilterButtons.contains(sender))
        sender = nullptr;
    if (sender && sender != m_FilterButtons[0])
        ClearSearchFilter();
    if (sender)
        for (_QPushButton *button : m_FilterButtons)
            button->setChecked(button == sender);
    setAllVisibleStates();
    if (!sender)
        return;
    HDRPresetGroupBox *highlighted = GetSelectedPresetGroupBox();
    if (highlighted && highlighted->m_bVisible)
        ScrollToActivePreset();
    else
        SelectFirstVisiblePreset();
}

void HDRPresetsDockWidget::setAllVisibleStates()
{
    for (HDRPresetGroupBox *tile : m_PresetGroupBoxes)
        tile->hide();

    const bool all = IsFilterButtonChecked(0);
    const bool favourites = IsFilterButtonChecked(m_iFavouritesButton);
    const QString text = m_pSearchLineEdit->text();
    for (HDRPresetGroupBox *tile : m_PresetGroupBoxes) {
        const CPostProcessing *preset = tile->m_pPostProcessing;
        bool visible = false;
        if (tile->m_bMissingOperator) {
            visible = false;
        } else if (all) {
            visible = true;
        } else if (favourites) {
            visible = HDRPresetGroupBox::IsInFavouritesList(preset->GetSettingsPath());
        } else {
            for (int i = 1; i < m_FilterButtons.size() && !visible; ++i)
                visible = m_FilterButtons[i]->isChecked() && m_FilterButtons[i]->m_strKey == preset->GetCategory();
        }
        if (!preset->GetDisplayNameWithCategory().contains(text, Qt::CaseInsensitive)
            && !preset->GetSearchTagTranslated().contains(text, Qt::CaseInsensitive))
            visible = false;
        tile->m_bVisible = visible;
    }
    if (!m_bFirstVisibleStates)
        ReLayout();
    m_bFirstVisibleStates = false;
}

void HDRPresetsDockWidget::updateSearchFilterList()
{
    const QString text = m_pSearchLineEdit->text();
    if (!IsFilterButtonChecked(0) && !text.isEmpty()) {
        m_bAutoSelect = false;
        m_FilterButtons[0]->click();
        m_bAutoSelect = true;
    }
    {
        const QSignalBlocker blocker(m_pSearchTagComboBox);
        if (text.isEmpty()) {
            m_pSearchTagComboBox->setCurrentIndex(1);
        } else {
            const qsizetype found = m_SearchTags.indexOf(text, 2);
            m_pSearchTagComboBox->setCurrentIndex(found >= 2 ? int(found) : 0);
        }
    }
    setAllVisibleStates();
}

void HDRPresetsDockWidget::filterTagComboBoxIndexChanged(int index)
{
    if (index < 0 || index >= m_SearchTags.size())
        return;
    m_pSearchLineEdit->setText(m_SearchTags[index]);
    // An unchanged text (an empty field) sends no change: still show entry 1.
    if (m_SearchTags[index].isEmpty()) {
        const QSignalBlocker blocker(m_pSearchTagComboBox);
        m_pSearchTagComboBox->setCurrentIndex(1);
    }
}

void HDRPresetsDockWidget::FillFilterTagComboBoxFromPresets()
{
    const QSignalBlocker blocker(m_pSearchTagComboBox);
    m_SearchTags = {QString(), QString()};
    m_pSearchTagComboBox->clear();
    m_pSearchTagComboBox->addItem(tr("SearchTag Benutzer"));
    m_pSearchTagComboBox->addItem(tr("SearchTag leer"));
    const QIcon tagIcon = QIcon::fromTheme(QStringLiteral("AddonItem"), QIcon());
    const QIcon partIcon = QIcon::fromTheme(QStringLiteral("AddonItemPart"), QIcon());
    // Words in any script: "Schärfe" stays one word.
    static const QRegularExpression separators(QStringLiteral("\\W+"),
                                               QRegularExpression::UseUnicodePropertiesOption);
    for (HDRPresetGroupBox *tile : m_PresetGroupBoxes) {
        const QString tag = tile->m_pPostProcessing->GetSearchTagTranslated();
        if (tag.isEmpty())
            continue;
        if (!m_SearchTags.contains(tag)) {
            m_SearchTags.append(tag);
            m_pSearchTagComboBox->addItem(tagIcon, tag);
        }
        for (const QString &part : tag.split(separators, Qt::SkipEmptyParts)) {
            if (m_SearchTags.contains(part))
                continue;
            m_SearchTags.append(part);
            m_pSearchTagComboBox->addItem(partIcon, part);
        }
    }
    m_pSearchTagComboBox->setCurrentIndex(1);
}

void HDRPresetsDockWidget::ClearSearchFilter()
{
    {
        const QSignalBlocker blocker(m_pSearchLineEdit);
        m_pSearchLineEdit->clear();
    }
    const QSignalBlocker blocker(m_pSearchTagComboBox);
    m_pSearchTagComboBox->setCurrentIndex(1);
}

bool HDRPresetsDockWidget::isCounted(const HDRPresetGroupBox *tile, int button) const
{
    if (tile->m_bMissingOperator)
        return false;
    if (button == m_iFavouritesButton)
        return HDRPresetGroupBox::IsInFavouritesList(tile->m_pPostProcessing->GetSettingsPath());
    return button == 0 || tile->m_pPostProcessing->GetCategory() == m_FilterButtons[button]->m_strKey;
}

void HDRPresetsDockWidget::EnableFilterButtons()
{
    for (int i = 1; i < m_FilterButtons.size(); ++i) {
        bool any = false;
        for (const HDRPresetGroupBox *tile : m_PresetGroupBoxes)
            any = any || isCounted(tile, i);
        m_FilterButtons[i]->setEnabled(any);
    }
    UpdateFilterButtonsTexts();
}

void HDRPresetsDockWidget::UpdateFilterButtonsTexts()
{
    for (int i = 0; i < m_FilterButtons.size(); ++i) {
        int count = 0;
        for (const HDRPresetGroupBox *tile : m_PresetGroupBoxes)
            count += isCounted(tile, i) ? 1 : 0;
        const QString &label = m_FilterButtons[i]->m_strLabel;
        m_FilterButtons[i]->setText(count > 0 ? label + QStringLiteral(": %1").arg(count) : label);
    }
}

void HDRPresetsDockWidget::SelectFilterButton(int index)
{
    if (index >= 0 && index < m_FilterButtons.size())
        m_FilterButtons[index]->click();
}

bool HDRPresetsDockWidget::IsFilterButtonChecked(int index) const
{
    return index >= 0 && index < m_FilterButtons.size() && m_FilterButtons[index]->isChecked();
}

QString HDRPresetsDockWidget::GetCategoryName(int index) const
{
    return index >= 0 && index < m_FilterButtons.size() ? m_FilterButtons[index]->m_strLabel : QString();
}

QString HDRPresetsDockWidget::GetActiveCategoryName() const
{
    QString name;
    for (const _QPushButton *button : m_FilterButtons)
        if (button->isChecked())
            name = button->m_strLabel;
    return name;
}
