#include "ui/widgets/infodialog.h"

#include "ui/widgets/linkopening.h"
#include "ui/widgets/widgethost.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

constexpr Qt::WindowFlags kFixedSizeDialog = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint;

} // namespace

void _QTextBrowser::contextMenuEvent(QContextMenuEvent *) {}

// --- HDRInfoDialog ---------------------------------------------------------

HDRInfoDialog::HDRInfoDialog(QWidget *parent) : QDialog(parent)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint
                   | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    setWindowOpacity(1.0);
    m_pMainLayout = new QHBoxLayout(this);
    m_pMainLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pMainLayout->setSizeConstraint(QLayout::SetFixedSize);
}

void HDRInfoDialog::CreateInfoArea()
{
    auto *separator = new QWidget(this);
    separator->setFixedWidth(2);
    separator->setStyleSheet(QStringLiteral("border: 2px solid black;"));
    m_pMainLayout->addWidget(separator);

    m_pInfoLayout = new QVBoxLayout;
    m_pMainLayout->addLayout(m_pInfoLayout);
    m_pInfoLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    m_pInfoButton = new QPushButton(this);
    m_pInfoLayout->addWidget(m_pInfoButton);
    m_pInfoButton->setIcon(QIcon::fromTheme(QStringLiteral("help")));
    m_pInfoButton->setFixedSize(34, 34);
    m_pInfoButton->setCheckable(true);
    m_pInfoButton->setToolTip(QStringLiteral("<H3><p>") + tr("Informationen") + QStringLiteral("</p></H3><p></p>"));
    connect(m_pInfoButton, &QPushButton::clicked, this, &HDRInfoDialog::infoButtonClicked);
    m_pInfoButton->hide(); // the help is switched through the show-information action only

    m_pInfoBrowser = new _QTextBrowser(this);
    m_pInfoBrowser->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pInfoLayout->addWidget(m_pInfoBrowser);
    m_pInfoBrowser->setFixedWidth(300);
    GUI::SendPageLinksToDesktop(m_pInfoBrowser, this);

    QObject *owner = parent();
    if (owner && owner->metaObject()->indexOfSlot("showInfoClickedExternal(bool)") >= 0)
        connect(this, SIGNAL(showInfo(bool)), owner, SLOT(showInfoClickedExternal(bool)));
    else
        connect(this, &HDRInfoDialog::showInfo, this, [](bool bShow) { GetWidgetHost()->ShowInfoClickedExternal(bShow); });
}

void HDRInfoDialog::Resize(bool centre)
{
    adjustSize();
    if (!centre)
        return;
    adjustSize();
    const QRect host = GetWidgetHost()->MainWindowGeometry();
    const QRect frame = frameGeometry();
    const QPoint hostCentre = host.topLeft() + QPoint(host.width() / 2, host.height() / 2);
    move(hostCentre - QPoint(frame.width() / 2, frame.height() / 2));
}

void HDRInfoDialog::infoButtonClicked()
{
    if (!m_pInfoButton)
        return;
    const bool checked = m_pInfoButton->isChecked();
    m_pInfoBrowser->setVisible(checked);
    emit showInfo(checked);
    Resize(false);
}

void HDRInfoDialog::showEvent(QShowEvent *event)
{
    // A window without an information area only centres itself.
    if (m_pInfoButton) {
        IWidgetHost *host = GetWidgetHost();
        const bool showHelp = host->IsShowInfoActChecked();
        m_pInfoButton->setChecked(showHelp);
        m_pInfoBrowser->setHtml(host->InfoDockHtml());
        m_pInfoBrowser->setVisible(showHelp);
        host->SetInfoDockVisible(false);
    }
    Resize(true);
    QDialog::showEvent(event);
}

void HDRInfoDialog::done(int r)
{
    if (m_pInfoButton)
        GetWidgetHost()->SetShowInfoActChecked(m_pInfoButton->isChecked());
    QDialog::done(r);
}

// --- HDRMessageBox ---------------------------------------------------------

HDRMessageBox::HDRMessageBox(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text,
                             const QString &yesText, const QString &noText)
    : QMessageBox(parent)
{
    setWindowFlags(kFixedSizeDialog);
    setIcon(icon);
    setWindowTitle(title);
    setText(text);
    setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
    if (!yesText.isEmpty())
        m_pYesButton = addButton(yesText, QMessageBox::YesRole);
    m_pNoButton = addButton(noText, QMessageBox::NoRole);
    setDefaultButton(m_pNoButton);
}

bool HDRMessageBox::YesClicked() const { return m_pYesButton && clickedButton() == m_pYesButton; }

void HDRMessageBox::SetYesIsStandardButton()
{
    if (m_pYesButton)
        setDefaultButton(m_pYesButton);
}

// --- HDRInputDialog, HDRFileDialog -----------------------------------------

HDRInputDialog::HDRInputDialog(QWidget *parent, const QString &title, const QString &label,
                               const QString &defaultValue, const QString &okText, const QString &cancelText)
    : QInputDialog(parent)
{
    setWindowFlags(kFixedSizeDialog);
    setInputMode(QInputDialog::TextInput);
    setWindowTitle(title);
    setLabelText(label + QString(50, QLatin1Char(' ')));
    setTextValue(defaultValue);
    setOkButtonText(okText);
    setCancelButtonText(cancelText);
}

HDRFileDialog::HDRFileDialog(QWidget *parent, const QString &, const QString &, const QString &,
                             QFileDialog::FileMode, QFileDialog::Options)
    : QFileDialog(parent, Qt::Dialog)
{
}
