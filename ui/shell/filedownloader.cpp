#include "ui/shell/filedownloader.h"

#include <QMetaObject>
#include <QNetworkReply>
#include <QNetworkRequest>

FileDownloader::FileDownloader(const QUrl &url, QObject *parent, int transferTimeoutMs) : QObject(parent)
{
    connect(&m_WebCtrl, &QNetworkAccessManager::finished, this, &FileDownloader::fileDownloaded);

    if (!url.isValid() || url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0
        || url.host().isEmpty()) {
        // Nothing is sent; the answer still comes once, from the event loop.
        m_bFailed = true;
        QMetaObject::invokeMethod(this, &FileDownloader::Finish, Qt::QueuedConnection);
        return;
    }

    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(5);
    request.setTransferTimeout(transferTimeoutMs);
    QNetworkReply *reply = m_WebCtrl.get(request);
    // The body is collected piece by piece so that an oversized one is
    // refused before it is held in memory.
    reply->setReadBufferSize(64 * 1024);
    connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > kMaxBodySize) {
            m_bFailed = true;
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::readyRead, this, [this, reply] { Receive(reply); });
}

void FileDownloader::Receive(QNetworkReply *pReply)
{
    if (!pReply->isOpen())
        return;
    if (m_bFailed) {
        pReply->readAll();
        return;
    }
    const QByteArray piece = pReply->read(kMaxBodySize + 1 - m_Received.size());
    m_Received += piece;
    if (m_Received.size() > kMaxBodySize) {
        m_bFailed = true;
        m_Received.clear();
        pReply->abort();
    }
}

void FileDownloader::fileDownloaded(QNetworkReply *pReply)
{
    if (!m_bFailed)
        Receive(pReply);
    const int status = pReply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (pReply->error() != QNetworkReply::NoError || status != 200)
        m_bFailed = true;
    pReply->deleteLater();
    Finish();
}

void FileDownloader::Finish()
{
    if (m_bFinished)
        return;
    m_bFinished = true;
    if (!m_bFailed)
        m_DownloadedData = m_Received;
    m_Received.clear();
    emit downloaded();
}
