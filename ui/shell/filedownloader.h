// Fetches one document with a single GET request and keeps its body; the
// main window uses it at start-up for texts it shows later. The answer is
// untrusted text: callers show it as plain text only.
//
// Only https URLs are requested; any other URL sends nothing. A redirect
// never leads to a less safe scheme, a transfer that stalls longer than the
// timeout is aborted, the status must be 200 and the body may not exceed
// kMaxBodySize (announced or received). Every failure leaves the data empty.
// downloaded() comes exactly once per downloader, always from the event
// loop, never from the constructor.
#ifndef TAVINOR_UI_SHELL_FILEDOWNLOADER_H
#define TAVINOR_UI_SHELL_FILEDOWNLOADER_H

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QObject>
#include <QUrl>

class QNetworkReply;

class FileDownloader : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 kMaxBodySize = 1024 * 1024;
    // Milliseconds without any data before a transfer is given up.
    static constexpr int kTransferTimeoutMs = 15000;

    explicit FileDownloader(const QUrl &url, QObject *parent = nullptr, int transferTimeoutMs = kTransferTimeoutMs);

    // The body of a successful answer; empty until then and after any failure.
    QByteArray downloadedData() const { return m_DownloadedData; }
    // True once a successful answer (status 200, within the limits) arrived;
    // tells an empty answer from a failed request.
    bool succeeded() const { return m_bFinished && !m_bFailed; }

signals:
    void downloaded();

public slots:
    void fileDownloaded(QNetworkReply *pReply);

private:
    void Receive(QNetworkReply *pReply);
    void Finish();

    QNetworkAccessManager m_WebCtrl;
    QByteArray m_DownloadedData;
    QByteArray m_Received;
    bool m_bFailed = false;
    bool m_bFinished = false;
};

#endif
