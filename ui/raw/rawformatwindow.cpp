#include "ui/raw/rawformatwindow.h"

#include "ui/raw/cameratable.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/htmlpage.h"

#include <QLabel>
#include <QPushButton>

HDRRawformatWindow::HDRRawformatWindow(QWidget *parent) : HDRInfoDialog(parent)
{
    setWindowTitle(tr("Rawformat Window Title"));
    const QSize viewSize = GUI::PageViewSizeOfPrimaryScreen();
    m_iTextWidth = viewSize.width();
    m_iTextHeight = viewSize.height();
    CreateData();

    auto *layout = new QVBoxLayout;
    layout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_pMainLayout->addLayout(layout);

    auto *producerRow = new QHBoxLayout;
    producerRow->setAlignment(Qt::AlignCenter);
    m_pProducerLabel = new QLabel(tr("Hersteller:"), this);
    m_pProducerComboBox = new GUI::CComboBox(this);
    m_pProducerComboBox->setFixedWidth(200);
    m_pProducerComboBox->setToolTip(GUI::PageToolTip(tr("Tooltip Hersteller wählen")));
    producerRow->addWidget(m_pProducerLabel);
    producerRow->addWidget(m_pProducerComboBox);
    layout->addLayout(producerRow);

    const GUI::SPageWidgets page =
        GUI::AddPageWidgets(this, layout, viewSize, tr("im Browser öffnen"), tr("Tooltip Rawformat im Browser öffnen"),
                            tr("Schließen"), tr("Rawformat Window verlassen"));
    m_pTextBrowser = page.pView;
    m_pBrowserButton = page.pBrowserButton;
    m_pConfirmButton = page.pCloseButton;

    m_pProducerComboBox->addItem(tr("alle Hersteller"));
    m_pProducerComboBox->insertSeparator(1);
    for (const QString &producer : m_slProducers)
        m_pProducerComboBox->addItem(producer);
    m_pProducerComboBox->setMaxVisibleItems(30);

    connect(m_pProducerComboBox, &QComboBox::currentIndexChanged, this, &HDRRawformatWindow::producerSelected);
    connect(m_pBrowserButton, &QPushButton::clicked, this, &HDRRawformatWindow::browserClicked);
    connect(m_pConfirmButton, &QPushButton::clicked, this, &HDRRawformatWindow::confirmClicked);
}

HDRRawformatWindow::~HDRRawformatWindow() = default;

void HDRRawformatWindow::CreateData()
{
    m_slCameras.clear();
    m_slCameras.reserve(g_iSupportedCameraCount);
    for (int i = 0; i < g_iSupportedCameraCount; ++i)
        m_slCameras << QString::fromUtf8(g_szSupportedCameras[i]);
    m_slProducers.clear();
    for (const QString &camera : m_slCameras) {
        const QString producer = camera.section(QLatin1Char(' '), 0, 0);
        if (!m_slProducers.contains(producer, Qt::CaseInsensitive))
            m_slProducers << producer;
    }
}

void HDRRawformatWindow::CreateText()
{
    // Row 1 is the separator; set from code it lists every maker like row 0.
    const int row = m_pProducerComboBox ? m_pProducerComboBox->currentIndex() : 0;
    const int filter = row >= 2 && row - 2 < m_slProducers.size() ? row - 2 : -1;

    m_strText = QStringLiteral("<center><p><font size=6><b>") + tr("Rawformat Title") + QStringLiteral(" (") +
                QString::number(m_slCameras.size()) + QStringLiteral(")</b></font></p></center>");
    m_strText += GUI::PageVersionLine();
    if (filter >= 0)
        m_strText += QStringLiteral("<br><center><p><font size=6><i>") + tr("Suchfilter") + QStringLiteral(": ") +
                     m_slProducers.at(filter) + QStringLiteral("</i></font></p></center>");

    for (int i = 0; i < m_slProducers.size(); ++i) {
        if (filter >= 0 && filter != i)
            continue;
        const QString &producer = m_slProducers.at(i);
        QString models;
        int count = 0;
        for (const QString &camera : m_slCameras) {
            if (!camera.startsWith(producer, Qt::CaseSensitive))
                continue;
            // Only the leading maker word goes: "Ricoh GXR Ricoh Lens A16"
            // keeps the lens maker's name.
            const int blank = camera.indexOf(QLatin1Char(' '));
            models += QStringLiteral("<p>") + (blank < 0 ? QString() : camera.mid(blank + 1)) + QStringLiteral("</p>");
            ++count;
        }
        m_strText += QStringLiteral("<br><center><p><font size=6><u>") + producer + QStringLiteral(" (") +
                     QString::number(count) + QStringLiteral(")</u></font></p></center>");
        m_strText += QStringLiteral("<center><font size=5>") + models + QStringLiteral("</font></center>");
    }
    m_pTextBrowser->setHtml(m_strText);
}

void HDRRawformatWindow::CloseControlled() { reject(); }

void HDRRawformatWindow::browserClicked() { GUI::ExportPageToBrowser(QStringLiteral("rawformat.html"), m_strText, this); }

void HDRRawformatWindow::confirmClicked() { close(); }

void HDRRawformatWindow::producerSelected(int) { CreateText(); }

void HDRRawformatWindow::done(int r) { QDialog::done(r); }

void HDRRawformatWindow::showEvent(QShowEvent *event)
{
    CreateText();
    QDialog::showEvent(event);
}
