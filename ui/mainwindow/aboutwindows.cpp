#include "ui/mainwindow/aboutwindows.h"

#include "ui/widgets/linkopening.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

QString ToolTipForm(const QString &text) { return QStringLiteral("<H3><p>") + text + QStringLiteral("</p></H3><p></p>"); }

QTextBrowser *AddPane(QVBoxLayout *column, QWidget *parent, const QString &title, int height, const QString &text)
{
    auto *box = new QGroupBox(title, parent);
    box->setFixedWidth(520);
    auto *layout = new QVBoxLayout(box);
    auto *browser = new QTextBrowser(box);
    browser->setReadOnly(true);
    browser->setFixedHeight(height);
    browser->setContextMenuPolicy(Qt::NoContextMenu);
    GUI::SendPageLinksToDesktop(browser, parent);
    browser->setHtml(text);
    layout->addWidget(browser);
    column->addWidget(box);
    return browser;
}

} // namespace

QString HDRAboutWindow::VersionText(const QString &homepage)
{
    QString text = QStringLiteral("<H4>%1 %2 -%3 %4%5 - ")
                       .arg(QCoreApplication::translate("Program", "VERSION_NAME TAVIN"),
                            QCoreApplication::translate("Program", "TAVIN VERSION_PRO"), QString(),
                            QStringLiteral("V2.27.02713"), QString());
    text += tr("TAVIN About copyright text & links");
    text.replace(QStringLiteral("CODE_HOMEPAGEURL"), homepage);
    return text;
}

HDRAboutWindow::HDRAboutWindow(QWidget *parent, const QString &homepage) : HDRInfoDialog(parent)
{
    setWindowIcon(QIcon::fromTheme(QStringLiteral("About")));
    setWindowTitle(tr("Über Tavinor"));
    auto *column = new QVBoxLayout;
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_pMainLayout->addLayout(column);
    m_pVersionBrowser = AddPane(column, this, tr("About Groupbox Version"), 80, VersionText(homepage));
    AddPane(column, this, tr("About Groupbox Credits"), 120, tr("About credits Liste"));
    AddPane(column, this, tr("About Groupbox License"), 80, tr("About License Liste"));
    auto *row = new QHBoxLayout;
    m_pOKButton = new QPushButton(tr("OK"), this);
    m_pOKButton->setFixedSize(106, 34);
    m_pOKButton->setToolTip(ToolTipForm(tr("About verlassen")));
    row->addWidget(m_pOKButton, 0, Qt::AlignRight | Qt::AlignBottom);
    column->addLayout(row);
    connect(m_pOKButton, &QPushButton::clicked, this, &HDRAboutWindow::confirmClicked);
}

HDRGradientWindow::HDRGradientWindow(QWidget *parent) : HDRInfoDialog(parent)
{
    setWindowTitle(tr("Select a Gradient Preset"));
    auto *column = new QVBoxLayout;
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_pMainLayout->addLayout(column);
    QHBoxLayout *row = nullptr;
    for (int i = 0; i < kPresets; ++i) {
        if (i % 8 == 0) {
            row = new QHBoxLayout;
            column->addLayout(row);
        }
        auto *button = new QPushButton(this);
        button->setFixedSize(72, 72);
        button->setToolTip(ToolTipForm(tr("Tooltip GradientButtonPreset auswählen")));
        // The theme draws preset i as "Gradient<i>" (Gradient00 to Gradient55).
        const QString name = QString::asprintf("Gradient%02d", i);
        button->setIcon(QIcon::fromTheme(name));
        // The previews are drawn 64 x 64: shown whole, not as small marks.
        button->setIconSize(QSize(64, 64));
        button->setObjectName(name);
        connect(button, &QPushButton::clicked, this, &HDRGradientWindow::gradientButtonClicked);
        row->addWidget(button, 0, Qt::AlignRight | Qt::AlignBottom);
        m_pGradientButtons[i] = button;
    }
    auto *last = new QHBoxLayout;
    m_pCloseButton = new QPushButton(tr("Schließen"), this);
    m_pCloseButton->setFixedSize(136, 34);
    m_pCloseButton->setToolTip(ToolTipForm(tr("Fenster schließen")));
    last->addWidget(m_pCloseButton, 0, Qt::AlignRight | Qt::AlignBottom);
    column->addLayout(last);
    connect(m_pCloseButton, &QPushButton::clicked, this, &HDRGradientWindow::confirmClicked);
}

void HDRGradientWindow::showEvent(QShowEvent *event)
{
    m_iSelected = -1;
    QDialog::showEvent(event);
}

void HDRGradientWindow::gradientButtonClicked()
{
    for (int i = 0; i < kPresets; ++i)
        if (sender() == m_pGradientButtons[i])
            m_iSelected = i;
    close();
}
