#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QTcpServer>

class QTcpSocket;

// A small HTTP/1.0 server on 127.0.0.1 for web view tests: fixed pages by
// path, requests recorded, and pages that are held back until released.
class LoopbackHttpServer : public QObject
{
    Q_OBJECT
public:
    struct Request
    {
        QByteArray path;
        QMap<QByteArray, QByteArray> headers; // names in lower case
    };

    explicit LoopbackHttpServer(QObject* parent = nullptr);

    bool listen();
    QString url(const QString& strPath) const;

    // Unknown paths answer 404 with a small page.
    void setPage(const QByteArray& path, int nStatus, const QByteArray& body);
    // Requests for path wait for release().
    void hold(const QByteArray& path);
    void release();

    QList<Request> requests() const { return m_requests; }
    int requestCount(const QByteArray& path) const;

private slots:
    void onNewConnection();

private:
    struct Page
    {
        int nStatus = 200;
        QByteArray body;
    };

    void readRequest(QTcpSocket* pSocket);
    void answer(QTcpSocket* pSocket, const QByteArray& path);

    QTcpServer m_server;
    QMap<QByteArray, Page> m_pages;
    QByteArray m_heldPath;
    QList<QPair<QPointer<QTcpSocket>, QByteArray>> m_held;
    QList<Request> m_requests;
};
