#include "ui/windows/styleselectwindow.h"

#include "MP_colortemp.h"
#include "MP_runtime.h"
#include "stack/processinghost.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace {

QString ToolTipForm(const QString &text) { return QStringLiteral("<H3><p>") + text + QStringLiteral("</p></H3><p></p>"); }

const QString kFrameStyle = QStringLiteral("QLabel { border-style: solid; border-width: 1px; border-color: black; }");

// The sum of the three channels above which a colour belongs to the bright family.
constexpr int kBrightSum = 383;

} // namespace

// --- HDRStyleColorLabel ------------------------------------------------------------------

HDRStyleColorLabel::HDRStyleColorLabel(QWidget *parent) : QLabel(parent) {}

void HDRStyleColorLabel::mousePressEvent(QMouseEvent *event)
{
    QLabel::mousePressEvent(event);
    emitPosition(event);
}

void HDRStyleColorLabel::mouseMoveEvent(QMouseEvent *event)
{
    QLabel::mouseMoveEvent(event);
    emitPosition(event);
}

void HDRStyleColorLabel::emitPosition(const QMouseEvent *event)
{
    const QPointF position = event->position();
    const float x = MP_clamp(float(position.x()) / float(width()), 0.001f, 0.999f);
    const float y = MP_clamp(float(position.y()) / float(height()), 0.001f, 0.999f);
    emit valueSelected(x, y);
}

// --- HDRStyleSelectWindow ----------------------------------------------------------------

HDRStyleSelectWindow::HDRStyleSelectWindow(QWidget *parent) : HDRInfoDialog(parent)
{
    setWindowTitle(tr("Interface Stil anpassen"));
    auto *content = new QVBoxLayout;
    m_pMainLayout->addLayout(content);
    content->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    auto *group = new QGroupBox(tr("Stil anpassen"), this);
    group->setFixedWidth(550);
    content->addWidget(group);
    auto *groupLayout = new QVBoxLayout(group);
    auto *fieldRow = new QHBoxLayout;
    auto *boxRow = new QHBoxLayout;
    groupLayout->addLayout(fieldRow);
    groupLayout->addLayout(boxRow);

    m_pColorSelectLabel = new HDRStyleColorLabel(this);
    fieldRow->addWidget(m_pColorSelectLabel, 0, Qt::AlignLeft | Qt::AlignVCenter);
    m_pColorSelectLabel->setToolTip(ToolTipForm(tr("Tooltip ColorSelectLabel")));
    m_pColorSelectLabel->setScaledContents(true);
    m_pColorSelectLabel->setFixedSize(kFieldWidth, kFieldHeight);
    m_pColorSelectLabel->setStyleSheet(kFrameStyle);
    connect(m_pColorSelectLabel, &HDRStyleColorLabel::valueSelected, this, &HDRStyleSelectWindow::styleColorSelected);

    // The preview reports clicks as well; nothing listens.
    m_pColorLabel = new HDRStyleColorLabel(this);
    fieldRow->addWidget(m_pColorLabel, 0, Qt::AlignRight | Qt::AlignVCenter);
    m_pColorLabel->setToolTip(ToolTipForm(tr("Tooltip ColorLabel")));
    m_pColorLabel->setScaledContents(true);
    m_pColorLabel->setFixedSize(kPreviewSize, kPreviewSize);
    m_pColorLabel->setStyleSheet(kFrameStyle);

    m_pBrightCheckBox = new QCheckBox(tr("helles Design"), this);
    boxRow->addWidget(m_pBrightCheckBox, 0, Qt::AlignLeft | Qt::AlignBottom);
    m_pBrightCheckBox->setToolTip(ToolTipForm(tr("Tooltip helles Design")));
    m_pBrightCheckBox->setChecked(true);
    connect(m_pBrightCheckBox, &QCheckBox::clicked, this, &HDRStyleSelectWindow::brightCheckBoxClicked);

    m_pBorderCheckBox = new QCheckBox(tr("rundes Design"), this);
    boxRow->addWidget(m_pBorderCheckBox, 0, Qt::AlignLeft | Qt::AlignBottom);
    m_pBorderCheckBox->setToolTip(ToolTipForm(tr("Tooltip rundes Design")));
    m_pBorderCheckBox->setChecked(true);
    connect(m_pBorderCheckBox, &QCheckBox::clicked, this, &HDRStyleSelectWindow::borderCheckBoxClicked);

    auto *buttonRow = new QHBoxLayout;
    content->addLayout(buttonRow);
    buttonRow->addItem(new QSpacerItem(1, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
    m_pConfirmButton = new QPushButton(tr("Übernehmen"), this);
    buttonRow->addWidget(m_pConfirmButton, 0, Qt::AlignRight | Qt::AlignBottom);
    m_pConfirmButton->setFixedSize(106, 34);
    m_pConfirmButton->setToolTip(ToolTipForm(tr("tooltip Übernehmen")));
    connect(m_pConfirmButton, &QPushButton::clicked, this, &HDRStyleSelectWindow::confirmClicked);
    m_pDiscardButton = new QPushButton(tr("Verwerfen"), this);
    buttonRow->addWidget(m_pDiscardButton, 0, Qt::AlignRight | Qt::AlignBottom);
    m_pDiscardButton->setFixedSize(106, 34);
    m_pDiscardButton->setToolTip(ToolTipForm(tr("tooltip Verwerfen")));
    connect(m_pDiscardButton, &QPushButton::clicked, this, &HDRStyleSelectWindow::discardClicked);
}

HDRStyleSelectWindow::~HDRStyleSelectWindow() = default;

void HDRStyleSelectWindow::SetData(int iColor, bool bBorder)
{
    m_iStyleColor = iColor;
    m_iCurrentColor = iColor;
    m_bStyleBorder = bBorder;
    m_bCurrentBorder = bBorder;
    m_pBorderCheckBox->setChecked(bBorder);
}

void HDRStyleSelectWindow::showEvent(QShowEvent *event)
{
    const int sum = ((m_iStyleColor >> 16) & 0xFF) + ((m_iStyleColor >> 8) & 0xFF) + (m_iStyleColor & 0xFF);
    m_pBrightCheckBox->setChecked(sum > kBrightSum);
    // The search grid differs from the painted field; both positions are relative.
    MP_UI_getStyleColorSelectPos(400, 100, m_iStyleColor, m_pBrightCheckBox->isChecked() ? 1 : 0, &m_fPosX, &m_fPosY);
    updateColorSelectLabel(m_fPosX, m_fPosY);
    QDialog::showEvent(event);
}

void HDRStyleSelectWindow::updateColorSelectLabel(float x, float y)
{
    // One scratch buffer for the field, reused for the smaller preview; each
    // picture becomes a pixmap (a copy) before the buffer goes.
    std::vector<unsigned int> scratch(size_t(kFieldWidth) * kFieldHeight);
    m_iCurrentColor = MP_UI_paintStyleColorSelect(scratch.data(), kFieldWidth, kFieldHeight, kFieldWidth,
                                                  m_pBrightCheckBox->isChecked() ? 1 : 0, x, y);
    const QImage field(reinterpret_cast<const uchar *>(scratch.data()), kFieldWidth, kFieldHeight,
                       kFieldWidth * 4, QImage::Format_ARGB32);
    m_pColorSelectLabel->setPixmap(GetProcessingHost()->MakePixmap(field));

    const unsigned int colour = 0xFF000000u | (unsigned(m_iCurrentColor) & 0xFFFFFFu);
    std::fill_n(scratch.begin(), size_t(kPreviewSize) * kPreviewSize, colour);
    const QImage preview(reinterpret_cast<const uchar *>(scratch.data()), kPreviewSize, kPreviewSize,
                         kPreviewSize * 4, QImage::Format_ARGB32);
    m_pColorLabel->setPixmap(GetProcessingHost()->MakePixmap(preview));
}

void HDRStyleSelectWindow::styleColorSelected(float x, float y)
{
    m_fPosX = x;
    m_fPosY = y;
    updateColorSelectLabel(x, y);
}

void HDRStyleSelectWindow::brightCheckBoxClicked() { updateColorSelectLabel(m_fPosX, m_fPosY); }

void HDRStyleSelectWindow::borderCheckBoxClicked() { m_bCurrentBorder = m_pBorderCheckBox->isChecked(); }

void HDRStyleSelectWindow::discardClicked() { close(); }

void HDRStyleSelectWindow::confirmClicked()
{
    m_iStyleColor = m_iCurrentColor;
    m_bStyleBorder = m_bCurrentBorder;
    close();
}

void HDRStyleSelectWindow::done(int r) { QDialog::done(r); }
