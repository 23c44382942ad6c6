#include "ui/widgets/htmlpage.h"

#include "platform/paths.h"
#include "ui/widgets/linkopening.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include "core/wholesavefile.h"
#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include <iostream>

namespace GUI {

QSize PageViewSize(const QSize &screen)
{
    const int width = screen.width();
    const int height = screen.height();
    float factor = 0.7f;
    int textWidth = 0;
    int textHeight = 0;
    for (int attempt = 0; attempt < 13; ++attempt) {
        const float product = factor * float(width);
        textWidth = int(product);
        textHeight = int(product * 0.5f);
        if (textHeight < height)
            break;
        factor -= 0.05f;
    }
    return QSize(textWidth, textHeight);
}

QSize PageViewSizeOfPrimaryScreen()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return PageViewSize(screen ? screen->geometry().size() : QSize(1920, 1080));
}

SPageWidgets AddPageWidgets(QWidget *window, QVBoxLayout *layout, const QSize &viewSize, const QString &browserText,
                            const QString &browserTip, const QString &closeText, const QString &closeTip)
{
    SPageWidgets widgets;
    widgets.pView = new QTextBrowser(window);
    widgets.pView->setReadOnly(true);
    widgets.pView->setFixedSize(viewSize);
    widgets.pView->setContextMenuPolicy(Qt::NoContextMenu);
    widgets.pView->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    widgets.pView->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    layout->addWidget(widgets.pView);

    auto *buttonRow = new QHBoxLayout;
    widgets.pBrowserButton = new QPushButton(browserText, window);
    widgets.pBrowserButton->setFixedSize(156, 34);
    widgets.pBrowserButton->setToolTip(PageToolTip(browserTip));
    widgets.pCloseButton = new QPushButton(closeText, window);
    widgets.pCloseButton->setFixedSize(156, 34);
    widgets.pCloseButton->setToolTip(PageToolTip(closeTip));
    buttonRow->addWidget(widgets.pBrowserButton, 0, Qt::AlignLeft | Qt::AlignBottom);
    buttonRow->addWidget(widgets.pCloseButton, 0, Qt::AlignRight | Qt::AlignBottom);
    layout->addLayout(buttonRow);
    return widgets;
}

QString PageToolTip(const QString &text)
{
    return QStringLiteral("<H3><p>") + text + QStringLiteral("</p></H3><p></p>");
}

QString PageVersionLine()
{
    const QString version = QStringLiteral("%1 %2 -%3 %4%5")
                                .arg(QCoreApplication::translate("Program", "VERSION_NAME TAVIN"),
                                     QCoreApplication::translate("Program", "TAVIN VERSION_PRO"), QString(),
                                     QStringLiteral("V2.27.02713"), QString());
    return QStringLiteral("<center><p><font size=5>") + version + QStringLiteral("</font></p></center>");
}

bool ExportPageToBrowser(const QString &fileName, const QString &page, QWidget *parent)
{
    const QString path = Platform::userFolder() + QLatin1Char('/') + fileName;
    WholeSaveFile file(path);
    bool written = file.open(QIODevice::WriteOnly);
    if (written) {
        const QByteArray text = QByteArrayLiteral("\xEF\xBB\xBF<font face=Arial,Verdana>") + page.toUtf8() + '\n';
        written = file.write(text) == text.size() && file.commit();
    }
    if (!written) {
        std::cout << "Export of " << path.toStdString() << " failed: " << file.errorString().toStdString() << std::endl;
        return false;
    }
    OpenLinkOrShowAddress(QUrl::fromLocalFile(path), parent);
    return true;
}

} // namespace GUI
